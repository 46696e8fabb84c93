#pragma once

namespace Engine {
class Button;
class GameObject;
class Label;
class Runtime;
class SpriteAtlas;
} // namespace Engine

namespace Game::UI {
class UINewCityReward;
}

namespace Game::Scenes {

// The new-city window "UINewCityReward": the balances, the waiting city's
// locked picture and name, its countdown, the coin and buks rewards, the
// video that opens it now, and the close button.
class NewCityRewardFrame {
public:
    static constexpr int CanvasSortOrder = 30;

    struct Widgets {
        Engine::GameObject* Root = nullptr;
        Engine::Button* Video = nullptr;
        Engine::Button* Close = nullptr;
        Engine::Label* Timer = nullptr;
        UI::UINewCityReward* Window = nullptr;
    };

    static Widgets Build(Engine::Runtime& runtime, const Engine::SpriteAtlas* atlas);
};

} // namespace Game::Scenes
