/*
 * Builds two state machines in which each state's motion is a function: it works out the pose from
 * the state's progress, 0 to 1, and writes it straight to the animator's object. The ship's states
 * pose it through PoseShip, the button's through Pulse. Trigger and bool names come from the HUD
 * controls and the ship reminder, so both sides meet on the same constants.
 */
#include "scene/ShipAnimatorController.h"

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "services/ShipReminder.h"
#include "ui/HudShipControls.h"

#include <cmath>
#include <numbers>
#include <string>

namespace Game::Scenes {

namespace {

using Controls = UI::HudShipControls;

// `offset` along the water from the docked place; `alpha` of the ship's image.
void PoseShip(Engine::Animator& animator, float offset, float alpha) {
    Engine::GameObject& holder = animator.GetGameObject();
    if (Engine::RectTransform* rect = holder.GetRectTransform()) {
        rect->SetAnchoredPosition({offset, ShipAnimatorController::PictureLift});
    }
    if (holder.ChildCount() == 0) {
        return;
    }
    if (Engine::Image* image = holder.GetChild(0).GetComponent<Engine::Image>()) {
        // The colour is read back first so that only its alpha changes and the image keeps its
        // tint.
        Engine::Color color = image->GetColor();
        color.a = alpha;
        image->SetColor(color);
    }
}

// One swell of the button over `t` from 0 to 1.
void Pulse(Engine::Animator& animator, float t) {
    // Half a sine wave: the scale is 1 at t 0, 1.12 at t 0.5 and 1 again at t 1, so the return to
    // Idle makes no jump.
    const float scale = 1.0f + 0.12f * std::sin(t * std::numbers::pi_v<float>);
    animator.GetGameObject().GetTransform().SetLocalScale({scale, scale, 1.0f});
}

// Docked asks this each time it poses the ship, so a change of the bool shows without a
// transition. The other ship states set their own alpha and ignore it.
float Visible(const Engine::Animator& animator) {
    return animator.GetBool(Controls::BoolIsVisible) ? 1.0f : 0.0f;
}

} // namespace

std::shared_ptr<const Engine::AnimatorController> ShipAnimatorController::CreateShip() {
    auto controller = std::make_shared<Engine::AnimatorController>("ShipButton");
    controller->AddTrigger(std::string(Controls::TriggerDepart));
    controller->AddTrigger(std::string(Controls::TriggerArrive));
    controller->AddBool(std::string(Controls::BoolIsVisible), true);
    controller->AddState({.Name = std::string(StateDocked),
                          .Length = 1.0f,
                          .Loop = true,
                          .Motion = [](Engine::Animator& a, float) { PoseShip(a, 0.0f, Visible(a)); }});
    controller->AddState(
        {.Name = std::string(StateDeparting),
         .Length = DepartTime,
         .Motion = [](Engine::Animator& a, float t) { PoseShip(a, t * SailDistance, 1.0f - t); }});
    // The ship waits 260 to the right, fully clear, and Arriving starts at -260, also clear, so
    // the jump from one side to the other is not seen.
    controller->AddState({.Name = std::string(StateAway),
                          .Length = 1.0f,
                          .Loop = true,
                          .Motion = [](Engine::Animator& a, float) { PoseShip(a, SailDistance, 0.0f); }});
    // At t 0.25 the offset is -0.75 * 260 = -195 and the alpha 0.25. The bool is not read on the
    // way in, so it has to be true by the end, or Docked hides the ship again.
    controller->AddState(
        {.Name = std::string(StateArriving),
         .Length = ArriveTime,
         .Motion = [](Engine::Animator& a, float t) { PoseShip(a, (t - 1.0f) * SailDistance, t); }});
    controller->SetEntryState(StateDocked);
    controller->AddTransition({.From = std::string(StateDocked),
                               .To = std::string(StateDeparting),
                               .Trigger = std::string(Controls::TriggerDepart)});
    controller->AddTransition({.From = std::string(StateDeparting), .To = std::string(StateAway)});
    // Taken from any state, because the ship can come in from Docked, where it may be hidden, as
    // well as from Away. A second trigger while it is arriving does not start the sail over.
    controller->AddTransition({.From = std::string(Engine::AnimatorController::AnyState),
                               .To = std::string(StateArriving),
                               .Trigger = std::string(Controls::TriggerArrive),
                               .CanTransitionToSelf = false});
    controller->AddTransition({.From = std::string(StateArriving), .To = std::string(StateDocked)});
    return controller;
}

std::shared_ptr<const Engine::AnimatorController> ShipAnimatorController::CreateReminder() {
    auto controller = std::make_shared<Engine::AnimatorController>("ShipReminder");
    controller->AddTrigger(std::string(Services::ShipReminder::RemindName));
    // No state or transition of this controller uses the bool; it is declared so that it can be
    // set and read on the button's animator.
    controller->AddBool(std::string(Controls::BoolDepart), false);
    controller->AddState({.Name = std::string(StateIdle),
                          .Length = 1.0f,
                          .Loop = true,
                          .Motion = [](Engine::Animator& a, float) { Pulse(a, 0.0f); }});
    controller->AddState({.Name = std::string(StateRemind),
                          .Length = RemindTime,
                          .Motion = [](Engine::Animator& a, float t) { Pulse(a, t); }});
    controller->SetEntryState(StateIdle);
    controller->AddTransition({.From = std::string(StateIdle),
                               .To = std::string(StateRemind),
                               .Trigger = std::string(Services::ShipReminder::RemindName)});
    controller->AddTransition({.From = std::string(StateRemind), .To = std::string(StateIdle)});
    return controller;
}

} // namespace Game::Scenes
