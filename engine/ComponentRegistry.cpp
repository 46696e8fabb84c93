/*
 * Appends handles as they come and, on Compact, erases those the scene resolves to nothing,
 * keeping the rest in order.
 */
#include "engine/ComponentRegistry.h"

#include "engine/Component.h"
#include "engine/Scene.h"

namespace Engine {

void ComponentRegistry::Add(const Component& component) {
    mHandles.push_back(component.Handle());
}

void ComponentRegistry::Compact(const Scene& scene) {
    std::erase_if(mHandles,
                  [&scene](ObjectHandle handle) { return scene.ResolveComponent(handle) == nullptr; });
}

} // namespace Engine
