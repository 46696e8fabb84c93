#pragma once

namespace Engine {
class Button;
class GameObject;
class Runtime;
class SpriteAtlas;
} // namespace Engine

namespace Game::UI {
class UIUpgrade;
}

namespace Game::Scenes {

// The upgrade offer "UIUpgrade": the box's building and the better one
// offered for it side by side, each with its name and its badge in the
// city, an arrow between them, the video button and the close button.
class UpgradeFrame {
public:
    static constexpr int CanvasSortOrder = 30;

    struct Widgets {
        Engine::GameObject* Root = nullptr;
        Engine::Button* Video = nullptr;
        Engine::Button* Close = nullptr;
        UI::UIUpgrade* Window = nullptr;
    };

    static Widgets Build(Engine::Runtime& runtime, const Engine::SpriteAtlas* atlas);
};

} // namespace Game::Scenes
