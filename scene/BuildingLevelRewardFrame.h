#pragma once

namespace Engine {
class Button;
class GameObject;
class Label;
class Runtime;
class SpriteAtlas;
} // namespace Engine

namespace Game::UI {
class UIBuildingLevelReward;
}

namespace Game::Scenes {

// The building-level reward window "UIBuildingLevelReward": the balances,
// the next city's locked picture and name, how many buildings are left
// before it, the coins, buks and golden boxes a video pays, the video and
// the close button.
class BuildingLevelRewardFrame {
public:
    static constexpr int CanvasSortOrder = 30;

    struct Widgets {
        Engine::GameObject* Root = nullptr;
        Engine::Button* Video = nullptr;
        Engine::Button* Close = nullptr;
        Engine::Label* Level = nullptr;
        UI::UIBuildingLevelReward* Window = nullptr;
    };

    static Widgets Build(Engine::Runtime& runtime, const Engine::SpriteAtlas* atlas);
};

} // namespace Game::Scenes
