#pragma once

#include "engine/Graphic.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"

#include <memory>
#include <vector>

namespace Engine {

// A sprite stretched over its RectTransform, tinted by its colour. With no
// sprite it is a plain rectangle of its colour. A raycast target unless told
// otherwise.
//
// A sliced image keeps its sprite's border (see Sprite::Border) at the
// border's size in canvas units, and stretches only the middle and the
// edges' lengths: a frame keeps its corners at any size.
// A sprite without a border is stretched whole either way.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced };

    Image() : Graphic(true) {}
    explicit Image(std::shared_ptr<const Sprite> sprite) : Graphic(true), mSprite(std::move(sprite)) {}

    const std::shared_ptr<const Sprite>& GetSprite() const { return mSprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { mSprite = std::move(sprite); }

    // Sizes the rectangle to the sprite's pixel size (one canvas unit per
    // pixel), keeping the pivot's place. Nothing without a sprite.
    void SetNativeSize();

    Type ImageType() const { return mType; }
    void SetImageType(Type type) { mType = type; }
    // Sliced, with a sprite that has a border: the nine pieces to draw.
    bool IsSliced() const;
    // The pieces of a sliced image in screen pixels (y up), over its
    // rectangle; empty when it is not sliced or has no RectTransform.
    std::vector<NineSlice::Piece> Slices() const;

private:
    std::shared_ptr<const Sprite> mSprite;
    Type mType = Type::Simple;
};

} // namespace Engine
