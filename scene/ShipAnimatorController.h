#pragma once

#include <memory>
#include <string_view>

namespace Engine {
class AnimatorController;
}

namespace Game::Scenes {

// The HUD's ship button has two animators. The ship's picture (a holder over
// the button, the ship's image its first child) sails off to the right on
// "Depart", stays away, and sails in from the left on "Arrive"; "IsVisible"
// false hides it while it waits to come in. The button itself pulses on
// "Remind" for the ship reminder, which reads the bool "Depart" the HUD sets
// while the ship leaves. Two animators, because a trigger and a bool cannot
// share the name "Depart" on one.
class ShipAnimatorController {
public:
    static constexpr std::string_view StateDocked = "Docked";
    static constexpr std::string_view StateDeparting = "Departing";
    static constexpr std::string_view StateAway = "Away";
    static constexpr std::string_view StateArriving = "Arriving";
    static constexpr std::string_view StateIdle = "Idle";
    static constexpr std::string_view StateRemind = "Remind";
    static constexpr float DepartTime = 1.5f;
    static constexpr float ArriveTime = 1.0f;
    static constexpr float RemindTime = 0.5f;
    // How far the picture sails, in reference pixels.
    static constexpr float SailDistance = 260.0f;
    // The picture's height over the button's top, where it rides.
    static constexpr float PictureLift = 10.0f;

    // The ship's picture: triggers "Depart" and "Arrive", bool "IsVisible".
    static std::shared_ptr<const Engine::AnimatorController> CreateShip();
    // The button's pulse: trigger "Remind", bool "Depart".
    static std::shared_ptr<const Engine::AnimatorController> CreateReminder();

    ShipAnimatorController() = delete;
};

} // namespace Game::Scenes
