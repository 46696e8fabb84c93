#include "engine/Physics2D.h"

#include "engine/BoxCollider2D.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

#include <algorithm>

namespace Engine {

namespace {

// A plot removed this frame is gone for the player already.
bool IsPickable(const BoxCollider2D& collider) {
    return collider.IsActiveAndEnabled() && !collider.IsMarkedForDestroy();
}

} // namespace

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(const Scene& scene, Vector2 worldPoint) {
    struct Hit {
        BoxCollider2D* Collider;
        float Z;
    };
    // FindComponents gives creation order; walking it backwards puts the
    // latest first, and the stable sort keeps that among equal z.
    const std::vector<BoxCollider2D*> colliders = scene.FindComponents<BoxCollider2D>();
    std::vector<Hit> hits;
    for (auto it = colliders.rbegin(); it != colliders.rend(); ++it) {
        BoxCollider2D* collider = *it;
        if (IsPickable(*collider) && collider->OverlapPoint(worldPoint)) {
            hits.push_back({collider, collider->GetTransform().Position().z});
        }
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.Z < b.Z; });
    std::vector<BoxCollider2D*> result;
    result.reserve(hits.size());
    for (const Hit& hit : hits) {
        result.push_back(hit.Collider);
    }
    return result;
}

BoxCollider2D* Physics2D::OverlapPoint(const Scene& scene, Vector2 worldPoint) {
    BoxCollider2D* best = nullptr;
    float bestZ = 0.0f;
    // Later colliders win ties, so a later one replaces on equal z.
    for (BoxCollider2D* collider : scene.FindComponents<BoxCollider2D>()) {
        if (!IsPickable(*collider) || !collider->OverlapPoint(worldPoint)) {
            continue;
        }
        const float z = collider->GetTransform().Position().z;
        if (best == nullptr || z <= bestZ) {
            best = collider;
            bestZ = z;
        }
    }
    return best;
}

} // namespace Engine
