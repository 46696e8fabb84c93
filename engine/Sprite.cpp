#include "engine/Sprite.h"

#include "framework/Log.h"

#include <utility>

namespace Engine {

Sprite::Sprite(std::string name, TextureId texture, Rect pixelRect, float pixelsPerUnit, Vector2 pivot)
    : mName(std::move(name)), mTexture(texture), mPixelRect(pixelRect), mPixelsPerUnit(pixelsPerUnit),
      mPivot(pivot) {
    // A zero or negative density would make every world size infinite or
    // inverted; the common density keeps the sprite usable and the log says why.
    if (!(mPixelsPerUnit > 0.0f)) {
        Game::Utils::Log::Error("[Sprite] '" + mName + "' has pixels per unit " +
                                std::to_string(pixelsPerUnit) + "; using 100");
        mPixelsPerUnit = 100.0f;
    }
}

Rect Sprite::LocalBounds() const {
    const Vector2 size = WorldSize();
    return {-mPivot.x * size.x, -mPivot.y * size.y, size.x, size.y};
}

} // namespace Engine
