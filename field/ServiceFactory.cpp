/*
 * Recycles scene objects through one stack of handles per object name. Take pops a living pooled
 * object or, failing that, instantiates the template, then names, places and activates it. Dispose
 * switches an object off and pushes its handle under the name it bears at that moment. Because
 * Take sets that name to the one it was asked for, an object returns to the stack it will be
 * searched in, provided nobody renames it meanwhile.
 */
#include "field/ServiceFactory.h"

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/ParticleEffects.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "framework/Log.h"

#include <algorithm>

namespace Game::Helpers {

// Dead handles met on the way are dropped for good: with A, B, C stacked and C destroyed, the call
// gives B and leaves only A.
Engine::GameObject* ServiceFactory::PopLiving(const std::string& name, Engine::Scene& scene) {
    const auto found = mCache.find(name);
    if (found == mCache.end()) {
        return nullptr;
    }
    std::vector<Engine::ObjectHandle>& stack = found->second;
    while (!stack.empty()) {
        const Engine::ObjectHandle handle = stack.back();
        stack.pop_back();
        Engine::GameObject* object = scene.Resolve(handle);
        if (object != nullptr && !object->IsMarkedForDestroy()) {
            return object;
        }
    }
    return nullptr;
}

// Looks without popping, so a Take that follows still finds the same object; dead handles stay
// where they are.
bool ServiceFactory::CanTake(const std::string& name, Engine::Scene& scene) {
    const auto found = mCache.find(name);
    if (found != mCache.end()) {
        for (const Engine::ObjectHandle handle : found->second) {
            const Engine::GameObject* object = scene.Resolve(handle);
            if (object != nullptr && !object->IsMarkedForDestroy()) {
                return true;
            }
        }
    }
    return mResources.Templates().Has(name);
}

Engine::GameObject* ServiceFactory::Take(const std::string& name, Engine::Scene& scene,
                                         Engine::GameObject* parent, std::optional<Engine::Vector3> position,
                                         bool worldPosition) {
    Engine::GameObject* object = PopLiving(name, scene);
    if (object != nullptr) {
        // Keeping the local values, and last even when it comes back to the
        // parent it left without being detached.
        object->GetTransform().SetParent(parent != nullptr ? &parent->GetTransform() : nullptr, false);
        object->GetTransform().SetAsLastSibling();
    } else {
        if (!mResources.Templates().Has(name)) {
            Utils::Log::Error("[ServiceFactory] No template \"" + name + "\" to make one from");
            return nullptr;
        }
        object = mResources.Instantiate(name, scene, parent);
        if (object == nullptr) {
            return nullptr;
        }
    }
    object->SetName(name);
    if (position) {
        if (worldPosition) {
            object->GetTransform().SetPosition(*position);
        } else {
            object->GetTransform().SetLocalPosition(*position);
        }
    }
    // Activated after parent, name and position are set, so a recycled object does not come alive
    // at its previous place.
    object->SetActive(true);
    return object;
}

// Destroyed rather than pooled: a pooled one would come up again at the next Create and fail the
// same check.
void ServiceFactory::Reject(Engine::GameObject& object) {
    Utils::Log::Error("[ServiceFactory] The template \"" + object.Name() + "\" lacks its own component");
    object.GetScene().Destroy(object);
}

void ServiceFactory::Dispose(Engine::GameObject& object) {
    std::vector<Engine::ObjectHandle>& stack = mCache[object.Name()];
    // A second entry for one object would let two Creates hand out the same object.
    if (std::find(stack.begin(), stack.end(), object.Handle()) != stack.end()) {
        return;
    }
    Engine::Animator* animator = object.GetComponent<Engine::Animator>();
    if (animator != nullptr) {
        animator->SetEnabled(false);
    }
    object.SetActive(false);
    if (animator != nullptr) {
        animator->SetEnabled(true);
    }
    Engine::ParticleEffects::Stop(object);
    stack.push_back(object.Handle());
}

void ServiceFactory::Dispose(Engine::Component& component) {
    Dispose(component.GetGameObject());
}

std::size_t ServiceFactory::PooledCount(std::string_view name) const {
    const auto found = mCache.find(name);
    return found != mCache.end() ? found->second.size() : 0;
}

} // namespace Game::Helpers
