#pragma once

#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Engine {
class Camera;
class RectTransform;
class SpriteRenderer;
} // namespace Engine

namespace Game::Utils {

// Where a UI rectangle lies in the world, for world objects that stand in
// for a widget (a drop target behind a button, a collider over an image).
class RectTransformExtension {
public:
    RectTransformExtension() = delete;

    struct WorldLocation {
        // The world point under the rectangle's centre, at the camera's z.
        Engine::Vector3 Position;
        // Width and height in world units.
        Engine::Vector2 Size;
    };

    // The rectangle's corners are taken as screen points (a screen-space
    // canvas works in screen pixels, origin bottom-left, y up) and mapped
    // through the camera: the centre gives the position, the top-right
    // corner's offset from it half the size.
    static WorldLocation GetWorldLocation(const Engine::RectTransform& rt, const Engine::Camera& camera);

    // The sprite's pixel size scaled so that the sprite, drawn in the world,
    // is as tall as the rectangle is there. Zero when the renderer has no
    // sprite or the rectangle has no height.
    static Engine::Vector2 ConvertSpriteWorldSizeToCanvasSize(const Engine::RectTransform& rt,
                                                              const Engine::Camera& camera,
                                                              const Engine::SpriteRenderer& spriteRenderer);
};

} // namespace Game::Utils
