#pragma once

#include "engine/HookConnection.h"
#include "engine/HookList.h"
#include "engine/Selectable.h"

#include <cstddef>
#include <functional>

namespace Engine {

// A clickable widget. Listeners run in the order added, each one guarded: one
// that throws is logged as "[Click] Button on 'Name' threw: ..." and the
// others still run. A listener may destroy the button's own window (that
// happens at the end of the frame) or drop its own connection.
class Button : public Selectable {
public:
    // The listener stays for as long as the returned connection lives.
    HookConnection AddClickListener(std::function<void()> listener);
    std::size_t ClickListenerCount() const { return mOnClick.Count(); }

protected:
    void OnClick() override { mOnClick.Invoke(); }

private:
    HookList<> mOnClick;
};

} // namespace Engine
