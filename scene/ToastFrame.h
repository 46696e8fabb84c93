#pragma once

namespace Engine {
class GameObject;
class Label;
class Runtime;
class SpriteAtlas;
} // namespace Engine

namespace Game::UI {
class UIMessage;
}

namespace Game::Scenes {

// The toast "UIMessage": a dark pill with a white line of text, just above
// the HUD's bottom bar, on a canvas over every window. The pill is the
// toast's object (hidden until a message comes) and its own button: a tap
// sends it away early. Not a window: nothing queues it.
class ToastFrame {
public:
    static constexpr int CanvasSortOrder = 200;

    struct Widgets {
        // The canvas, always active.
        Engine::GameObject* Root = nullptr;
        // The pill: active while a toast is up.
        Engine::GameObject* Toast = nullptr;
        Engine::Label* Text = nullptr;
        UI::UIMessage* Messages = nullptr;
    };

    static Widgets Build(Engine::Runtime& runtime, const Engine::SpriteAtlas* atlas);
};

} // namespace Game::Scenes
