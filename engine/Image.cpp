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
