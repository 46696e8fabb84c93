#include "framework/scene/RectTransformExtension.h"

#include "engine/Camera.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"

#include <array>

namespace Game::Utils {

RectTransformExtension::WorldLocation
RectTransformExtension::GetWorldLocation(const Engine::RectTransform& rt, const Engine::Camera& camera) {
    const std::array<Engine::Vector3, 4> corners = rt.GetWorldCorners();
    float cx = 0.0f;
    float cy = 0.0f;
    for (const Engine::Vector3& corner : corners) {
        cx += corner.x;
        cy += corner.y;
    }
    cx /= 4.0f;
    cy /= 4.0f;
    // Corners come bottom-left, top-left, top-right, bottom-right; the first
    // at or right of the centre is a right one, the first at or above it a top
    // one. Rounding can leave the mean a hair past every corner of a very thin
    // rectangle, so the top-right corner stands in then.
    float right = corners[2].x;
    float top = corners[2].y;
    for (const Engine::Vector3& corner : corners) {
        if (corner.x >= cx) {
            right = corner.x;
            break;
        }
    }
    for (const Engine::Vector3& corner : corners) {
        if (corner.y >= cy) {
            top = corner.y;
            break;
        }
    }
    const Engine::Vector3 position = camera.ScreenToWorldPoint({cx, cy, 0.0f});
    const Engine::Vector3 corner = camera.ScreenToWorldPoint({right, top, 0.0f});
    return {position, Engine::Vector2{corner.x - position.x, corner.y - position.y} * 2.0f};
}

Engine::Vector2
RectTransformExtension::ConvertSpriteWorldSizeToCanvasSize(const Engine::RectTransform& rt,
                                                           const Engine::Camera& camera,
                                                           const Engine::SpriteRenderer& spriteRenderer) {
    const Engine::Sprite* sprite = spriteRenderer.GetSprite().get();
    const float worldHeight = GetWorldLocation(rt, camera).Size.y;
    if (sprite == nullptr || worldHeight == 0.0f) {
        return Engine::Vector2::Zero();
    }
    const Engine::Vector2 pixels = sprite->PixelRect().Size();
    return pixels * (pixels.y / sprite->PixelsPerUnit() / worldHeight);
}

} // namespace Game::Utils
