#include "ui/AtlasPicture.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SpriteAtlas.h"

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

} // namespace Game::UI
