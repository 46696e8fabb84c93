#pragma once

namespace Engine {
class Button;
class GameObject;
class Runtime;
class SpriteAtlas;
} // namespace Engine

namespace Game::UI {
class UISpeed;
}

namespace Game::Scenes {

// The speed-up window "UISpeed": what the boost does, its two offers (a
// video, 5 buks) and the close button.
class SpeedFrame {
public:
    static constexpr int CanvasSortOrder = 30;

    struct Widgets {
        Engine::GameObject* Root = nullptr;
        Engine::Button* Video = nullptr;
        Engine::Button* Bucks = nullptr;
        Engine::Button* Close = nullptr;
        UI::UISpeed* Window = nullptr;
    };

    static Widgets Build(Engine::Runtime& runtime, const Engine::SpriteAtlas* atlas);
};

} // namespace Game::Scenes
