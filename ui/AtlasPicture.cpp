/*
 * Puts an atlas sprite on an image, or hides the image's object when there is none. ShowFitted
 * builds on Show and then resizes the image to fit its parent.
 */
#include "ui/AtlasPicture.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SpriteAtlas.h"

#include <algorithm>

namespace Game::UI {

void AtlasPicture::Show(Engine::Image* image, const std::shared_ptr<const Engine::SpriteAtlas>& atlas,
                        const std::string& sprite) {
    if (image == nullptr) {
        return;
    }
    std::shared_ptr<const Engine::Sprite> found = atlas && !sprite.empty() ? atlas->GetSprite(sprite) : nullptr;
    image->GetGameObject().SetActive(found != nullptr);
    image->SetSprite(std::move(found));
}

void AtlasPicture::ShowFitted(Engine::Image* image, const std::shared_ptr<const Engine::SpriteAtlas>& atlas,
                              const std::string& sprite) {
    Show(image, atlas, sprite);
    // Show has already hidden an image without a sprite, so there is nothing to measure.
    if (image == nullptr || image->GetSprite() == nullptr) {
        return;
    }
    Engine::RectTransform* rect = image->GetRectTransform();
    const Engine::GameObject* parent = image->GetGameObject().Parent();
    const Engine::RectTransform* box = parent != nullptr ? parent->GetRectTransform() : nullptr;
    const Engine::Vector2 own = image->GetSprite()->PixelRect().Size();
    // A sprite with an empty side would divide by zero below; the image then keeps its size.
    if (rect == nullptr || box == nullptr || own.x <= 0.0f || own.y <= 0.0f) {
        return;
    }
    const Engine::Vector2 room = box->Size();
    // The tighter side decides: a 50 by 50 sprite in a 200 by 100 box gets min(4, 2) = 2 and
    // becomes 100 by 100.
    const float fit = std::min(room.x / own.x, room.y / own.y);
    rect->SetSize(own * fit);
}

} // namespace Game::UI
