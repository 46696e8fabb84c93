/*
 * Keeps handles to its toggles and resolves them anew on each call, leaving out those that no
 * longer resolve. A toggle calls TurnOthersOff once its own value is on; those turned off do not
 * call back into the group.
 */
#include "engine/ToggleGroup.h"

#include "engine/Scene.h"
#include "engine/Toggle.h"

#include <algorithm>

namespace Engine {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles;
    for (const ComponentHandle<Toggle>& handle : mToggles) {
        if (Toggle* toggle = GetScene().Resolve(handle)) {
            toggles.push_back(toggle);
        }
    }
    return toggles;
}

Toggle* ToggleGroup::ActiveToggle() const {
    const std::vector<Toggle*> toggles = Toggles();
    const auto on = std::find_if(toggles.begin(), toggles.end(), [](const Toggle* t) { return t->IsOn(); });
    return on != toggles.end() ? *on : nullptr;
}

void ToggleGroup::Add(Toggle& toggle) {
    const ComponentHandle<Toggle> handle = Scene::HandleOf(toggle);
    if (std::find(mToggles.begin(), mToggles.end(), handle) == mToggles.end()) {
        mToggles.push_back(handle);
    }
    // A toggle that joins while on wins over the one already on, which goes off without telling
    // its listeners.
    if (toggle.IsOn()) {
        TurnOthersOff(toggle, false);
    }
}

void ToggleGroup::Remove(const Toggle& toggle) {
    std::erase(mToggles, Scene::HandleOf(toggle));
}

void ToggleGroup::TurnOthersOff(const Toggle& on, bool notify) {
    // Toggles returns a fresh list, so a listener that changes the group does not disturb this
    // loop.
    for (Toggle* toggle : Toggles()) {
        if (toggle == &on || !toggle->IsOn()) {
            continue;
        }
        if (notify) {
            toggle->SetIsOn(false);
        } else {
            toggle->SetIsOnWithoutNotify(false);
        }
    }
}

} // namespace Engine
