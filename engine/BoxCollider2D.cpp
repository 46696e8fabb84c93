#include "engine/BoxCollider2D.h"

#include "engine/Transform.h"

#include <cmath>

namespace Engine {

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
    const Transform& t = GetTransform();
    const Vector3 scale = t.LossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) {
        return false;
    }
    // At the object's own depth, so z plays no part in the box test.
    const Vector3 local = t.InverseTransformPoint({worldPoint.x, worldPoint.y, t.Position().z});
    const Vector2 d = local.XY() - mOffset;
    return std::fabs(d.x) <= 0.5f * std::fabs(mSize.x) && std::fabs(d.y) <= 0.5f * std::fabs(mSize.y);
}

} // namespace Engine
