#pragma once

#include "engine/Component.h"
#include "engine/ComponentHandle.h"

#include <vector>

namespace Engine {

class Toggle;

// Makes its toggles one choice, as tabs are: turning one on turns the others
// off (each telling its listeners). Without AllowSwitchOff (the default) a
// click on the one that is on leaves it on, so a choice always stands once
// made. Toggles join with Toggle::SetGroup; toggles that are gone drop out.
class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return mAllowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { mAllowSwitchOff = allow; }

    // The toggles of the group, in the order they joined.
    std::vector<Toggle*> Toggles() const;
    // The first toggle that is on; nullptr when none is.
    Toggle* ActiveToggle() const;
    bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }

private:
    friend class Toggle;
    void Add(Toggle& toggle);
    void Remove(const Toggle& toggle);
    // `on` has just been turned on: every other toggle goes off.
    void TurnOthersOff(const Toggle& on, bool notify);

    std::vector<ComponentHandle<Toggle>> mToggles;
    bool mAllowSwitchOff = false;
};

} // namespace Engine
