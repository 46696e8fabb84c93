/*
 * Builds the toast's animation graph in code: three states whose motions write an opacity to the
 * toast's canvas group, and the transitions between them. State and trigger names come from
 * UIMessage, so both sides use the same strings.
 */
#include "ui/MessageAnimatorController.h"

#include "engine/Animator.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "ui/UIMessage.h"

#include <algorithm>
#include <string>

namespace Game::UI {

namespace {

void SetAlpha(Engine::Animator& animator, float alpha) {
    if (Engine::CanvasGroup* group = animator.GetGameObject().GetComponent<Engine::CanvasGroup>()) {
        group->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
    }
}

// The share of "Show" spent fading in, and out.
constexpr float FadeShare = 0.1f;

} // namespace

std::shared_ptr<const Engine::AnimatorController> MessageAnimatorController::Create(float showTime,
                                                                                    float clickTime) {
    const std::string show(UIMessage::StateShow);
    const std::string click(UIMessage::StateClick);
    auto controller = std::make_shared<Engine::AnimatorController>("Message");
    controller->AddState({.Name = show, .Length = showTime, .Motion = [](Engine::Animator& a, float t) {
                              // Opacity follows the distance to the nearer end of the state,
                              // divided by FadeShare. At t = 0.05 or 0.95 it is 0.5; at t = 0.5 it
                              // is 5, which SetAlpha clamps to 1. With a showTime of 2 seconds
                              // each fade takes 0.2 seconds.
                              SetAlpha(a, std::min(t, 1.0f - t) / FadeShare);
                          }});
    controller->AddState({.Name = click, .Length = clickTime, .Motion = [](Engine::Animator& a, float t) {
                              SetAlpha(a, 1.0f - t);
                          }});
    controller->AddState(
        {.Name = "Hidden", .Length = 1.0f, .Loop = true, .Motion = [](Engine::Animator& a, float) {
             SetAlpha(a, 0.0f);
         }});
    controller->SetEntryState(show);
    controller->AddTransition({.From = show, .To = "Hidden", .HasExitTime = true});
    // With self-transitions off, a second click during the fade doesn't restart it.
    controller->AddTransition({.From = std::string(Engine::AnimatorController::AnyState),
                               .To = click,
                               .Trigger = std::string(UIMessage::Click),
                               .CanTransitionToSelf = false});
    controller->AddTransition({.From = click, .To = "Hidden", .HasExitTime = true});
    return controller;
}

} // namespace Game::UI
