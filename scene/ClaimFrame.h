#pragma once

#include "engine/Vector2.h"

namespace Engine {
class Button;
class GameObject;
class Label;
class Runtime;
class SpriteAtlas;
} // namespace Engine

namespace Game::UI {
class UIClaim;
}

namespace Game::Scenes {

// The claim dialog "UIClaim" a task row's claim opens: a shade over the task
// window, a panel with the balances, the reward's amount ("X 3") and an OK
// button; the close button claims as OK does. Built inactive with the window
// animator; the window manager brings it up.
class ClaimFrame {
public:
    // Over the task window it opens from.
    static constexpr int CanvasSortOrder = 40;
    static constexpr Engine::Vector2 PanelSize{960.0f, 760.0f};

    struct Widgets {
        Engine::GameObject* Root = nullptr;
        Engine::Button* Ok = nullptr;
        Engine::Button* Close = nullptr;
        Engine::Label* Reward = nullptr;
        UI::UIClaim* Window = nullptr;
    };

    static Widgets Build(Engine::Runtime& runtime, const Engine::SpriteAtlas* atlas);
};

} // namespace Game::Scenes
