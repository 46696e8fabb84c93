#pragma once

#include "engine/Graphic.h"
#include "engine/Sprite.h"

#include <memory>

namespace Engine {

// A sprite stretched over its RectTransform, tinted by its colour. With no
// sprite it is a plain rectangle of its colour. A raycast target unless told
// otherwise.
class Image : public Graphic {
public:
    Image() : Graphic(true) {}
    explicit Image(std::shared_ptr<const Sprite> sprite) : Graphic(true), mSprite(std::move(sprite)) {}

    const std::shared_ptr<const Sprite>& GetSprite() const { return mSprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { mSprite = std::move(sprite); }

    // Sizes the rectangle to the sprite's pixel size (one canvas unit per
    // pixel), keeping the pivot's place. Nothing without a sprite.
    void SetNativeSize();

private:
    std::shared_ptr<const Sprite> mSprite;
};

} // namespace Engine
