#pragma once

#include "engine/ComponentHandle.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

namespace Game::Utils::Job {

// The transform a tween's handle names, or null once it is gone. A handle only
// ever resolves to the component it was made from, so the cast is exact; this
// skips a dynamic_cast on every step of every running tween.
inline Engine::Transform* ResolveTransform(const Engine::Scene& scene,
                                           Engine::ComponentHandle<Engine::Transform> handle) {
    return static_cast<Engine::Transform*>(scene.ResolveComponent(handle.Id));
}

} // namespace Game::Utils::Job
