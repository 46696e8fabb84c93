#pragma once

#include "engine/Color.h"

namespace Engine {
class GameObject;
class Runtime;
} // namespace Engine

namespace Game::Scenes {

// The loading window "UILoad": a full-screen panel in front of everything
// with the game's name and a line saying it is starting. Built hidden; the
// composition root shows it first and hides it when the HUD comes up.
class LoadingScreen {
public:
    static constexpr int CanvasSortOrder = 100;
    // A calm dusk blue, far from black, so an empty frame is told apart.
    static constexpr Engine::Color Background{43.0f / 255.0f, 76.0f / 255.0f, 126.0f / 255.0f, 1.0f};
    // The game's name in warm gold.
    static constexpr Engine::Color NameColor{1.0f, 210.0f / 255.0f, 122.0f / 255.0f, 1.0f};

    static Engine::GameObject& Build(Engine::Runtime& runtime);
};

} // namespace Game::Scenes
