#include "engine/Image.h"

#include "engine/RectTransform.h"

namespace Engine {

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (mSprite == nullptr || rect == nullptr) {
        return;
    }
    rect->SetSize(mSprite->PixelRect().Size());
}

} // namespace Engine

namespace Engine {

bool Image::IsSliced() const {
    return mType == Type::Sliced && mSprite != nullptr && mSprite->GetBorder().IsSet();
}

std::vector<NineSlice::Piece> Image::Slices() const {
    const RectTransform* rect = GetRectTransform();
    if (!IsSliced() || rect == nullptr) {
        return {};
    }
    // In canvas units, so the border grows with the canvas's scale (and any
    // scale a window tweens in), not with the rectangle.
    const Sprite::Border& border = mSprite->GetBorder();
    const Vector3 scale = rect->LossyScale() / border.PixelsPerUnit;
    return NineSlice::Cut(mSprite->PixelRect(), border, rect->GetWorldRect(), {scale.x, scale.y});
}

} // namespace Engine
