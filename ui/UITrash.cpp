/*
 * Drives an animator by two opposite triggers: Open and Close both go through Set, which looks the
 * animator up afresh and does nothing when there is none.
 */
#include "ui/UITrash.h"

#include "engine/Animator.h"
#include "engine/Scene.h"

namespace Game::UI {

void UITrash::SetAnimator(Engine::Animator* animator) {
    // Null clears the handle, so later Open and Close calls have no effect.
    mAnimator = animator != nullptr ? Engine::Scene::HandleOf(*animator)
                                    : Engine::ComponentHandle<Engine::Animator>{};
}

Engine::Animator* UITrash::Animator() const {
    return mAnimator.IsSet() ? GetScene().Resolve(mAnimator) : nullptr;
}

void UITrash::Open() {
    Set(OpenTrigger);
}

void UITrash::Close() {
    Set(CloseTrigger);
}

void UITrash::Set(const char* trigger) {
    Engine::Animator* animator = Animator();
    if (animator == nullptr) {
        return;
    }
    animator->ResetTrigger(OpenTrigger);
    animator->ResetTrigger(CloseTrigger);
    animator->SetTrigger(trigger);
}

} // namespace Game::UI
