/*
 * Keeps a switch's value, its checkmark and its group in step. Clicks go through SetIsOn, which
 * stores the value, shows it, turns off the rest of the group and then tells the listeners; the
 * quiet variant skips the listeners throughout.
 */
#include "engine/Toggle.h"

#include "engine/FrameGuard.h"
#include "engine/Graphic.h"
#include "engine/Scene.h"
#include "engine/ToggleGroup.h"

namespace Engine {

void Toggle::SetIsOn(bool on) {
    if (on == mIsOn) {
        return;
    }
    // Stored before anything else runs, so a listener that reads IsOn sees the new value and one
    // that sets the same value again stops at the check above.
    mIsOn = on;
    ShowCheckmark();
    // The one going off tells its listeners before the new one does, so a
    // tab hides its page before the next shows its own.
    if (ToggleGroup* group = on ? Group() : nullptr) {
        group->TurnOthersOff(*this, true);
    }
    mOnValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    mIsOn = on;
    ShowCheckmark();
    if (ToggleGroup* group = on ? Group() : nullptr) {
        group->TurnOthersOff(*this, false);
    }
}

void Toggle::OnClick() {
    const ToggleGroup* group = Group();
    if (mIsOn && group != nullptr && !group->AllowSwitchOff()) {
        return;
    }
    SetIsOn(!mIsOn);
}

ToggleGroup* Toggle::Group() const {
    return GetScene().Resolve(mGroup);
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaves the old group while mGroup still names it.
    if (ToggleGroup* old = Group()) {
        old->Remove(*this);
    }
    mGroup = group != nullptr ? Scene::HandleOf(*group) : ComponentHandle<ToggleGroup>{};
    if (group != nullptr) {
        group->Add(*this);
    }
}

HookConnection Toggle::AddValueChangedListener(std::function<void(bool)> listener) {
    return mOnValueChanged.Add([this, listener = std::move(listener)](bool on) {
        FrameGuard::Run("Toggle", *this, [&] { listener(on); });
    });
}

void Toggle::SetCheckmark(Graphic* checkmark) {
    mCheckmark = checkmark != nullptr ? Scene::HandleOf(*checkmark) : ComponentHandle<Graphic>{};
    ShowCheckmark();
}

void Toggle::ShowCheckmark() const {
    if (Graphic* checkmark = GetScene().Resolve(mCheckmark)) {
        checkmark->SetEnabled(mIsOn);
    }
}

} // namespace Engine
