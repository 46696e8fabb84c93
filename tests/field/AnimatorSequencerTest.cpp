// The animator sequencer on a driven clock: when each step starts, the
// provider's order and offsets, the speed, the defaults and the ends.
#include "field/animation/AnimatorSequencer.h"

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "field/animation/AnimatorSequencerItem.h"
#include "field/animation/AnimatorSequencerItemProvider.h"
#include "framework/scene/RuntimeBinding.h"
#include "framework/scene/SceneJob.h"
#include "support/LogCapture.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Game::Animation::AnimatorSequencer;
using Game::Animation::AnimatorSequencerItem;
using Game::Animation::AnimatorSequencerItemProvider;
using Game::Animation::AnimatorSequencerState;
using Game::Animation::AnimatorSequencerStep;

// Piece creates an animator, Item gives the sequencer a step for it, and Run plays a sequence
// while noting when each animator starts. The members are initialised in the order they are
// declared: the scene and binding come from the backend, and the window from the scene, so the
// backend has to stay first.
class AnimatorSequencerTest : public ::testing::Test {
protected:
    // A power of two, so the sequencer's sums of frames are exact.
    static constexpr float Frame = 0.0625f;

    Engine::HeadlessBackend backend;
    Engine::Scene& scene = backend.GetScene();
    Game::Utils::RuntimeBinding binding{backend.GetRuntime()};
    Engine::GameObject& window = scene.CreateGameObject("Window");
    AnimatorSequencer& sequencer = window.AddComponent<AnimatorSequencer>();
    std::shared_ptr<Engine::AnimatorController> withDefault = Controller(true);
    std::shared_ptr<Engine::AnimatorController> withoutDefault = Controller(false);
    // Each animator's name, with the time its state was last started.
    std::map<std::string, float> started;
    // The time at which the frame being stepped began, counted from the start of the sequence. Run
    // adds to it and does not reset it, so a test that plays twice sets it back itself.
    float now = 0.0f;
    std::vector<Engine::Animator*> animators;

    // Builds a controller that differs only in having a "Default" state or not. "Idle" is the
    // state animators begin in, which Run relies on to see them start. The played states last 10
    // seconds, far longer than the sequences here, so an animator is still in its state when a
    // test looks.
    static std::shared_ptr<Engine::AnimatorController> Controller(bool hasDefault) {
        auto controller = std::make_shared<Engine::AnimatorController>("Piece");
        controller->AddState({.Name = "Idle", .Length = 1.0f, .Loop = true});
        if (hasDefault) {
            controller->AddState({.Name = "Default", .Length = 1.0f, .Loop = true});
        }
        for (const char* state : {"Play", "Show", "Hide"}) {
            controller->AddState({.Name = state, .Length = 10.0f});
        }
        return controller;
    }

    Engine::Animator& Piece(const std::string& name, Engine::GameObject* parent = nullptr, float y = 0.0f,
                            bool hasDefault = true) {
        Engine::GameObject& object = scene.CreateGameObject(name, parent);
        // The height is what the provider sorts by; tests without a provider leave it at 0.
        object.GetTransform().SetLocalPosition({0.0f, y, 0.0f});
        animators.push_back(
            &object.AddComponent<Engine::Animator>(hasDefault ? withDefault : withoutDefault));
        return *animators.back();
    }

    void Item(Engine::Animator& animator, int group, float offset,
              AnimatorSequencerState state = AnimatorSequencerState::Play) {
        // Items are added to the sequencer's own object, and the order of the calls is the order
        // of the steps within a group.
        window.AddComponent<AnimatorSequencerItem>(
            AnimatorSequencerStep{group, offset, Engine::Scene::HandleOf(animator), state});
    }

    // Runs the sequence to its end, noting when each animator left "Idle".
    int Run(const Game::Utils::Job::JobSetPtr& sequence, int limit = 200) {
        Game::Utils::Job::RunAsync(sequence);
        int frames = 0;
        // The limit keeps a sequence that never ends from hanging the test: 200 frames are 12.5
        // seconds, and a caller comparing the count would see 200.
        while (!sequence->IsDone() && frames < limit) {
            backend.Step(Frame);
            ++frames;
            for (const Engine::Animator* animator : animators) {
                const std::string& name = animator->GetGameObject().Name();
                // Only the first departure from "Idle" is kept; without the second check every
                // later frame would overwrite the time.
                if (!animator->IsInState("Idle") && !started.contains(name)) {
                    started[name] = now;
                }
            }
            // Advanced after the check, so a start is stamped with the time its frame began and
            // the first frame counts as 0.
            now += Frame;
        }
        return frames;
    }
};

TEST_F(AnimatorSequencerTest, StepsOfAGroupStartInListOrderAndGroupsRunSideBySide) {
    Engine::Animator& first = Piece("First");
    Engine::Animator& second = Piece("Second");
    Engine::Animator& other = Piece("Other");
    Item(first, 0, 0.5f);
    Item(second, 0, 0.25f, AnimatorSequencerState::Show);
    Item(other, 1, 0.25f, AnimatorSequencerState::Hide);
    Run(sequencer.Play());
    EXPECT_FLOAT_EQ(started["First"], 0.5f);
    // Offsets count from the start of the sequence and are not added up, which would give 0.75.
    // Its own 0.25 has passed by the time the step before it starts, so it follows in the same
    // frame.
    EXPECT_FLOAT_EQ(started["Second"], 0.5f) << "it waits for the step before it";
    EXPECT_FLOAT_EQ(started["Other"], 0.25f);
    EXPECT_TRUE(second.IsInState("Show"));
    EXPECT_TRUE(other.IsInState("Hide"));
    // The largest offset over both groups, not the sum of a group's offsets.
    EXPECT_FLOAT_EQ(sequencer.Duration(), 0.5f);
}

TEST_F(AnimatorSequencerTest, TheSequenceEndsTheFrameAfterItsTimePassesTheLastOffsetAndFasterAtSpeedTwo) {
    Item(Piece("Only"), 0, 0.5f);
    // Frames start at 0, 1/16 ... 0.5; the one starting past 0.5 ends the
    // sequencer, and the sequence sees it a frame later.
    EXPECT_EQ(Run(sequencer.Play()), 11);
    EXPECT_FLOAT_EQ(started["Only"], 0.5f);

    // Run skips names it already holds, so the old times must go before a second run can record
    // new ones.
    started.clear();
    now = 0.0f;
    // Back to its entry state, to see it start again.
    animators.front()->SetEnabled(false);
    animators.front()->SetEnabled(true);
    sequencer.SetSpeed(2.0f);
    // At double speed the step is due at 0.25, in the fifth frame. The sixth ends the sequencer
    // and the seventh sees it, against the ninth, tenth and eleventh before.
    EXPECT_EQ(Run(sequencer.Play()), 7);
    EXPECT_FLOAT_EQ(started["Only"], 0.25f) << "every offset in half the time";
}

TEST_F(AnimatorSequencerTest, TheProviderSpacesTheRootsChildrenInTheirOrder) {
    Engine::GameObject& root = scene.CreateGameObject("Root");
    Piece("Low", &root, -2.0f);
    Piece("High", &root, 3.0f);
    // A child without an animator gets no step and leaves no gap in the offsets.
    scene.CreateGameObject("NoAnimator", &root);
    Piece("Middle", &root, 1.0f);
    Piece("Top", &root, 4.0f);
    AnimatorSequencerItemProvider& provider = window.AddComponent<AnimatorSequencerItemProvider>();
    provider.SetRoot(&root);
    provider.Offset = 0.1f;
    provider.Step = 0.05f;

    const auto names = [&](const std::vector<AnimatorSequencerStep>& steps) {
        std::vector<std::string> result;
        for (const AnimatorSequencerStep& step : steps) {
            result.push_back(scene.Resolve(step.Animator)->GetGameObject().Name());
        }
        return result;
    };
    const std::vector<AnimatorSequencerStep>& down = provider.GetModels();
    EXPECT_EQ(names(down), (std::vector<std::string>{"Top", "High", "Middle", "Low"}));
    ASSERT_EQ(down.size(), 4u);
    // The first step already waits Offset plus one Step: 0.1 + 0.05 = 0.15, then 0.05 more for
    // each one after it.
    const float offsets[] = {0.15f, 0.2f, 0.25f, 0.3f};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(down[k].Offset, offsets[k], 1e-6f);
    }
    provider.Order = AnimatorSequencerItemProvider::Orders::Up;
    EXPECT_EQ(names(provider.GetModels()), (std::vector<std::string>{"Low", "Middle", "High", "Top"}));

    // Each place from the first swapped with a drawn one: 3, 0, 0, 1 over
    // Low, Middle, High, Top.
    provider.SetRandom(std::make_shared<Testing::ScriptedRandom>(std::initializer_list<int>{3, 0, 0, 1}));
    provider.Order = AnimatorSequencerItemProvider::Orders::Random;
    // The swaps in turn: Top Middle High Low, then Middle Top High Low, then High Top Middle Low,
    // and last High Low Middle Top.
    EXPECT_EQ(names(provider.GetModels()), (std::vector<std::string>{"High", "Low", "Middle", "Top"}));

    provider.Order = AnimatorSequencerItemProvider::Orders::Down;
    // No items were added in this test, so the four steps that play come from the provider.
    sequencer.SetProvider(&provider);
    Run(sequencer.Play());
    EXPECT_EQ(sequencer.Steps().size(), 4u);
    EXPECT_EQ(started.size(), 4u);
}

TEST_F(AnimatorSequencerTest, DefaultPutsEveryAnimatorInItsDefaultOrSwitchesItOff) {
    Engine::Animator& shaped = Piece("Shaped");
    // Its controller has no "Default" state, so Default has nothing to put it in and switches it
    // off instead.
    Engine::Animator& plain = Piece("Plain", nullptr, 0.0f, false);
    Item(shaped, 0, 0.1f);
    Item(plain, 0, 0.2f);
    sequencer.Default();
    EXPECT_TRUE(shaped.Enabled());
    EXPECT_TRUE(shaped.IsInState("Default"));
    EXPECT_FALSE(plain.Enabled());

    Run(sequencer.Play());
    EXPECT_TRUE(plain.Enabled()) << "a step switches its animator back on";
    EXPECT_TRUE(plain.IsInState("Play"));
}

TEST_F(AnimatorSequencerTest, NoStepsEndAtOnceABadSpeedIsLoggedAndPlayingAgainStartsOver) {
    EXPECT_EQ(Run(sequencer.Play()), 2) << "the sequencer ends in its first frame";

    // Starts capturing before the bad speed is set, so its message is caught. The speed stays at
    // 1.
    Testing::LogCapture log;
    sequencer.SetSpeed(0.0f);
    EXPECT_FLOAT_EQ(sequencer.Speed(), 1.0f);
    EXPECT_TRUE(log.Contains("[AnimatorSequencer] A speed of 0"));

    Item(Piece("Late"), 0, 0.5f);
    const Game::Utils::Job::JobSetPtr first = sequencer.Play();
    Game::Utils::Job::RunAsync(first);
    // Leaves the first sequence short of its 0.5 offset, so it is still under way when the next
    // Play comes.
    backend.Advance(0.25, 16);
    // The empty run above moved the clock on by two frames. In the run below, keeping the quarter
    // second already played, or counting time twice, would each give 7 frames instead of 11.
    now = 0.0f;
    // Played again: the older sequence ends, the new one counts from 0, and
    // time does not run twice as fast.
    EXPECT_EQ(Run(sequencer.Play()), 11);
    // Whoever waits on the replaced sequence is released and not left waiting for good.
    EXPECT_TRUE(first->IsDone());
    EXPECT_FLOAT_EQ(started["Late"], 0.5f);
}

} // namespace
