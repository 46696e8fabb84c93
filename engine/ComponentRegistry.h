#pragma once

#include "engine/ObjectHandle.h"

#include <cstddef>
#include <vector>

namespace Engine {

class Component;
class Scene;

// The components of one kind that the frame looks for every frame (animators
// to step, renderers and canvases to draw, cameras), kept as the scene creates
// them so a pass reads a short list instead of casting every component of the
// scene. Entries are handles in creation order: one whose component is gone
// resolves to nothing and is skipped until the Destroy phase drops it.
class ComponentRegistry {
public:
    void Add(const Component& component);
    // Drops the entries of components the scene no longer has.
    void Compact(const Scene& scene);
    std::size_t Size() const { return mHandles.size(); }
    const std::vector<ObjectHandle>& Handles() const { return mHandles; }

private:
    std::vector<ObjectHandle> mHandles;
};

} // namespace Engine
