/*
 * Instantiates the building template and drives its animator by the parameter names that the view
 * declares, to show that template, controller and view agree. Each test makes a view, sets bools
 * or triggers, runs frames until the transitions are over, and then reads the current state or
 * which parts are active. The flow table covers the usual paths through the states, with one
 * generated test for each row. The HUD's trash can is driven in the same way at the end.
 */
#include "scene/BuildingTemplate.h"

#include "SceneFixture.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "field/ViewBuilding.h"
#include "scene/BuildingAnimatorController.h"
#include "scene/TrashAnimatorController.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Game::Scenes::BuildingAnimatorController;
using Game::Scenes::TrashAnimatorController;
using Game::Views::ViewBuilding;

class BuildingTemplateTest : public ::testing::Test, protected SceneTesting::SceneFixture {
protected:
    ViewBuilding& Make() {
        // Each call puts a new object in the scene, so tests do not share a view's animator state.
        Engine::GameObject* object = resources.Instantiate(BuildingTemplate(), backend.GetScene());
        // An EXPECT, because the ASSERT macros return without a value and do not compile in a
        // function that returns one.
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<ViewBuilding>();
    }
    static std::string BuildingTemplate() { return std::string(Game::Scenes::BuildingTemplate::Name); }

    void Run(float seconds) {
        // Counts a sixtieth of a second for each step, so 0.3 comes to about 18 steps. The sum is
        // in floats, so the number can be one off; waits should leave some room.
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            backend.Step();
        }
    }
};

TEST_F(BuildingTemplateTest, IsRegisteredByTheViewsTypeNameWithEveryPart) {
    // Spelt out and not taken from the template's constant, so a change of the registered name
    // shows up here.
    ASSERT_TRUE(resources.Templates().Has("ViewBuilding"));
    ViewBuilding& view = Make();
    EXPECT_EQ(view.GetGameObject().Name(), "ViewBuilding");
    EXPECT_NE(view.SpriteBuilding(), nullptr);
    EXPECT_NE(view.SpriteShadow(), nullptr);
    EXPECT_NE(view.SpritePacking(), nullptr);
    EXPECT_NE(view.SpriteBuildingFrom(), nullptr);
    EXPECT_NE(view.SpriteBuildingTo(), nullptr);
    EXPECT_NE(view.SpriteTourists(), nullptr);
    EXPECT_NE(view.Revenue(), nullptr);
    EXPECT_NE(view.RevenueFx(), nullptr);
    EXPECT_NE(view.RevenueTouristsFx(), nullptr);
    EXPECT_NE(view.BoxOpenFxRenderer(), nullptr);
    // The pool switches the root's animator off and on.
    ASSERT_NE(view.GetAnimator(), nullptr);
    // The animator must sit on the root itself, not on a child.
    EXPECT_EQ(&view.GetAnimator()->GetGameObject(), &view.GetGameObject());
}

TEST_F(BuildingTemplateTest, TheControllerDeclaresEveryParameterTheViewUses) {
    const std::shared_ptr<const Engine::AnimatorController> controller = BuildingAnimatorController::Create();
    for (std::string_view name : {ViewBuilding::IsPackedParameter, ViewBuilding::IsAppearParameter}) {
        const int index = controller->FindParameter(name);
        // Parameters are looked up by name and a missing one gives a negative index, which must
        // not reach the array access below.
        ASSERT_GE(index, 0) << name;
        EXPECT_EQ(controller->Parameters()[static_cast<std::size_t>(index)].Type,
                  Engine::AnimatorParameterType::Bool);
    }
    // The type matters as much as the name: a bool keeps its value until it is set again, while a
    // trigger is used up by the transition it starts.
    for (std::string_view name :
         {ViewBuilding::AppearTrigger, ViewBuilding::UnpackTrigger, ViewBuilding::MergeTrigger,
          ViewBuilding::DragTrigger, ViewBuilding::DropTrigger, ViewBuilding::RevenueTrigger}) {
        const int index = controller->FindParameter(name);
        ASSERT_GE(index, 0) << name;
        EXPECT_EQ(controller->Parameters()[static_cast<std::size_t>(index)].Type,
                  Engine::AnimatorParameterType::Trigger);
    }
    // The view refers to this state by name too, so it must exist in the controller.
    EXPECT_GE(controller->FindState(ViewBuilding::UnpackState), 0);
}

// Each row: the bools set, the triggers pulled, the state it settles in.
struct Flow {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* Name;
    // Set once, before any trigger is pulled, and left unchanged for the whole flow.
    bool IsPacked;
    // Pulled in this order with 0.6 s between them; empty when the bool alone decides the state.
    std::vector<std::string_view> Triggers;
    // A view, not a copy, so it must point at text that outlives the table, such as the
    // controller's constants.
    std::string_view Settles;
};

// Joins the template fixture with the row, so the same body runs once for each flow.
class BuildingFlowTest : public BuildingTemplateTest, public ::testing::WithParamInterface<Flow> {};

TEST_P(BuildingFlowTest, SettlesWhereTheViewExpects) {
    ViewBuilding& view = Make();
    Engine::Animator& animator = *view.GetAnimator();
    backend.Step();
    animator.SetBool(ViewBuilding::IsPackedParameter, GetParam().IsPacked);
    for (std::string_view trigger : GetParam().Triggers) {
        animator.SetTrigger(trigger);
        // Each trigger gets time to play out before the next. "Undimmed" pulls drag, settles in
        // the dragged state, and then pulls drop from there.
        Run(0.6f);
    }
    // Rows without triggers depend on this run: "Box" has only its bool set and needs frames to
    // reach the packed state.
    Run(0.6f);
    EXPECT_EQ(animator.CurrentStateName(), GetParam().Settles);
}

INSTANTIATE_TEST_SUITE_P(
    States, BuildingFlowTest,
    ::testing::Values(
        Flow{"Building", false, {}, BuildingAnimatorController::StateIdle},
        Flow{"Box", true, {}, BuildingAnimatorController::StatePacked},
        Flow{"BoxAppears", true, {ViewBuilding::AppearTrigger}, BuildingAnimatorController::StatePacked},
        Flow{"BuildingAppears", false, {ViewBuilding::AppearTrigger}, BuildingAnimatorController::StateIdle},
        // Opened for good: it never falls back to the box.
        Flow{"BoxOpens", true, {ViewBuilding::UnpackTrigger}, BuildingAnimatorController::StateIdle},
        Flow{"Merged", false, {ViewBuilding::MergeTrigger}, BuildingAnimatorController::StateIdle},
        Flow{"PaysOut", false, {ViewBuilding::RevenueTrigger}, BuildingAnimatorController::StateIdle},
        Flow{"Dimmed", false, {ViewBuilding::DragTrigger}, BuildingAnimatorController::StateDragged},
        Flow{"BoxDimmed", true, {ViewBuilding::DragTrigger}, BuildingAnimatorController::StateDragged},
        Flow{"Undimmed",
             false,
             {ViewBuilding::DragTrigger, ViewBuilding::DropTrigger},
             BuildingAnimatorController::StateIdle}),
    [](const ::testing::TestParamInfo<Flow>& info) { return std::string(info.param.Name); });

TEST_F(BuildingTemplateTest, TheEndOfUnpackIsReportedOnceAndTheBoxGoes) {
    ViewBuilding& view = Make();
    Engine::Animator& animator = *view.GetAnimator();
    // Declared before the connection, so it is destroyed after it and the callback does not
    // outlive the list it writes to. The names are copied into strings because the callback
    // receives only a view.
    std::vector<std::string> ended;
    Engine::HookConnection listening =
        animator.OnStateEnded([&](std::string_view state) { ended.emplace_back(state); });
    animator.SetBool(ViewBuilding::IsPackedParameter, true);
    // Puts the view in the box first; without this the unpack trigger would be pulled from another
    // state.
    Run(0.2f);
    ASSERT_EQ(animator.CurrentStateName(), BuildingAnimatorController::StatePacked);
    EXPECT_TRUE(view.SpritePacking()->GetGameObject().ActiveSelf());
    animator.SetTrigger(ViewBuilding::UnpackTrigger);
    Run(1.0f);
    // Other states may end during the run as well, so only this name is counted. Zero would mean
    // that the end went unreported, two that the state was played again.
    EXPECT_EQ(std::count(ended.begin(), ended.end(), std::string(ViewBuilding::UnpackState)), 1);
    EXPECT_FALSE(view.SpritePacking()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(view.SpriteBuilding()->GetGameObject().ActiveSelf());
}

TEST_F(BuildingTemplateTest, TheTrashCanOpensAndCloses) {
    Engine::Animator& can = *content.Hud.TrashAnimator;
    // The HUD is built hidden; the can animates once the HUD is on screen.
    content.Hud.Root->SetActive(true);
    backend.Step();
    EXPECT_EQ(can.CurrentStateName(), TrashAnimatorController::StateClosed);
    can.SetTrigger(TrashAnimatorController::TriggerOpen);
    // 0.3 s is enough for the lid to finish in either direction, so the state read next is the
    // resting one.
    Run(0.3f);
    EXPECT_EQ(can.CurrentStateName(), TrashAnimatorController::StateOpened);
    can.SetTrigger(TrashAnimatorController::TriggerClose);
    Run(0.3f);
    EXPECT_EQ(can.CurrentStateName(), TrashAnimatorController::StateClosed);
}

} // namespace
