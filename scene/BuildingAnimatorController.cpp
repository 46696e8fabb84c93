/*
 * Builds the state machine that animates a building view. Motions write the view object's scale,
 * its box or building sprite, or its tint, and transitions fire on triggers, a bool or the end of
 * a state. The motions capture nothing; they find their view through the animator they are handed.
 * Idle is the hub: the one-shot states can return to it when they end, and a set packed flag leads
 * on from there to Packed. Idle and Packed write scale, sprite and tint afresh, which clears what
 * the other states leave behind.
 */
#include "scene/BuildingAnimatorController.h"

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "field/ViewBuilding.h"

#include <cmath>
#include <string>

namespace Game::Scenes {

namespace {

using Views::ViewBuilding;

// Replaces the whole local scale rather than multiplying it, so a motion that skips this call
// leaves the last state's scale in place.
void Scale(Engine::Animator& animator, float x, float y) {
    animator.GetGameObject().GetTransform().SetLocalScale({x, y, 1.0f});
}

// A squash that settles: 1 at both ends, `amount` at most in between.
float Bounce(float t, float amount) {
    // With t at 0.5 and an amount of 0.25 the sine is 1 and the fade 0.5, giving 1.125. The fade
    // pulls the peak forward to about t = 0.35, where the swing reaches some 58% of the amount.
    return 1.0f + amount * std::sin(t * 3.14159265f) * (1.0f - t);
}

// The building's view, looked up once per motion call: the idle states'
// motions run every frame on every building, and each lookup casts its way
// through the object's components.
ViewBuilding* View(Engine::Animator& animator) {
    return animator.GetComponent<ViewBuilding>();
}

// Overwrites red, green and blue with one grey level and keeps alpha, so transparency survives but
// a colour tint does not. The shadow and the other pieces are left as they are.
void Shade(ViewBuilding* view, float shade) {
    if (view == nullptr) {
        return;
    }
    for (Engine::SpriteRenderer* renderer : {view->SpriteBuilding(), view->SpritePacking()}) {
        if (renderer != nullptr) {
            Engine::Color color = renderer->GetColor();
            color.r = color.g = color.b = shade;
            renderer->SetColor(color);
        }
    }
}

bool IsBox(const ViewBuilding* view) {
    return view != nullptr && !view->IsUnpacked();
}

// Swaps the two sprites' objects so that one shows while the other hides; a missing renderer is
// skipped and its partner is still switched.
void ShowPacking(ViewBuilding* view, bool packed) {
    if (view == nullptr) {
        return;
    }
    if (Engine::SpriteRenderer* packing = view->SpritePacking()) {
        packing->GetGameObject().SetActive(packed);
    }
    if (Engine::SpriteRenderer* building = view->SpriteBuilding()) {
        building->GetGameObject().SetActive(!packed);
    }
}

std::string S(std::string_view text) {
    return std::string(text);
}

} // namespace

std::shared_ptr<const Engine::AnimatorController> BuildingAnimatorController::Create() {
    auto controller = std::make_shared<Engine::AnimatorController>("ViewBuilding");
    controller->AddBool(S(ViewBuilding::IsPackedParameter), false);
    controller->AddBool(S(ViewBuilding::IsAppearParameter), false);
    for (std::string_view trigger :
         {ViewBuilding::AppearTrigger, ViewBuilding::UnpackTrigger, ViewBuilding::MergeTrigger,
          ViewBuilding::DragTrigger, ViewBuilding::DropTrigger, ViewBuilding::RevenueTrigger}) {
        controller->AddTrigger(S(trigger));
    }

    controller->AddState(
        {.Name = S(StateIdle), .Length = 1.0f, .Loop = true, .Motion = [](Engine::Animator& a, float) {
             ViewBuilding* view = View(a);
             Scale(a, 1.0f, 1.0f);
             ShowPacking(view, IsBox(view));
             Shade(view, 1.0f);
         }});
    controller->AddState(
        {.Name = S(StatePacked), .Length = 1.0f, .Loop = true, .Motion = [](Engine::Animator& a, float) {
             ViewBuilding* view = View(a);
             Scale(a, 1.0f, 1.0f);
             ShowPacking(view, true);
             Shade(view, 1.0f);
         }});
    controller->AddState(
        {.Name = S(StateAppear), .Length = AppearTime, .Motion = [](Engine::Animator& a, float t) {
             ViewBuilding* view = View(a);
             ShowPacking(view, IsBox(view));
             // Grows from 0.3 to full size. Halfway, grow is 0.65 and the width 0.65 * 1.05 =
             // 0.6825, a little wider than tall.
             const float grow = 0.3f + 0.7f * t;
             Scale(a, grow * Bounce(t, 0.1f), grow);
         }});
    controller->AddState(
        {.Name = S(StateUnpack), .Length = UnpackTime, .Motion = [](Engine::Animator& a, float t) {
             // Opened for good: idling must not fall back to the box.
             a.SetBool(ViewBuilding::IsPackedParameter, false);
             ShowPacking(View(a), t < 0.5f);
             // Width and height move against each other: at t = 0.5 they are 1.125 and 0.875, just
             // as the box gives way to the building.
             Scale(a, Bounce(t, 0.25f), 2.0f - Bounce(t, 0.25f));
         }});
    controller->AddState(
        {.Name = S(StateMerge), .Length = MergeTime, .Motion = [](Engine::Animator& a, float t) {
             Scale(a, Bounce(t, 0.3f), Bounce(t, 0.3f));
         }});
    controller->AddState({.Name = S(StateRevenue),
                          .Length = RevenueTime,
                          .Motion = [](Engine::Animator& a, float t) { Scale(a, 1.0f, Bounce(t, 0.08f)); }});
    controller->AddState(
        {.Name = S(StateDragged), .Length = 1.0f, .Loop = true, .Motion = [](Engine::Animator& a, float) {
             // Sets the tint alone, so scale and sprite stay as Idle or Packed left them.
             Shade(View(a), DimmedShade);
         }});
    controller->SetEntryState(StateIdle);

    const std::string any = S(Engine::AnimatorController::AnyState);
    // A box stays a box until it is opened.
    controller->AddTransition(
        {.From = S(StateIdle), .To = S(StatePacked), .Bools = {{S(ViewBuilding::IsPackedParameter), true}}});
    controller->AddTransition({.From = any,
                               .To = S(StateAppear),
                               .Trigger = S(ViewBuilding::AppearTrigger),
                               .CanTransitionToSelf = false});
    // Both exits wait for the end of Appear. A packed box that left by the one to Idle would still
    // reach Packed through Idle's own transition.
    controller->AddTransition({.From = S(StateAppear),
                               .To = S(StatePacked),
                               .Bools = {{S(ViewBuilding::IsPackedParameter), true}},
                               .HasExitTime = true});
    controller->AddTransition({.From = S(StateAppear), .To = S(StateIdle), .HasExitTime = true});
    controller->AddTransition({.From = any,
                               .To = S(StateUnpack),
                               .Trigger = S(ViewBuilding::UnpackTrigger),
                               .CanTransitionToSelf = false});
    controller->AddTransition({.From = S(StateUnpack), .To = S(StateIdle), .HasExitTime = true});
    // Merge and payout start from Idle alone, so a box in Packed bounces for neither.
    controller->AddTransition(
        {.From = S(StateIdle), .To = S(StateMerge), .Trigger = S(ViewBuilding::MergeTrigger)});
    controller->AddTransition({.From = S(StateMerge), .To = S(StateIdle), .HasExitTime = true});
    controller->AddTransition(
        {.From = S(StateIdle), .To = S(StateRevenue), .Trigger = S(ViewBuilding::RevenueTrigger)});
    controller->AddTransition({.From = S(StateRevenue), .To = S(StateIdle), .HasExitTime = true});
    controller->AddTransition(
        {.From = S(StateIdle), .To = S(StateDragged), .Trigger = S(ViewBuilding::DragTrigger)});
    controller->AddTransition(
        {.From = S(StatePacked), .To = S(StateDragged), .Trigger = S(ViewBuilding::DragTrigger)});
    // When the drag ends, a dimmed box also passes through Idle, where its packed flag sends it
    // back to Packed.
    controller->AddTransition(
        {.From = S(StateDragged), .To = S(StateIdle), .Trigger = S(ViewBuilding::DropTrigger)});
    return controller;
}

} // namespace Game::Scenes
