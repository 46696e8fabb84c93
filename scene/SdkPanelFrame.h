#pragma once

#include "ui/dev/Configuration.h"

#include <array>
#include <string_view>

namespace Engine {
class Button;
class GameObject;
class InputField;
class Label;
class Runtime;
} // namespace Engine

namespace Game::Scenes {

// The SDK test panel's screen, a scene of its own: a button for each ad and
// analytics call, a text field for a log event and one for a track event
// beside their send buttons, and the log below them, growing downwards.
// The panel itself (UI::Dev::Configuration) sits on the root, its widgets
// and buttons bound.
class SdkPanelFrame {
public:
    static constexpr int CanvasSortOrder = 0;

    struct Action {
        std::string_view Caption;
        UI::Dev::Configuration::Operation Operation;
    };
    // The calls that take no text, in the order they are laid out.
    static const std::array<Action, 7> Actions;

    struct Widgets {
        Engine::GameObject* Root = nullptr;
        // In the order of Actions.
        std::array<Engine::Button*, 7> Buttons{};
        Engine::InputField* LogAnalytics = nullptr;
        Engine::Button* Log = nullptr;
        Engine::InputField* TrackAnalytics = nullptr;
        Engine::Button* Track = nullptr;
        Engine::Label* LogOutput = nullptr;
        UI::Dev::Configuration* Panel = nullptr;
    };

    static Widgets Build(Engine::Runtime& runtime, UI::Dev::Configuration::AdKeys keys);
};

} // namespace Game::Scenes
