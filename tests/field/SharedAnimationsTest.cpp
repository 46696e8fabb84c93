// The animations other screens build on: the secretary's typewriter, the
// hand over a tutorial button and the constant turn.
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "field/IFieldSounds.h"
#include "field/animation/RotationAnimation.h"
#include "field/animation/TextAnimator.h"
#include "field/animation/ViewTutorialButtonHand.h"
#include "framework/scene/RuntimeBinding.h"
#include "framework/scene/SceneJob.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Game::Animation::TextAnimator;
using Game::Animation::ViewTutorialButtonHand;

// Sounds with the frame they played in.
class FrameSounds final : public Game::Views::IFieldSounds {
public:
    // Holds a reference, not a copy, so each sound is stamped with the count at the moment it
    // plays. The counter must outlive this object.
    explicit FrameSounds(const int& frame) : mFrame(frame) {}
    void Play(Game::Config::SoundType sound) override {
        if (sound == Game::Config::SoundType::Typing) {
            Frames.push_back(mFrame);
        }
    }
    std::vector<int> Frames;

private:
    const int& mFrame;
};

class SharedAnimationsTest : public ::testing::Test {
protected:
    Engine::HeadlessBackend backend;
    Engine::Scene& scene = backend.GetScene();
    Game::Utils::RuntimeBinding binding{backend.GetRuntime()};
    int frame = 0;
    std::shared_ptr<FrameSounds> sounds = std::make_shared<FrameSounds>(frame);
    Engine::Label& label = scene.CreateUIObject("Line").AddComponent<Engine::Label>();

    // Counts before stepping, so whatever happens inside the first step belongs to frame 1 and a
    // sound gets the same number as its letter.
    void Step() {
        ++frame;
        backend.Step();
    }
};

TEST_F(SharedAnimationsTest, TheTypewriterWaitsASecondThenTypesALetterEvery45MsAndSoundsEvery1100Ms) {
    TextAnimator typer(sounds);
    label.SetText("left over");
    const std::string line = "Welcome, Mayor! Let's build a city together.";
    Game::Utils::Task<void> typing = typer.Type(line, label);
    // No frame has run yet: the old text is cleared by the call itself, ahead of the second's
    // wait.
    EXPECT_EQ(label.Text(), "") << "a line shown again starts from nothing";

    std::vector<int> letterFrames;
    std::size_t typed = 0;
    // The limit of 600 frames keeps a typer that never finishes from hanging the test. The line
    // has 44 letters, so the last is due at frame 64 + 43 x 3 = 193.
    while (!typing.IsDone() && frame < 60 * 10) {
        Step();
        // Size counts bytes, which equals letters here because the line is plain ASCII.
        if (label.Text().size() != typed) {
            EXPECT_EQ(label.Text().size(), typed + 1) << "one letter a frame at most";
            typed = label.Text().size();
            letterFrames.push_back(frame);
        }
    }
    ASSERT_TRUE(typing.IsDone());
    EXPECT_EQ(label.Text(), line);
    ASSERT_EQ(letterFrames.size(), line.size());
    // 17 ms frames: the second's wait, then a letter every third frame (51 ms).
    EXPECT_EQ(letterFrames.front(), 64);
    for (std::size_t i = 1; i < letterFrames.size(); ++i) {
        EXPECT_EQ(letterFrames[i] - letterFrames[i - 1], 3);
    }
    ASSERT_FALSE(sounds->Frames.empty());
    EXPECT_EQ(sounds->Frames.front(), letterFrames.front()) << "the first letter sounds";
    // With letters from frame 64 to 193, sounds fall at 64 and 130; the next would be due at 196,
    // after the line has ended.
    for (std::size_t i = 1; i < sounds->Frames.size(); ++i) {
        // 1100 ms at 17 ms a frame is 65 frames, rounded up to a letter's.
        EXPECT_EQ(sounds->Frames[i] - sounds->Frames[i - 1], 66);
    }
}

TEST_F(SharedAnimationsTest, TheTypewriterStopsWhenItsWindowGoesAndCompletesAtOnceOnAnEmptyLine) {
    TextAnimator typer(sounds);
    bool windowActive = true;
    // The condition captures the flag by reference, so clearing it later reaches the typing
    // already under way.
    Game::Utils::Task<void> typing = typer.Type("Hello there", label, [&] { return windowActive; });
    while (label.Text().size() < 4) {
        Step();
    }
    windowActive = false;
    Step();
    Step();
    EXPECT_TRUE(typing.IsDone());
    EXPECT_EQ(label.Text(), "Hell") << "what was typed stays";

    label.SetText("old line");
    Game::Utils::Task<void> nothing = typer.Type("", label);
    // Done without a single step, so an empty line skips the second's wait as well, yet still
    // clears the old text.
    EXPECT_TRUE(nothing.IsDone());
    EXPECT_EQ(label.Text(), "");
}

// In UTF-8 the é takes two bytes and the cup three, so typing byte by byte would show broken
// characters in between. Recording each distinct text would catch them. The null passed for the
// sounds also shows that typing works without any.
TEST_F(SharedAnimationsTest, TheTypewriterTypesWholeCharacters) {
    TextAnimator typer(nullptr);
    Game::Utils::Task<void> typing = typer.Type("Café ☕", label);
    std::vector<std::string> seen;
    while (!typing.IsDone() && frame < 600) {
        Step();
        if (seen.empty() || seen.back() != label.Text()) {
            seen.push_back(label.Text());
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"", "C", "Ca", "Caf", "Café", "Café ", "Café ☕"}));
}

class ButtonHandTest : public SharedAnimationsTest {
protected:
    Engine::Button& button = scene.CreateUIObject("ButtonShip").AddComponent<Engine::Button>();
    Engine::GameObject& handObject = scene.CreateGameObject("ShipTutorialHand");
    Engine::Animator* animator = nullptr;
    ViewTutorialButtonHand* hand = nullptr;
    int plays = 0;
    Engine::HookConnection played;

    ButtonHandTest() {
        auto controller = std::make_shared<Engine::AnimatorController>("Hand");
        controller->AddState({.Name = "Idle", .Length = 1.0f, .Loop = true});
        // A marker state: it ends in the frame after each play.
        controller->AddState({.Name = "Play"});
        animator = &handObject.AddComponent<Engine::Animator>(controller);
        // Ignores which state ended, which works because Idle loops and only Play comes to an end.
        played = animator->OnStateEnded([this](std::string_view) { ++plays; });
        // Hidden at first, so that a test can see the hand being shown by its own run.
        handObject.SetActive(false);
        hand = &scene.CreateGameObject("Hands").AddComponent<ViewTutorialButtonHand>();
        hand->SetParts({&button, animator});
    }

    void Press() { button.Click(); }
};

TEST_F(ButtonHandTest, TheHandPlaysEveryIntervalUntilTheButtonWasPressedEnough) {
    // Asks for two presses, with a second between plays.
    const std::shared_ptr<Game::Utils::Jobs::IJob> job = hand->Initialize(2, 1.0f);
    Game::Utils::Job::RunAsync(job);
    Step();
    EXPECT_TRUE(handObject.ActiveSelf());
    EXPECT_TRUE(animator->IsInState("Play")) << "a new hand plays at once";
    backend.Advance(1.5, 20);
    EXPECT_EQ(plays, 2) << "and again a second later";

    button.SetInteractable(false);
    backend.Advance(2.0, 20);
    // Two seconds would have been enough for further plays, so an unchanged count shows that they
    // were held back.
    EXPECT_EQ(plays, 2) << "not while the button cannot be pressed";
    button.SetInteractable(true);

    Press();
    Step();
    EXPECT_FALSE(job->IsDone());
    Press();
    Step();
    EXPECT_TRUE(job->IsDone());
    EXPECT_TRUE(hand->IsDone());
    EXPECT_FALSE(hand->IsListening());
    // A finished run must drop its click listener, or the button would go on calling it after the
    // tutorial step is over.
    EXPECT_EQ(button.ClickListenerCount(), 0u);
    EXPECT_TRUE(handObject.ActiveSelf()) << "the tutorial hides it";

    // Again later, for one press.
    const std::shared_ptr<Game::Utils::Jobs::IJob> again = hand->Initialize(1, 1.0f);
    Game::Utils::Job::RunAsync(again);
    Step();
    // The earlier run ended with its two presses counted. Had that count carried over, this run
    // for one press would be done already.
    EXPECT_FALSE(again->IsDone());
    Press();
    Step();
    EXPECT_TRUE(again->IsDone());
}

TEST_F(ButtonHandTest, InitialisingTwiceListensOnceAndStartsOver) {
    const std::shared_ptr<Game::Utils::Jobs::IJob> first = hand->Initialize(2, 1.0f);
    Game::Utils::Job::RunAsync(first);
    Step();
    const std::shared_ptr<Game::Utils::Jobs::IJob> second = hand->Initialize(2, 1.0f);
    Game::Utils::Job::RunAsync(second);
    // The second call replaces the first one's listener. With both attached, a single press would
    // count as two and end the new run at once.
    EXPECT_EQ(button.ClickListenerCount(), 1u);
    Press();
    Step();
    EXPECT_TRUE(first->IsDone()) << "the older run ended";
    EXPECT_FALSE(second->IsDone()) << "one press counts once";
    EXPECT_EQ(hand->Count(), 1);
    Press();
    Step();
    EXPECT_TRUE(second->IsDone());
}

TEST_F(SharedAnimationsTest, TheRotationTurnsClockwiseAtItsSpeed) {
    Engine::GameObject& glow = scene.CreateGameObject("Glow");
    glow.AddComponent<Game::Animation::RotationAnimation>().Speed = 90.0f;
    backend.Advance(1.0, 20);
    // Clockwise is a negative angle about z, read back as -90 and not 270. The tolerance covers
    // float error summed over the frames.
    EXPECT_NEAR(glow.GetTransform().EulerZ(), -90.0f, 0.01f);
}

} // namespace
