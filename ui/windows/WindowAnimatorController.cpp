/*
 * Builds the state machine that fades and scales a window in and out. The motion of each state
 * writes both the pose and the visibility bool through the same two helpers, so neither is left
 * over from the state before. The motions capture nothing and reach the window only through the
 * animator they are given, so the controller itself holds no window's data.
 */
#include "ui/windows/WindowAnimatorController.h"

#include "engine/Animator.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/Easings.h"

#include <string>

namespace Game::UI::Windows {

namespace {

// 0 is off screen, 1 in place.
void ApplyPose(Engine::Animator& animator, float shown) {
    Engine::GameObject& window = animator.GetGameObject();
    if (Engine::CanvasGroup* group = window.GetComponent<Engine::CanvasGroup>()) {
        group->SetAlpha(shown);
    }
    // The check keeps GetChild(0) from being asked for a child that is not there. The scale is
    // linear in shown: 0.5 gives 0.85 + 0.15 * 0.5 = 0.925.
    if (window.ChildCount() > 0) {
        const float scale = WindowAnimatorController::PanelHiddenScale +
                            (1.0f - WindowAnimatorController::PanelHiddenScale) * shown;
        window.GetChild(0).GetTransform().SetLocalScale({scale, scale, 1.0f});
    }
}

void SetVisible(Engine::Animator& animator, bool visible) {
    animator.SetBool(WindowAnimatorController::BoolIsVisible, visible);
}

// Fast at first, then settling: halfway through, at t = 0.5, the result is already 0.75.
float EaseOut(float t) {
    return Utils::Easings::EaseOutQuad(0.0f, 1.0f, t);
}

} // namespace

std::shared_ptr<const Engine::AnimatorController> WindowAnimatorController::Create(float showingTime,
                                                                                   float hiddingTime) {
    auto controller = std::make_shared<Engine::AnimatorController>("Window");
    controller->AddState({.Name = std::string(StateVisible),
                          .Length = 1.0f,
                          .Loop = true,
                          .Motion = [](Engine::Animator& a, float) {
                              // This motion can run while the trigger still waits for its
                              // transition, so pose and bool already take the values Hidden will
                              // give them.
                              const bool leaving = a.IsTriggerSet(TriggerSetHide);
                              ApplyPose(a, leaving ? 0.0f : 1.0f);
                              SetVisible(a, !leaving);
                          }});
    controller->AddState({.Name = std::string(StateHidden),
                          .Length = 1.0f,
                          .Loop = true,
                          .Motion = [](Engine::Animator& a, float) {
                              ApplyPose(a, 0.0f);
                              SetVisible(a, false);
                          }});
    controller->AddState({.Name = std::string(StateShowing),
                          .Length = showingTime,
                          .Motion = [](Engine::Animator& a, float t) {
                              ApplyPose(a, EaseOut(t));
                              SetVisible(a, true);
                          }});
    controller->AddState({.Name = std::string(StateHidding),
                          .Length = hiddingTime,
                          .Motion = [](Engine::Animator& a, float t) {
                              // The entrance curve turned over, so the window goes quickly at
                              // first: at t = 0.5 shown is 1 - 0.75 = 0.25.
                              ApplyPose(a, 1.0f - EaseOut(t));
                              SetVisible(a, false);
                          }});
    controller->SetEntryState(StateVisible);
    // Starts true to agree with the entry state, whose motion sets the same value.
    controller->AddBool(std::string(BoolIsVisible), true);
    controller->AddTransition({.From = std::string(Engine::AnimatorController::AnyState),
                               .To = std::string(StateHidden),
                               .Trigger = std::string(TriggerSetHide)});
    // Without the self-transition ban, a second trigger during the exit would restart it from the
    // full pose.
    controller->AddTransition({.From = std::string(Engine::AnimatorController::AnyState),
                               .To = std::string(StateHidding),
                               .Trigger = std::string(TriggerHide),
                               .CanTransitionToSelf = false});
    controller->AddTransition({.From = std::string(StateHidden),
                               .To = std::string(StateShowing),
                               .Trigger = std::string(TriggerShow)});
    // No trigger here: the end of the entrance itself leads on to the looping state that holds the
    // pose.
    controller->AddTransition(
        {.From = std::string(StateShowing), .To = std::string(StateVisible), .HasExitTime = true});
    controller->AddTransition(
        {.From = std::string(StateHidding), .To = std::string(StateHidden), .HasExitTime = true});
    return controller;
}

} // namespace Game::UI::Windows
