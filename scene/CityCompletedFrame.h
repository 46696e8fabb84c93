#pragma once

namespace Engine {
class Button;
class GameObject;
class Runtime;
class SpriteAtlas;
} // namespace Engine

namespace Game::UI {
class UICityCompleted;
}

namespace Game::Scenes {

// The city-completed window "UICityCompleted": the header naming the city,
// its picture, the OK button and the close button.
class CityCompletedFrame {
public:
    static constexpr int CanvasSortOrder = 30;

    struct Widgets {
        Engine::GameObject* Root = nullptr;
        Engine::Button* Ok = nullptr;
        Engine::Button* Close = nullptr;
        UI::UICityCompleted* Window = nullptr;
    };

    static Widgets Build(Engine::Runtime& runtime, const Engine::SpriteAtlas* atlas);
};

} // namespace Game::Scenes
