#pragma once

#include <memory>
#include <string>

namespace Engine {
class Image;
class SpriteAtlas;
} // namespace Engine

namespace Game::UI {

// A picture the data names by sprite: shown with that sprite from the
// atlas, or hidden when the atlas has none (no name, no atlas, or a name the
// art does not draw), rather than shown as a blank frame.
class AtlasPicture {
public:
    static void Show(Engine::Image* image, const std::shared_ptr<const Engine::SpriteAtlas>& atlas,
                     const std::string& sprite);
    // The same, sized to the sprite's shape: whole and unstretched, as large
    // as the image's parent holds it. The art is painted at the window's share
    // of the reference pixels, so a sprite's own pixel size is no size in a
    // window; the parent is the box the scene drew for the picture.
    static void ShowFitted(Engine::Image* image, const std::shared_ptr<const Engine::SpriteAtlas>& atlas,
                           const std::string& sprite);

    AtlasPicture() = delete;
};

} // namespace Game::UI
