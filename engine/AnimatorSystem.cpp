#include "engine/AnimatorSystem.h"

#include "engine/Animator.h"
#include "engine/Scene.h"

namespace Engine {

void AnimatorSystem::Advance(Scene& scene, float deltaTime) {
    // A copy of the list: a state's callbacks may create or deactivate
    // objects. Nothing is freed before the Destroy phase, so the pointers hold.
    for (Animator* animator : scene.FindComponents<Animator>()) {
        animator->Advance(deltaTime);
    }
}

} // namespace Engine
