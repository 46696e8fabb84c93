/*
 * Answers two separate questions about a widget: whether it takes a click, which depends on its
 * surroundings too, and which tint it shows, which depends only on its own switch and press.
 */
#include "engine/Selectable.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"

namespace Engine {

bool Selectable::IsInteractable() const {
    return mInteractable && IsActiveAndEnabled() && !IsMarkedForDestroy() &&
           CanvasGroup::InteractableAt(GetGameObject());
}

bool Selectable::Click() {
    if (!IsInteractable()) {
        return false;
    }
    OnClick();
    return true;
}

Selectable::State Selectable::CurrentState() const {
    if (!mInteractable) {
        return State::Disabled;
    }
    return mPressed ? State::Pressed : State::Normal;
}

Color Selectable::StateTint() const {
    switch (CurrentState()) {
    case State::Pressed:
        return mTransition.Pressed;
    case State::Disabled:
        return mTransition.Disabled;
    case State::Normal:
        break;
    }
    return mTransition.Normal;
}

Color Selectable::TintAt(const GameObject& object) {
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
        for (const Selectable* selectable : o->GetComponents<Selectable>()) {
            // A disabled Selectable is passed over and the search goes on upwards; the first
            // enabled one ends it, so nested widgets' tints do not combine.
            if (selectable->Enabled()) {
                return selectable->StateTint();
            }
        }
    }
    return Color::White();
}

} // namespace Engine
