#pragma once

namespace Engine {
class Button;
class GameObject;
class Label;
class Runtime;
class SpriteAtlas;
} // namespace Engine

namespace Game::UI {
class AdOverlay;
}

namespace Game::Scenes {

// The desktop's ad "AdOverlay": a dark full-window backdrop that takes every
// tap, the ad's screen with its title and countdown, and a close button, on
// a canvas over every window and the toast. Hidden until an ad plays. Not a
// window: the ad SDK's stand-in puts it up, as an SDK does its own screen.
class AdOverlayFrame {
public:
    static constexpr int CanvasSortOrder = 300;

    struct Widgets {
        // The overlay's object: active while an ad plays.
        Engine::GameObject* Root = nullptr;
        Engine::Label* Title = nullptr;
        Engine::Label* Countdown = nullptr;
        Engine::Button* Close = nullptr;
        UI::AdOverlay* Overlay = nullptr;
    };

    static Widgets Build(Engine::Runtime& runtime, const Engine::SpriteAtlas* atlas);
};

} // namespace Game::Scenes
