#pragma once

#include "engine/Component.h"
#include "engine/ComponentHandle.h"
#include "engine/HookConnection.h"
#include "engine/ObjectHandle.h"

#include <vector>

namespace Engine {
class Toggle;
}

namespace Game::UI {

// A tab header that switches the scene parts of its tab with a toggle. While
// enabled it follows the toggle; its own listener goes when it is disabled,
// and whatever else listens to the toggle stays.
class UITab : public Engine::Component {
public:
    // On: every part of the tab and the selected look active, the unselected
    // look inactive; off the other way round. Parts that are gone are skipped.
    void UpdateState(bool isEnabled);

    Engine::ComponentHandle<Engine::Toggle> Toggle;
    Engine::ObjectHandle StateEnabled;
    Engine::ObjectHandle StateDisabled;
    std::vector<Engine::ObjectHandle> Tabs;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetActive(Engine::ObjectHandle handle, bool active) const;

    Engine::HookConnection mListener;
};

} // namespace Game::UI
