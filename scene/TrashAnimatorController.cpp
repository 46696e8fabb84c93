/*
 * Creates the two-state animator that moves the trash can's lid. Triggers switch between the
 * states, and each state's motion calls PoseLid, which sets the lid's height directly from an
 * amount between 0 and 1.
 */
#include "scene/TrashAnimatorController.h"

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

#include <string>

namespace Game::Scenes {

namespace {

// 0 closed, 1 open.
void PoseLid(Engine::Animator& animator, float open) {
    Engine::GameObject& can = animator.GetGameObject();
    // Without children there is no lid to move, and GetChild(0) would have nothing to return.
    if (can.ChildCount() == 0) {
        return;
    }
    if (Engine::RectTransform* lid = can.GetChild(0).GetRectTransform()) {
        // Keeps x and overwrites y instead of adding to it: 0.5 gives 14 and 1 gives 28. The lid's
        // closed position is therefore y = 0.
        const Engine::Vector2 at = lid->AnchoredPosition();
        lid->SetAnchoredPosition({at.x, open * TrashAnimatorController::LidLift});
    }
}

} // namespace

std::shared_ptr<const Engine::AnimatorController> TrashAnimatorController::Create() {
    auto controller = std::make_shared<Engine::AnimatorController>("TrashButton");
    controller->AddTrigger(std::string(TriggerOpen));
    controller->AddTrigger(std::string(TriggerClose));
    // Ignores its time and holds the lid at 0, so only the opening has a gradual motion.
    controller->AddState({.Name = std::string(StateClosed),
                          .Length = 1.0f,
                          .Loop = true,
                          .Motion = [](Engine::Animator& a, float) { PoseLid(a, 0.0f); }});
    controller->AddState(
        {.Name = std::string(StateOpened), .Length = MoveTime, .Motion = [](Engine::Animator& a, float t) {
             // Lifts, then stays up until "Close".
             PoseLid(a, t);
         }});
    controller->SetEntryState(StateClosed);
    controller->AddTransition({.From = std::string(StateClosed),
                               .To = std::string(StateOpened),
                               .Trigger = std::string(TriggerOpen)});
    controller->AddTransition({.From = std::string(StateOpened),
                               .To = std::string(StateClosed),
                               .Trigger = std::string(TriggerClose)});
    return controller;
}

} // namespace Game::Scenes
