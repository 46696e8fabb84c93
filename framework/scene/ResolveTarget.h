#pragma once

#include "engine/ComponentHandle.h"
#include "engine/Scene.h"

namespace Game::Utils::Job {

// The component a tween's handle names, or null once it is gone. A handle only
// ever resolves to the component it was made from, so the cast is exact; this
// skips a dynamic_cast on every step of every running tween.
template <class T> T* ResolveTarget(const Engine::Scene& scene, Engine::ComponentHandle<T> handle) {
    return static_cast<T*>(scene.ResolveComponent(handle.Id));
}

} // namespace Game::Utils::Job
