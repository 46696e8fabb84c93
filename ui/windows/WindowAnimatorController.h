#pragma once

#include "engine/AnimatorController.h"

#include <memory>
#include <string_view>

namespace Game::UI::Windows {

// The animator controller every window shares, and the names WindowAnimated
// drives it by (spelled as the animations were always named, "Hidding"
// included).
//
// States:
//   "Visible"  the entry state and the resting pose on screen. Sight plays
//              nothing, and an animator starts over at its entry state
//              whenever its object is activated, so a sighted window must come
//              up already in place.
//   "Hidden"   the pose off screen.
//   "Showing"  the entrance, Hidden to Visible.
//   "Hidding"  the exit, Visible to Hidden.
// Transitions: "SetHide" from any state to Hidden; "Show" from Hidden to
// Showing; "Hide" from any state to Hidding; Showing and Hidding go on by
// themselves when they end. Show sets "SetHide" and "Show" in one call: the
// animator takes one transition a frame, so the window passes through Hidden
// first and always enters from off screen.
//
// The pose: a CanvasGroup on the window's object fades (alpha 0 off screen)
// and the object's first child, the panel, scales from PanelHiddenScale to 1.
// Either may be missing. While "SetHide" waits, Visible already holds the
// hidden pose, so the frame an activated window needs to pick up its
// triggers never flashes the full window.
//
// The bool "IsVisible" follows the pose: true from the start of Showing until
// the start of Hidding, and in Visible, false otherwise.
class WindowAnimatorController {
public:
    static constexpr std::string_view StateVisible = "Visible";
    static constexpr std::string_view StateHidden = "Hidden";
    static constexpr std::string_view StateShowing = "Showing";
    static constexpr std::string_view StateHidding = "Hidding";
    static constexpr std::string_view TriggerSetHide = "SetHide";
    static constexpr std::string_view TriggerShow = "Show";
    static constexpr std::string_view TriggerHide = "Hide";
    static constexpr std::string_view BoolIsVisible = "IsVisible";
    static constexpr float PanelHiddenScale = 0.85f;

    // Seconds of the entrance and of the exit.
    static std::shared_ptr<const Engine::AnimatorController> Create(float showingTime = 0.25f,
                                                                    float hiddingTime = 0.2f);

    WindowAnimatorController() = delete;
};

} // namespace Game::UI::Windows
