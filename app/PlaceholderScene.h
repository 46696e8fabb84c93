#pragma once

#include "engine/Color.h"
#include "engine/Vector2.h"

namespace Engine {
class GameObject;
class Runtime;
} // namespace Engine

namespace App {

// What the window shows until the scene content is built: the loading
// screen, a plain background and one line saying the game is starting. No
// board, no HUD, no art; the scene work replaces this file. The window test
// reads these numbers to know where to look.
class PlaceholderScene {
public:
    // A calm dusk blue, far from black, so an empty frame is told apart.
    static constexpr Engine::Color Background{43.0f / 255.0f, 76.0f / 255.0f, 126.0f / 255.0f, 1.0f};
    static constexpr Engine::Color TextColor = Engine::Color::White();
    // The game's name in the loading line, in warm gold.
    static constexpr Engine::Color NameColor{1.0f, 210.0f / 255.0f, 122.0f / 255.0f, 1.0f};
    static constexpr Engine::Vector2 ReferenceResolution{1280.0f, 2272.0f};
    // The loading line's box and font, in reference pixels: centred across,
    // a little below the middle, where a loading line sits under a title.
    static constexpr Engine::Vector2 TextBoxSize{1100.0f, 200.0f};
    static constexpr float TextOffsetY = -300.0f;
    static constexpr float FontSize = 80.0f;

    // Builds the camera and the loading canvas in the runtime's scene and
    // returns the loading window, which the composition root shows first.
    static Engine::GameObject& Build(Engine::Runtime& runtime);
};

} // namespace App
