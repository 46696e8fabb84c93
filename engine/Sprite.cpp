#include "engine/Sprite.h"

#include "framework/Log.h"

#include <utility>

namespace Engine {

Sprite::Sprite(std::string name, TextureId texture, Rect pixelRect, float pixelsPerUnit, Vector2 pivot,
               Border border)
    : mName(std::move(name)), mTexture(texture), mPixelRect(pixelRect), mPixelsPerUnit(pixelsPerUnit),
      mPivot(pivot), mBorder(border) {
    // A zero or negative density would make every world size infinite or
    // inverted; the common density keeps the sprite usable and the log says why.
    if (!(mPixelsPerUnit > 0.0f)) {
        Game::Utils::Log::Error("[Sprite] '" + mName + "' has pixels per unit " +
                                std::to_string(pixelsPerUnit) + "; using 100");
        mPixelsPerUnit = 100.0f;
    }
    // A border wider than the sprite would draw its edges over each other;
    // the sprite still draws, stretched whole.
    const bool negative = border.Left < 0.0f || border.Bottom < 0.0f || border.Right < 0.0f ||
                          border.Top < 0.0f || !(border.PixelsPerUnit > 0.0f);
    if (negative || border.Left + border.Right > pixelRect.width ||
        border.Bottom + border.Top > pixelRect.height) {
        Game::Utils::Log::Error("[Sprite] '" + mName + "' has a border that does not fit its " +
                                std::to_string(pixelRect.width) + "x" + std::to_string(pixelRect.height) +
                                " pixels; it is drawn without one");
        mBorder = {};
    }
}

Rect Sprite::LocalBounds() const {
    const Vector2 size = WorldSize();
    return {-mPivot.x * size.x, -mPivot.y * size.y, size.x, size.y};
}

} // namespace Engine
