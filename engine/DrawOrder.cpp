#include "engine/DrawOrder.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

#include <algorithm>

namespace Engine {

namespace {

// Where a canvas comes in a walk of the scene's tree, parents before their
// children, siblings in order: the child indices from its root down, then
// its place among its object's components.
struct TreePlace {
    Canvas* Item;
    std::vector<int> Path;
    int Slot = 0;
};

int IndexAmong(const GameObject& object, const GameObject* parent, const Scene& scene) {
    const int count = parent != nullptr ? parent->ChildCount() : scene.RootCount();
    for (int i = 0; i < count; ++i) {
        if (&(parent != nullptr ? parent->GetChild(i) : scene.GetRoot(i)) == &object) {
            return i;
        }
    }
    return count;
}

TreePlace PlaceOf(Canvas* canvas, const Scene& scene) {
    TreePlace place{canvas, {}, 0};
    const GameObject& object = canvas->GetGameObject();
    const ComponentQuery::List components = object.Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (components[i].get() == canvas) {
            place.Slot = static_cast<int>(i);
        }
    }
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
        place.Path.push_back(IndexAmong(*o, o->Parent(), scene));
    }
    std::reverse(place.Path.begin(), place.Path.end());
    return place;
}

// True when `a` is reached before `b`: an object's own canvases before its
// children's.
bool EarlierInTree(const TreePlace& a, const TreePlace& b) {
    const std::size_t common = std::min(a.Path.size(), b.Path.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (a.Path[i] != b.Path[i]) {
            return a.Path[i] < b.Path[i];
        }
    }
    if (a.Path.size() != b.Path.size()) {
        return a.Path.size() < b.Path.size();
    }
    return a.Slot < b.Slot;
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
    // From the scene's list of canvases rather than a walk of its whole
    // tree, which asked every component of every object whether it is one,
    // twice a frame. A canvas active and enabled has every ancestor active.
    std::vector<TreePlace> places;
    for (Canvas* canvas : scene.FindComponents<Canvas>()) {
        if (canvas->IsActiveAndEnabled()) {
            places.push_back(PlaceOf(canvas, scene));
        }
    }
    std::sort(places.begin(), places.end(), [](const TreePlace& a, const TreePlace& b) {
        if (a.Item->SortOrder() != b.Item->SortOrder()) {
            return a.Item->SortOrder() < b.Item->SortOrder();
        }
        return EarlierInTree(a, b);
    });
    std::vector<Canvas*> canvases;
    canvases.reserve(places.size());
    for (const TreePlace& place : places) {
        canvases.push_back(place.Item);
    }
    return canvases;
}

} // namespace Engine
