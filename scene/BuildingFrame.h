#pragma once

namespace Engine {
class Button;
class GameObject;
class Label;
class Runtime;
class SpriteAtlas;
} // namespace Engine

namespace Game::UI {
class UIBuilding;
}

namespace Game::Scenes {

// The new-building window "UIBuilding": the new building in a glow with its
// badge and, when it grants them, the golden boxes' gift; its name; how far
// it has brought the next ship (or the ship it brought); the OK button and
// the close button.
class BuildingFrame {
public:
    static constexpr int CanvasSortOrder = 30;

    struct Widgets {
        Engine::GameObject* Root = nullptr;
        Engine::Button* Ok = nullptr;
        Engine::Button* Close = nullptr;
        Engine::Label* Name = nullptr;
        Engine::Label* Badge = nullptr;
        Engine::GameObject* ShipProgress = nullptr;
        Engine::GameObject* NewShip = nullptr;
        UI::UIBuilding* Window = nullptr;
    };

    static Widgets Build(Engine::Runtime& runtime, const Engine::SpriteAtlas* atlas);
};

} // namespace Game::Scenes
