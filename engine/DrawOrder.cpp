#include "engine/DrawOrder.h"

#include "engine/Canvas.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

#include <algorithm>

namespace Engine {

namespace {

void CollectCanvases(const GameObject& object, std::vector<Canvas*>& out) {
    for (Canvas* canvas : object.GetComponents<Canvas>()) {
        if (canvas->IsActiveAndEnabled()) {
            out.push_back(canvas);
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        const GameObject& child = object.GetChild(i);
        if (child.ActiveInHierarchy()) {
            CollectCanvases(child, out);
        }
    }
}

} // namespace

std::vector<Renderer*> DrawOrder::World(const Scene& scene) {
    struct Entry {
        Renderer* Item;
        float Z;
    };
    std::vector<Entry> entries;
    for (Renderer* renderer : scene.FindComponents<Renderer>()) {
        if (renderer->IsVisible()) {
            entries.push_back({renderer, renderer->GetTransform().Position().z});
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.Z != b.Z) {
            return a.Z > b.Z;
        }
        return a.Item->SortOrder() < b.Item->SortOrder();
    });
    std::vector<Renderer*> ordered;
    ordered.reserve(entries.size());
    for (const Entry& e : entries) {
        ordered.push_back(e.Item);
    }
    return ordered;
}

std::vector<Canvas*> DrawOrder::Canvases(const Scene& scene) {
    std::vector<Canvas*> canvases;
    for (int i = 0; i < scene.RootCount(); ++i) {
        const GameObject& root = scene.GetRoot(i);
        if (root.ActiveInHierarchy()) {
            CollectCanvases(root, canvases);
        }
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortOrder() < b->SortOrder(); });
    return canvases;
}

} // namespace Engine
