#pragma once

#include "ui/TutorialScene.h"
#include "ui/UITutorial.h"

#include <array>

namespace Engine {
class Animator;
class Button;
class GameObject;
class Label;
class Runtime;
class SpriteAtlas;
} // namespace Engine

namespace Game::Scenes {

// The tutorial overlay "Tutorial" on a canvas over every window (under the
// toast and the ads): the director "UITutorial" with the secretary's seven
// panels, built inactive, and the five hands. Each panel is a full-screen
// shade that is its own tap control, the secretary's portrait and a speech
// bubble whose label starts empty. The hands' pictures sit on the buttons
// they point at (the HUD's quick build, speed-up, ship and unload buttons),
// so they come and go with them; the map's hand moves onto the first city's
// card when the greeting sends the player there.
class TutorialFrame {
public:
    static constexpr int CanvasSortOrder = 150;

    struct Widgets {
        // The canvas, always active.
        Engine::GameObject* Root = nullptr;
        UI::UITutorial* Tutorial = nullptr;
        std::array<UI::TutorialScene*, UI::UITutorial::PanelCount> Panels{};
        // Each panel's tap control, by panel.
        std::array<Engine::Button*, UI::UITutorial::PanelCount> Taps{};
        std::array<Engine::Label*, UI::UITutorial::PanelCount> Lines{};
        UI::UITutorial::Parts Hands;
    };

    // The buttons the hands point at.
    struct Targets {
        Engine::Button* QuickBuild = nullptr;
        Engine::Button* SpeedUp = nullptr;
        Engine::Button* Ship = nullptr;
        Engine::Button* Tourists = nullptr;
    };

    static Widgets Build(Engine::Runtime& runtime, const Engine::SpriteAtlas* atlas, const Targets& targets);
    // What the secretary says in each panel, and when.
    static UI::TutorialScene::Script ScriptOf(UI::UITutorial::Panel panel);
};

} // namespace Game::Scenes
