#pragma once

namespace Engine {
class Button;
class GameObject;
class Runtime;
class SpriteAtlas;
} // namespace Engine

namespace Game::UI {
class UISettings;
}

namespace Game::Scenes {

// The settings window "UISettings": a sound switch and a music switch, each
// with its on and off face, and the close button.
class SettingsFrame {
public:
    static constexpr int CanvasSortOrder = 30;

    struct Widgets {
        Engine::GameObject* Root = nullptr;
        Engine::Button* Sound = nullptr;
        Engine::Button* Music = nullptr;
        Engine::Button* Close = nullptr;
        UI::UISettings* Window = nullptr;
    };

    static Widgets Build(Engine::Runtime& runtime, const Engine::SpriteAtlas* atlas);
};

} // namespace Game::Scenes
