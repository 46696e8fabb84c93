#include "scene/HudShipFrame.h"

#include "SceneFixture.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "scene/ShipAnimatorController.h"
#include "services/ShipReminder.h"
#include "ui/UIHud.h"

#include <gtest/gtest.h>

namespace {

using Game::Scenes::ShipAnimatorController;
using Controls = Game::UI::HudShipControls;

// The HUD brought up by hand, as the window manager would, so its animators run.
class HudShipFrameTest : public ::testing::Test, protected SceneTesting::SceneFixture {
protected:
    HudShipFrameTest() { content.Hud.Root->SetActive(true); }

    Engine::GameObject& Picture() const {
        Engine::GameObject& button = content.Hud.Ship->GetGameObject();
        for (int i = 0; i < button.ChildCount(); ++i) {
            if (button.GetChild(i).Name() == "ShipPicture") {
                return button.GetChild(i);
            }
        }
        throw std::logic_error("no ship picture on the ship button");
    }
    float Offset() const { return Picture().GetRectTransform()->AnchoredPosition().x; }
    float Alpha() const { return Picture().GetChild(0).GetComponent<Engine::Image>()->GetColor().a; }
    void Wait(double seconds) { backend.Advance(seconds); }
};

TEST_F(HudShipFrameTest, TheShipSailsOffOnDepartAndComesBackOnArrive) {
    Engine::Animator& ship = *Picture().GetComponent<Engine::Animator>();
    Wait(0.1);
    EXPECT_FLOAT_EQ(Offset(), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);

    ship.SetTrigger(Controls::TriggerDepart);
    Wait(ShipAnimatorController::DepartTime + 0.2);
    EXPECT_TRUE(ship.IsInState(ShipAnimatorController::StateAway));
    EXPECT_FLOAT_EQ(Offset(), ShipAnimatorController::SailDistance);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);

    // As the controls bring it in: hidden in the dock until they show it.
    ship.SetBool(Controls::BoolIsVisible, false);
    ship.SetTrigger(Controls::TriggerArrive);
    Wait(ShipAnimatorController::ArriveTime + 0.2);
    EXPECT_TRUE(ship.IsInState(ShipAnimatorController::StateDocked));
    EXPECT_FLOAT_EQ(Offset(), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    ship.SetBool(Controls::BoolIsVisible, true);
    Wait(0.1);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(HudShipFrameTest, TheReminderPlaysItsBurstOnTheButtonAndEndsIt) {
    auto& reminder = *content.Hud.Ship->GetGameObject().GetComponent<Game::Services::ShipReminder>();
    // As the controls do: paused on the new state, resumed in the empty dock.
    reminder.SetPaused(true);
    reminder.SetPaused(false);
    // The first burst after 3 s; five pulses, each one entered and left.
    Wait(Game::Services::ShipReminder::DelayBeforeStart + 0.1);
    EXPECT_EQ(reminder.BurstCount(), 1);
    EXPECT_TRUE(reminder.IsBurstPlaying());
    Wait(Game::Services::ShipReminder::PlaysPerBurst * (ShipAnimatorController::RemindTime + 0.1));
    EXPECT_FALSE(reminder.IsBurstPlaying());
    EXPECT_FLOAT_EQ(content.Hud.Ship->GetGameObject().GetTransform().LocalScale().x, 1.0f);
}

} // namespace
