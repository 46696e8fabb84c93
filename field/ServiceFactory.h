#pragma once

#include "engine/ComponentTypeName.h"
#include "engine/GameObject.h"
#include "engine/ObjectHandle.h"
#include "engine/Vector3.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Component;
class Resources;
class Scene;
} // namespace Engine

namespace Game::Helpers {

// Makes scene objects from the templates named after their component type
// ("ViewBuilding") and recycles them: merges, trashes and city loads hand
// their building views back, and the next placement takes one of those
// instead of building a new one.
//
// The pool belongs to this factory, not to the program: the composition root
// makes one, and a pool that outlived its scene would hand out freed objects.
// It holds objects by handle, so one destroyed while pooled is passed over.
class ServiceFactory {
public:
    explicit ServiceFactory(const Engine::Resources& resources) : mResources(resources) {}
    ServiceFactory(const ServiceFactory&) = delete;
    ServiceFactory& operator=(const ServiceFactory&) = delete;

    // The T of a ready, active object named after T, as the last child of
    // `parent`, at `localPosition` when given (local values are kept
    // otherwise). The object returned last to the pool comes first; with an
    // empty pool the template is built. None when there is no template (or it
    // carries no T), with an error in the log.
    template <class T>
    T* Create(Engine::GameObject& parent, std::optional<Engine::Vector3> localPosition = std::nullopt) {
        Engine::GameObject* object =
            Take(Engine::ComponentTypeName<T>(), parent.GetScene(), &parent, localPosition, false);
        return object != nullptr ? Checked<T>(*object) : nullptr;
    }
    // The same as a root object, `position` then being the world position.
    template <class T>
    T* Create(Engine::Scene& scene, std::optional<Engine::Vector3> position = std::nullopt) {
        Engine::GameObject* object = Take(Engine::ComponentTypeName<T>(), scene, nullptr, position, true);
        return object != nullptr ? Checked<T>(*object) : nullptr;
    }

    // Whether Create<T> would give an object: one is pooled or a template is
    // registered.
    template <class T> bool CanCreate(Engine::Scene& scene) {
        return CanTake(Engine::ComponentTypeName<T>(), scene);
    }

    // Deactivates the object and keeps it for reuse, under its name. Its
    // animator is switched off and on, so it starts from its entry state when
    // next activated, and its particles stop. The object is not detached:
    // callers detach first, so a plot's child count is right at once. An
    // object already pooled is not pooled twice.
    void Dispose(Engine::GameObject& object);
    void Dispose(Engine::Component& component);

    // Objects waiting under a name (destroyed ones included until a Create
    // passes over them).
    std::size_t PooledCount(std::string_view name) const;

private:
    Engine::GameObject* Take(const std::string& name, Engine::Scene& scene, Engine::GameObject* parent,
                             std::optional<Engine::Vector3> position, bool worldPosition);
    bool CanTake(const std::string& name, Engine::Scene& scene);
    // Pops until a living object comes up; none when the stack runs out.
    Engine::GameObject* PopLiving(const std::string& name, Engine::Scene& scene);

    template <class T> T* Checked(Engine::GameObject& object) {
        if (T* component = object.GetComponent<T>()) {
            return component;
        }
        Reject(object);
        return nullptr;
    }
    void Reject(Engine::GameObject& object);

    const Engine::Resources& mResources;
    std::map<std::string, std::vector<Engine::ObjectHandle>, std::less<>> mCache;
};

} // namespace Game::Helpers
