#pragma once

#include "engine/Rect.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Vector3.h"

#include <array>
#include <memory>

namespace Engine {

// Draws a sprite at its object's transform, tinted by its colour (alpha
// included). With no sprite it draws nothing.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<const Sprite> sprite) : mSprite(std::move(sprite)) {}

    const std::shared_ptr<const Sprite>& GetSprite() const { return mSprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { mSprite = std::move(sprite); }

    // The sprite's corners in world space, bottom-left, top-left, top-right,
    // bottom-right (the quad a backend draws); all at the object's position
    // when there is no sprite.
    std::array<Vector3, 4> GetWorldCorners() const;

private:
    std::shared_ptr<const Sprite> mSprite;
};

} // namespace Engine
