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

} // namespace Engine
