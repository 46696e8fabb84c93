#pragma once

#include <memory>
#include <string_view>

namespace Engine {
class AnimatorController;
}

namespace Game::Scenes {

// The HUD trash can: its lid ("Lid", the button's first child) lifts on
// "Open" while a building is dragged over it and drops back on "Close".
class TrashAnimatorController {
public:
    static constexpr std::string_view TriggerOpen = "Open";
    static constexpr std::string_view TriggerClose = "Close";
    static constexpr std::string_view StateClosed = "Closed";
    static constexpr std::string_view StateOpened = "Opened";
    static constexpr float MoveTime = 0.15f;
    // How far the lid lifts, in reference pixels.
    static constexpr float LidLift = 28.0f;

    static std::shared_ptr<const Engine::AnimatorController> Create();
};

} // namespace Game::Scenes
