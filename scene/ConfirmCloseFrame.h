#pragma once

#include <string_view>

namespace Engine {
class Button;
class GameObject;
class Runtime;
class SpriteAtlas;
} // namespace Engine

namespace Game::UI {
class UIConfirmClose;
}

namespace Game::Scenes {

// The quit confirmation "UIConfirmClose" the HUD's back key opens: a shade
// over the game, a panel with the question, and the two answers. "No" is the
// window's close button (back to the game), "Yes" its confirm button. Built
// inactive with the window animator; the window manager brings it up.
class ConfirmCloseFrame {
public:
    static constexpr int CanvasSortOrder = 30;
    static constexpr std::string_view Title = "Quit";
    static constexpr std::string_view Question = "Do you want to leave?";
    static constexpr std::string_view Note = "Your city is saved before you go.";

    struct Widgets {
        Engine::GameObject* Root = nullptr;
        Engine::Button* Yes = nullptr;
        Engine::Button* No = nullptr;
        UI::UIConfirmClose* Window = nullptr;
    };

    static Widgets Build(Engine::Runtime& runtime, const Engine::SpriteAtlas* atlas);
};

} // namespace Game::Scenes
