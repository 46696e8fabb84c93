#pragma once

#include "engine/ComponentHandle.h"
#include "engine/HookConnection.h"
#include "engine/HookList.h"
#include "engine/Selectable.h"

#include <functional>

namespace Engine {

class Graphic;
class ToggleGroup;

// An on/off switch: a click flips it. Listeners hear every change (guarded
// like a button's). The checkmark graphic, when set, is enabled while on.
// In a ToggleGroup, turning it on turns the group's others off, and a click
// cannot turn it off unless the group allows that.
class Toggle : public Selectable {
public:
    bool IsOn() const { return mIsOn; }
    // Tells the listeners when the value changes.
    void SetIsOn(bool on);
    // For restoring saved state without running the reactions to a change.
    void SetIsOnWithoutNotify(bool on);

    HookConnection AddValueChangedListener(std::function<void(bool)> listener);

    void SetCheckmark(Graphic* checkmark);

    // nullptr leaves its group.
    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);

protected:
    void OnClick() override;

private:
    void ShowCheckmark() const;

    bool mIsOn = false;
    HookList<bool> mOnValueChanged;
    ComponentHandle<Graphic> mCheckmark;
    ComponentHandle<ToggleGroup> mGroup;
};

} // namespace Engine
