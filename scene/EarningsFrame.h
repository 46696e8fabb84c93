#pragma once

namespace Engine {
class Button;
class GameObject;
class Label;
class Runtime;
class SpriteAtlas;
} // namespace Engine

namespace Game::UI {
class UIEarnings;
}

namespace Game::Scenes {

// The offline-income window "UIEarnings": the balances, the coins earned
// while away, the two offers that triple them (a video, 5 buks) and the
// collect button, which is the window's close button (it pays).
class EarningsFrame {
public:
    static constexpr int CanvasSortOrder = 30;

    struct Widgets {
        Engine::GameObject* Root = nullptr;
        Engine::Label* RewardCoins = nullptr;
        Engine::Button* Video = nullptr;
        Engine::Button* Bucks = nullptr;
        Engine::Button* Collect = nullptr;
        UI::UIEarnings* Window = nullptr;
    };

    static Widgets Build(Engine::Runtime& runtime, const Engine::SpriteAtlas* atlas);
};

} // namespace Game::Scenes
