/*
 * Drives a ShipReminder frame by frame on a headless scene and checks when its bursts start, how
 * often the animator plays and what stops them. Each test calls Build first, which makes the
 * button, the animator and the reminder; Resume then lets the wait begin, and Run steps the
 * frames. Run detects a burst by a change of BurstCount, while the animator's state callback
 * records the plays, so the two lists come from separate sources and share only the clock in
 * `time`.
 */
#include "services/ShipReminder.h"

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "framework/scene/RuntimeBinding.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using Game::Services::ShipReminder;

constexpr float Frame = 0.1f;

// The ship button with a reminder on it. Its animator plays "Remind" for
// half a second after the trigger, unless `playsRemind` is false: then the
// trigger is never taken.
class ShipReminderTest : public ::testing::Test {
protected:
    Engine::HeadlessBackend backend;
    Game::Utils::RuntimeBinding binding{backend.GetRuntime()};
    Engine::Animator* animator = nullptr;
    ShipReminder* reminder = nullptr;
    // Seconds since the start at which "Remind" was entered, and at which
    // each burst started.
    std::vector<double> plays;
    std::vector<double> bursts;
    double time = 0.0;

    void Build(bool playsRemind = true) {
        auto controller = std::make_shared<Engine::AnimatorController>("ShipButton");
        controller->AddState({"Idle", 0.0f, true});
        controller->AddState({"Remind", 0.5f, false, [this](Engine::Animator&, float t) {
                                  if (t == 0.0f) {
                                      plays.push_back(time);
                                  }
                              }});
        controller->AddTrigger("Remind");
        controller->AddBool("Depart");
        if (playsRemind) {
            controller->AddTransition({"Idle", "Remind", "Remind"});
            controller->AddTransition({"Remind", "Idle"});
        }
        Engine::GameObject& button = backend.GetScene().CreateGameObject("ButtonShip");
        animator = &button.AddComponent<Engine::Animator>(controller);
        reminder = &button.AddComponent<ShipReminder>();
        reminder->Animator = Engine::Scene::HandleOf(*animator);
    }

    // What the HUD does when the ship docks empty: every new state pauses
    // the reminder, and this one resumes it.
    void Resume() {
        reminder->SetPaused(true);
        reminder->SetPaused(false);
    }

    void Run(double seconds) {
        // The half makes the cast round to the nearest frame: 0.1f is slightly above 0.1, so 10
        // seconds come out a hair under 100 frames, which a bare cast would cut to 99.
        const int frames = static_cast<int>(seconds / Frame + 0.5);
        for (int i = 0; i < frames; ++i) {
            const int before = reminder->BurstCount();
            // The clock moves before the step, so a play recorded inside Step and a burst noted
            // after it in the same frame get the same time.
            time += Frame;
            backend.Step(Frame);
            if (reminder->BurstCount() != before) {
                bursts.push_back(time);
            }
        }
    }
};

TEST_F(ShipReminderTest, AnIdleShipIsRemindedThreeSecondsAfterTheResumeAndEveryFifteenAfter) {
    Build();
    Run(10);
    EXPECT_TRUE(bursts.empty()) << "paused at creation";
    Resume();
    // Times count from the resume. Bursts fall at 3, 18 and 33, and the next would come at 48,
    // past the 40 seconds run.
    time = 0.0;
    Run(40);
    ASSERT_EQ(bursts.size(), 3u);
    EXPECT_NEAR(bursts[0], 3.0, 0.15);
    EXPECT_NEAR(bursts[1], 18.0, 0.15);
    EXPECT_NEAR(bursts[2], 33.0, 0.15);
    // Five plays a burst.
    EXPECT_EQ(plays.size(), 15u);
    EXPECT_LT(plays[4], 18.0);
}

TEST_F(ShipReminderTest, APauseStartsTheWaitAgainFromThreeSeconds) {
    Build();
    Resume();
    Run(2);
    reminder->SetPaused(true);
    Run(5);
    EXPECT_TRUE(bursts.empty());
    reminder->SetPaused(false);
    time = 0.0;
    Run(4);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_NEAR(bursts[0], 3.0, 0.15);
}

TEST_F(ShipReminderTest, DepartingStopsABurstBeforeItsNextPlay) {
    Build();
    Resume();
    Run(3.3);
    ASSERT_EQ(plays.size(), 1u);
    // No transition of the controller uses Depart, so the animator itself would go on; the
    // reminder has to notice it.
    animator->SetBool("Depart", true);
    Run(5);
    EXPECT_EQ(plays.size(), 1u);
    EXPECT_FALSE(reminder->IsBurstPlaying());
}

TEST_F(ShipReminderTest, ABurstWaitingForAnAnimatorThatNeverPlaysIsNotJoinedByAnother) {
    Build(false);
    Resume();
    // Forty seconds pass the marks at 18 and 33 where further bursts would start, but the first is
    // still waiting, so the count stays at 1.
    Run(40);
    EXPECT_EQ(reminder->BurstCount(), 1);
    EXPECT_TRUE(reminder->IsBurstPlaying());
    EXPECT_TRUE(plays.empty());
}

} // namespace
