#pragma once

namespace Engine {
class Button;
class GameObject;
class Label;
class Runtime;
class SpriteAtlas;
} // namespace Engine

namespace Game::UI {
class UINotEnoughCoins;
}

namespace Game::Scenes {

// The not-enough-coins window "UINotEnoughCoins": the balances, the offer of
// three boxes, its two prices (a video, the buks) and the close button.
class NotEnoughCoinsFrame {
public:
    static constexpr int CanvasSortOrder = 30;

    struct Widgets {
        Engine::GameObject* Root = nullptr;
        Engine::Button* Video = nullptr;
        Engine::Button* Bucks = nullptr;
        Engine::Label* BuksCost = nullptr;
        Engine::Button* Close = nullptr;
        UI::UINotEnoughCoins* Window = nullptr;
    };

    static Widgets Build(Engine::Runtime& runtime, const Engine::SpriteAtlas* atlas);
};

} // namespace Game::Scenes
