#pragma once

#include "engine/ComponentHandle.h"
#include "engine/GameObject.h"
#include "engine/ObjectHandle.h"
#include "engine/Scene.h"

namespace Game::Views {

// The handle of a scene reference the scene may leave out: none for none.
template <class T> Engine::ComponentHandle<T> OptionalHandle(const T* component) {
    return component != nullptr ? Engine::Scene::HandleOf(*component) : Engine::ComponentHandle<T>{};
}

inline Engine::ObjectHandle OptionalHandle(const Engine::GameObject* object) {
    return object != nullptr ? object->Handle() : Engine::ObjectHandle{};
}

} // namespace Game::Views
