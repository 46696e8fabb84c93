#pragma once

#include "engine/Vector2.h"
#include "ui/HudShipControls.h"

namespace Engine {
class Button;
class GameObject;
class Scene;
class SpriteAtlas;
} // namespace Engine

namespace Game::Scenes {

// The harbour on the HUD, around the bottom bar's ship button: the ship's
// picture riding over the button (its animator sails it off and back), the
// button's reminder pulse, the countdown button in the ship button's place
// while the ship is out, the unload button over it when the ship is back
// with tourists, and the way to the next ship (from, progress, to) above the
// bar's left end. All but the ship button start hidden; the HUD's ship
// controls show what the ship's state calls for.
class HudShipFrame {
public:
    // The most the ship over its button and the two icons of the way to the
    // next ship take, in reference pixels.
    static constexpr Engine::Vector2 PictureBox{230.0f, 110.0f};
    static constexpr Engine::Vector2 IconBox{110.0f, 110.0f};

    // `shipButton` is the bottom bar's; `panel` is the HUD's full-screen panel.
    static UI::HudShipControls::Widgets Build(Engine::Scene& scene, const Engine::SpriteAtlas& atlas,
                                              Engine::Button& shipButton, Engine::GameObject& panel,
                                              float bottomBarHeight);

    HudShipFrame() = delete;
};

} // namespace Game::Scenes
