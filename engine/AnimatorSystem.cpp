#include "engine/AnimatorSystem.h"

#include "engine/Animator.h"
#include "engine/Scene.h"

namespace Engine {

void AnimatorSystem::Advance(Scene& scene, float deltaTime) {
    // The scene lists its animators as they are created, so this reads that
    // list, not every component. It is a copy taken now: a state's callbacks
    // may create, switch on or deactivate animators, and the pass steps the
    // ones on objects active at its start, each only if still live at its
    // turn. Nothing is freed before the Destroy phase, so the pointers hold.
    for (Animator* animator : scene.FindComponents<Animator>()) {
        animator->Advance(deltaTime);
    }
}

} // namespace Engine
