/*
 * Turns the sprite's local bounds into a world-space quad, corner by corner, because a Rect could
 * not describe the quad once rotated.
 */
#include "engine/SpriteRenderer.h"

#include "engine/Transform.h"

namespace Engine {

std::array<Vector3, 4> SpriteRenderer::GetWorldCorners() const {
    const Rect r = mSprite != nullptr ? mSprite->LocalBounds() : Rect{};
    const Transform& t = GetTransform();
    return {t.TransformPoint({r.x, r.y}), t.TransformPoint({r.x, r.y + r.height}),
            t.TransformPoint({r.x + r.width, r.y + r.height}), t.TransformPoint({r.x + r.width, r.y})};
}

} // namespace Engine
