#pragma once

namespace Engine {
class Button;
class GameObject;
class Label;
class Runtime;
class SpriteAtlas;
} // namespace Engine

namespace Game::UI {
class UIPremiumTourists;
}

namespace Game::Scenes {

// The premium tourists' window "UIPremiumTourists": what the VIP service
// pays, the video that buys it and the close button.
class PremiumTouristsFrame {
public:
    static constexpr int CanvasSortOrder = 30;

    struct Widgets {
        Engine::GameObject* Root = nullptr;
        Engine::Button* Video = nullptr;
        Engine::Label* Description = nullptr;
        Engine::Button* Close = nullptr;
        UI::UIPremiumTourists* Window = nullptr;
    };

    static Widgets Build(Engine::Runtime& runtime, const Engine::SpriteAtlas* atlas);
};

} // namespace Game::Scenes
