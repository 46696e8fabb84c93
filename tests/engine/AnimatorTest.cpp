/*
 * Checks the animator's state machine by stepping a headless engine frame by frame and comparing
 * state names, times and events with counted frames. The fixture steps one window controller past
 * its first frame before a test begins, and Show then brings it to its looping state in a known
 * number of steps. The pass tests build their own engines and let one animator's motion callback
 * create or alter another in the middle of a frame. The controller tests check which states,
 * transitions and parameters are accepted, and where an animator starts.
 */
#include "engine/Animator.h"

#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Engine::Animator;
using Engine::AnimatorController;
using Engine::AnimatorState;
using Engine::AnimatorTransition;
using Engine::FramePhase;
using Engine::GameObject;
using Engine::HookConnection;
using ::testing::ElementsAre;
using ::testing::FloatEq;

// A whole number of these makes every state length below exactly.
constexpr float Frame = 0.125f;

// Writes down, in its Update, the state it sees: the way game code polls an
// animator once a frame.
class StatePoller : public Engine::Component {
public:
    StatePoller(const Animator& animator, std::vector<std::string>& seen)
        : mAnimator(animator), mSeen(seen) {}

protected:
    void Awake() override { SetUpdating(true); }
    // Update runs before the Animators phase, so the name written is the one the previous frame's
    // step left: in the frame that takes Show, the poller still records Hidden.
    void Update(float) override { mSeen.emplace_back(mAnimator.CurrentStateName()); }

private:
    const Animator& mAnimator;
    std::vector<std::string>& mSeen;
};

// A window's animator, as scene/ would write it:
//   Hidden --Show--> Showing (0.5 s) --end--> Shown (looping)
//   Shown --Flag--> Marker (0 s) --end--> Hidden
//   any --Hide--> Hidding (0.25 s) --end--> Hidden
std::shared_ptr<const AnimatorController> WindowController(std::vector<float>& showingTimes) {
    auto controller = std::make_shared<AnimatorController>("Window");
    controller->AddState({.Name = "Hidden"});
    controller->AddState({.Name = "Showing", .Length = 0.5f, .Motion = [&showingTimes](Animator&, float t) {
                              showingTimes.push_back(t);
                          }});
    controller->AddState({.Name = "Shown", .Length = 1.0f, .Loop = true});
    controller->AddState({.Name = "Marker"});
    controller->AddState({.Name = "Hidding", .Length = 0.25f});
    // Naming a trigger or a bool in a transition is enough to declare it: Show, Hide and Flag are
    // set by the tests without an AddTrigger or AddBool here.
    controller->AddTransition({.From = "Hidden", .To = "Showing", .Trigger = "Show"});
    // With neither trigger nor bools a transition waits for its state's end, even without
    // HasExitTime. Shown loops and has no end, so it needs Flag or Hide to be left.
    controller->AddTransition({.From = "Showing", .To = "Shown"});
    controller->AddTransition({.From = "Shown", .To = "Marker", .Bools = {{"Flag", true}}});
    controller->AddTransition({.From = "Marker", .To = "Hidden"});
    // Applies from whatever state the window is in, so Hide also cuts Showing short. Refusing the
    // target itself keeps a second Hide from restarting Hidding at zero.
    controller->AddTransition({.From = std::string(AnimatorController::AnyState),
                               .To = "Hidding",
                               .Trigger = "Hide",
                               .CanTransitionToSelf = false});
    controller->AddTransition({.From = "Hidding", .To = "Hidden", .HasExitTime = true});
    return controller;
}

class AnimatorTest : public ::testing::Test {
protected:
    // Outlive the scene, whose objects write into them.
    std::vector<float> showingTimes;
    std::vector<std::string> seen;
    Engine::HeadlessBackend backend;
    // Members are initialised in the order they are declared: the backend before the window, the
    // window before its animator, and showingTimes before the controller whose Motion refers to
    // it. Keep that order.
    GameObject& window = backend.GetScene().CreateGameObject("Window");
    Animator& animator = window.AddComponent<Animator>(WindowController(showingTimes));

    // The entry state, like any state entered outside a step, holds for the
    // first step; the tests start after it.
    void SetUp() override { Frames(1); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            backend.Step(Frame);
        }
    }

    void Poll() { backend.GetScene().CreateGameObject("Poller").AddComponent<StatePoller>(animator, seen); }

    // Hidden -> Showing -> Shown.
    void Show() {
        animator.SetTrigger("Show");
        // One step takes the trigger and enters Showing at time 0; four more of 0.125 s make up
        // its 0.5 s, and the last of them also takes the exit to Shown.
        Frames(1 + 4);
        // A failed ASSERT returns from Show only; the test that called it runs on.
        ASSERT_EQ(animator.CurrentStateName(), "Shown");
    }
};

TEST_F(AnimatorTest, StartsAtTheEntryStateAndStaysWithoutAMatchingTransition) {
    EXPECT_EQ(animator.CurrentStateName(), "Hidden");
    EXPECT_TRUE(animator.HasState("Hidding"));
    EXPECT_FALSE(animator.HasState("Hiding"));
    Frames(10);
    EXPECT_EQ(animator.CurrentStateName(), "Hidden");
}

TEST_F(AnimatorTest, ATriggerPersistsUntilATransitionConsumesIt) {
    Show();
    // Nothing leaves Shown on Show, so the trigger waits...
    animator.SetTrigger("Show");
    // Ten frames are 1.25 s, more than a full cycle of Shown, so starting a new cycle does not
    // drop the trigger either.
    Frames(10);
    EXPECT_EQ(animator.CurrentStateName(), "Shown");
    EXPECT_TRUE(animator.IsTriggerSet("Show"));

    // ...and fires as soon as the window is back in Hidden.
    animator.SetTrigger("Hide");
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Hidding");
    EXPECT_FALSE(animator.IsTriggerSet("Hide"));
    // Two frames are Hidding's 0.25 s. The step that ends it stops in Hidden although Show is
    // waiting; the trigger is taken in the next step, so one step does not run through several
    // states.
    Frames(2);
    EXPECT_EQ(animator.CurrentStateName(), "Hidden");
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Showing");
    EXPECT_FALSE(animator.IsTriggerSet("Show"));
}

TEST_F(AnimatorTest, ResetTriggerClearsAWaitingTrigger) {
    animator.SetTrigger("Show");
    animator.ResetTrigger("Show");
    Frames(3);
    EXPECT_EQ(animator.CurrentStateName(), "Hidden");
    EXPECT_FALSE(animator.IsTriggerSet("Show"));
}

TEST_F(AnimatorTest, AnAnyStateTransitionMayRefuseToReenterItsTarget) {
    animator.SetTrigger("Hide");
    Frames(1);
    ASSERT_EQ(animator.CurrentStateName(), "Hidding");
    // A second Hide while hiding neither restarts it nor is lost.
    Frames(1);
    animator.SetTrigger("Hide");
    // Hidding has run 0.125 s when the second Hide comes, and this step completes its 0.25 s. A
    // restart would leave the state at Hidding, and a consumed trigger would read as clear.
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Hidden");
    EXPECT_TRUE(animator.IsTriggerSet("Hide"));
}

TEST_F(AnimatorTest, TheTriggerSetInUpdateIsTakenInTheSameFramesAnimatorsPhase) {
    std::vector<std::string> phases;
    const HookConnection before = backend.GetRuntime().AddPhaseHandler(
        FramePhase::Routines, [&](float) { phases.emplace_back(animator.CurrentStateName()); });
    // Both handlers read the animator within one frame: Routines comes before the animators are
    // stepped, while this handler runs after their pass. A trigger set earlier in a frame
    // therefore costs no extra frame.
    const HookConnection after = backend.GetRuntime().AddPhaseHandler(
        FramePhase::Animators, [&](float) { phases.emplace_back(animator.CurrentStateName()); });
    animator.SetTrigger("Show");
    Frames(1);
    EXPECT_THAT(phases, ElementsAre("Hidden", "Showing"));
}

TEST_F(AnimatorTest, AnExitTimeTransitionWaitsForTheEndAndTheMotionSeesTheTimeRise) {
    animator.SetTrigger("Show");
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Showing");
    EXPECT_FALSE(animator.HasStateEnded());
    Frames(2);
    EXPECT_THAT(animator.NormalizedTime(), FloatEq(0.5f));
    EXPECT_EQ(animator.StateTime(), 0.25);
    Frames(2);
    EXPECT_EQ(animator.CurrentStateName(), "Shown");
    // Motion gets the normalized time, which rises by 0.125 / 0.5 = 0.25 a step. It is called with
    // 0 on entry and with 1.0 before the exit to Shown, so a motion can count on seeing both ends.
    EXPECT_THAT(showingTimes, ElementsAre(0.0f, 0.25f, 0.5f, 0.75f, 1.0f));
}

TEST_F(AnimatorTest, ALoopingStateCountsItsCyclesAndNeverEnds) {
    Show();
    // 12 * 0.125 s = 1.5 s over a length of 1 s. The time is not wrapped at a cycle's end: its
    // whole part counts the finished cycles, its fraction is the place in the current one.
    Frames(12);
    EXPECT_THAT(animator.NormalizedTime(), FloatEq(1.5f));
    EXPECT_FALSE(animator.HasStateEnded());
    EXPECT_EQ(animator.CurrentStateName(), "Shown");
}

TEST_F(AnimatorTest, ABoolTransitionFiresWhileTheBoolHolds) {
    Show();
    animator.SetBool("Flag", true);
    EXPECT_TRUE(animator.GetBool("Flag"));
    // Shown has only just been entered, so one step being enough shows that a bool transition
    // without HasExitTime does not wait for the cycle to finish.
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Marker");
    // Bools are not consumed.
    EXPECT_TRUE(animator.GetBool("Flag"));
}

TEST_F(AnimatorTest, EveryEnteredStateIsSeenByAPollerOnceAFrame) {
    Poll();
    Show();
    animator.SetBool("Flag", true);
    // Makes eight polls, five in Show and three here. Each reads the state before its own frame's
    // step, so Flag, taken in the sixth frame, shows as Marker in the seventh.
    Frames(3);
    // The zero-length Marker lasts exactly one polled frame.
    EXPECT_THAT(
        seen, ElementsAre("Hidden", "Showing", "Showing", "Showing", "Showing", "Shown", "Marker", "Hidden"));

    // So does a zero-length state entered by Play, even inside an update.
    seen.clear();
    animator.SetBool("Flag", false);
    animator.Play("Marker");
    // Play takes effect at once, so the first poll already sees Marker. Being entered between
    // frames, Marker is held through the first step and polled a second time; the second step
    // leaves it, and the third poll sees Hidden.
    Frames(3);
    EXPECT_THAT(seen, ElementsAre("Marker", "Marker", "Hidden"));
}

TEST_F(AnimatorTest, StateEndedFiresOnceAtTheEndOfANonLoopingStateOnly) {
    std::vector<std::string> ended;
    const HookConnection connection =
        animator.OnStateEnded([&](std::string_view name) { ended.emplace_back(name); });
    Show();
    // Twenty frames are 2.5 s, two and a half cycles of Shown, and none of them reports an end.
    Frames(20);
    EXPECT_THAT(ended, ElementsAre("Showing"));

    // Cut short by Hide, Showing does not end; Hidding plays out and does,
    // and so does the zero-length Hidden after its one step.
    ended.clear();
    animator.SetTrigger("Hide");
    // One step enters Hidding and two play out its 0.25 s, which brings the window back to Hidden.
    Frames(3);
    animator.SetTrigger("Show");
    // Hidden ends as Show is taken; Showing then gets one step, 0.125 s of its 0.5 s, before Hide
    // interrupts it.
    Frames(2);
    animator.SetTrigger("Hide");
    // Three steps for Hidding as before, and a fourth in which Hidden reports its own end.
    Frames(4);
    EXPECT_THAT(ended, ElementsAre("Hidding", "Hidden", "Hidding", "Hidden"));
}

TEST_F(AnimatorTest, AListenerThatPlaysAnotherStateWinsOverTheExitTransition) {
    // The listener is called before the ending step has settled on the next state, so its Play
    // replaces the exit to Shown, where these five frames would otherwise lead.
    const HookConnection connection = animator.OnStateEnded([&](std::string_view name) {
        if (name == "Showing") {
            animator.Play("Hidding");
        }
    });
    animator.SetTrigger("Show");
    Frames(5);
    EXPECT_EQ(animator.CurrentStateName(), "Hidding");
}

TEST_F(AnimatorTest, AnInactiveObjectHasNoStateAndReactivationStartsOverWithDefaults) {
    struct Case {
        const char* Name;
        void (*Off)(GameObject&, Animator&);
        void (*On)(GameObject&, Animator&);
    };
    // Disabling the component must have the same effect as deactivating its object, so both go
    // through the same checks.
    const Case cases[] = {
        {"object", [](GameObject& o, Animator&) { o.SetActive(false); },
         [](GameObject& o, Animator&) { o.SetActive(true); }},
        {"component", [](GameObject&, Animator& a) { a.SetEnabled(false); },
         [](GameObject&, Animator& a) { a.SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Show();
        // Left set on purpose: a Hide that outlived the switch-off would take the window from
        // Hidden to Hidding in the two frames at the end of the case.
        animator.SetTrigger("Hide");
        animator.SetBool("Flag", true);
        c.Off(window, animator);
        EXPECT_EQ(animator.CurrentStateName(), "");
        EXPECT_FALSE(animator.IsInState("Shown"));
        EXPECT_EQ(animator.NormalizedTime(), 0.0f);
        Frames(3);
        EXPECT_EQ(animator.CurrentStateName(), "");

        c.On(window, animator);
        EXPECT_EQ(animator.CurrentStateName(), "Hidden");
        EXPECT_FALSE(animator.GetBool("Flag"));
        EXPECT_FALSE(animator.IsTriggerSet("Hide"));
        // These frames also use up the held first step of the newly entered Hidden, which the
        // five-frame count in the next case's Show relies on.
        Frames(2);
        EXPECT_EQ(animator.CurrentStateName(), "Hidden");
    }
}

TEST_F(AnimatorTest, AParentsDeactivationAlsoClearsTheState) {
    GameObject& panel = backend.GetScene().CreateGameObject("Panel");
    Animator& child = backend.GetScene()
                          .CreateGameObject("Child", &panel)
                          .AddComponent<Animator>(WindowController(showingTimes));
    panel.SetActive(false);
    EXPECT_EQ(child.CurrentStateName(), "");
    // Play does not wait for the object to come back: activation below enters the entry state, not
    // Shown.
    child.Play("Shown");
    EXPECT_EQ(child.CurrentStateName(), "");
    // Parameters still take values while the object is inactive, but activation resets them to
    // their defaults, so a value meant to last has to be set afterwards.
    child.SetBool("Flag", true);
    EXPECT_TRUE(child.GetBool("Flag"));
    panel.SetActive(true);
    EXPECT_EQ(child.CurrentStateName(), "Hidden");
    EXPECT_FALSE(child.GetBool("Flag"));
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedAndChangeNothing) {
    Testing::LogCapture capture;
    animator.SetTrigger("Shwo");
    // Show exists, but as a trigger: a name of the wrong kind is refused just as an unknown one
    // is.
    animator.SetBool("Show", true);
    animator.Play("Nowhere");
    EXPECT_FALSE(animator.GetBool("Missing"));
    // Stepping shows that the refused calls left nothing behind; had SetBool set the trigger Show,
    // the window would now be in Showing.
    Frames(2);
    EXPECT_EQ(animator.CurrentStateName(), "Hidden");
    EXPECT_TRUE(capture.Contains("[Animator] SetTrigger: no trigger 'Shwo' on 'Window'"));
    EXPECT_TRUE(capture.Contains("[Animator] SetBool: no bool 'Show' on 'Window'"));
    EXPECT_TRUE(capture.Contains("[Animator] Play: no state 'Nowhere' on 'Window'"));
    EXPECT_TRUE(capture.Contains("[Animator] GetBool: no bool 'Missing'"));
}

TEST_F(AnimatorTest, AnAnimatorWithoutAControllerIsQuiet) {
    Animator& bare = backend.GetScene().CreateGameObject("Bare").AddComponent<Animator>();
    Frames(2);
    EXPECT_EQ(bare.CurrentStateName(), "");
    EXPECT_FALSE(bare.HasState("Hidden"));
    // Having no state counts as not ended, so code that waits for an end would go on waiting with
    // such an animator.
    EXPECT_FALSE(bare.HasStateEnded());
}

// What an earlier animator's callback does to the others during the
// Animators pass: the pass steps the animators whose objects were active when
// it began, in creation order, each one only if it is still live at its turn.
TEST(AnimatorPassTest, ChangesMadeDuringThePassFollowCreationOrder) {
    struct Case {
        const char* Name;
        // Prepares the target before the frame.
        void (*Before)(GameObject& target, Animator& animator);
        // Runs inside the driver's step.
        void (*During)(Engine::Scene& scene, GameObject& target, Animator& animator);
        // Creation order is step order. When true, the target is made after the driver and its
        // turn is still to come when the driver's motion runs; when false, its turn has already
        // passed.
        bool TargetAfterDriver;
        // The target's time after three steps. Untouched it is 3 * 0.125 = 0.375 s; destroyed
        // during the third it keeps the 0.25 s of the first two; switched off and on it starts
        // over at 0 and gains 0.125 s only if its turn is still to come.
        double TargetTime;
        const char* TargetState;
    };
    const auto nothing = [](GameObject&, Animator&) {};
    const Case cases[] = {
        {"switched on later in the order: stepped in this pass",
         [](GameObject&, Animator& a) { a.SetEnabled(false); },
         [](Engine::Scene&, GameObject&, Animator& a) { a.SetEnabled(true); }, true, Frame, "Idle"},
        {"switched on earlier in the order: waits for the next pass",
         [](GameObject&, Animator& a) { a.SetEnabled(false); },
         [](Engine::Scene&, GameObject&, Animator& a) { a.SetEnabled(true); }, false, 0.0, "Idle"},
        {"its object activated: waits for the next pass",
         [](GameObject& o, Animator&) { o.SetActive(false); },
         [](Engine::Scene&, GameObject& o, Animator&) { o.SetActive(true); }, true, 0.0, "Idle"},
        {"deactivated: no state", nothing,
         [](Engine::Scene&, GameObject& o, Animator&) { o.SetActive(false); }, true, 0.0, ""},
        {"destroyed: not stepped again", nothing,
         [](Engine::Scene& scene, GameObject& o, Animator&) { scene.Destroy(o); }, true, 2 * Frame, "Idle"},
        {"untouched", nothing, [](Engine::Scene&, GameObject&, Animator&) {}, true, 3 * Frame, "Idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::HeadlessBackend backend;
        Engine::Scene& scene = backend.GetScene();
        bool armed = false;
        GameObject* target = nullptr;
        Animator* targetAnimator = nullptr;
        const auto makeTarget = [&] {
            auto idle = std::make_shared<AnimatorController>("Idle");
            idle->AddState({.Name = "Idle", .Length = 1.0f, .Loop = true});
            target = &scene.CreateGameObject("Target");
            targetAnimator = &target->AddComponent<Animator>(idle);
        };
        if (!c.TargetAfterDriver) {
            makeTarget();
        }
        auto driving = std::make_shared<AnimatorController>("Driver");
        driving->AddState({.Name = "Run", .Length = 1.0f, .Loop = true, .Motion = [&](Animator&, float) {
                               // The motion runs in the warm-up frames too, and possibly before
                               // the target exists, so it must touch nothing until armed is set.
                               // The exchange clears the flag, so the change is made once.
                               if (std::exchange(armed, false)) {
                                   c.During(scene, *target, *targetAnimator);
                               }
                           }});
        scene.CreateGameObject("Driver").AddComponent<Animator>(driving);
        if (c.TargetAfterDriver) {
            makeTarget();
        }
        // Two frames: past the held entry step, with time running.
        backend.Step(Frame);
        backend.Step(Frame);
        // Done between frames, so the next pass begins with the target already prepared. Switching
        // it off here discards the time it has gathered.
        c.Before(*target, *targetAnimator);
        armed = true;
        // Read right after the pass: a destroyed target is freed later in the frame.
        double time = -1.0;
        std::string state;
        const HookConnection reader = backend.GetRuntime().AddPhaseHandler(FramePhase::Animators, [&](float) {
            time = targetAnimator->StateTime();
            state = targetAnimator->CurrentStateName();
        });
        backend.Step(Frame);
        EXPECT_EQ(time, c.TargetTime);
        EXPECT_EQ(state, c.TargetState);
    }
}

// An animator made by a callback during the pass takes its first step in the next pass.
TEST(AnimatorPassTest, AnAnimatorMadeDuringThePassWaitsForTheNextOne) {
    Engine::HeadlessBackend backend;
    Engine::Scene& scene = backend.GetScene();
    auto idle = std::make_shared<AnimatorController>("Idle");
    idle->AddState({.Name = "Idle", .Length = 1.0f, .Loop = true});
    Animator* made = nullptr;
    auto driving = std::make_shared<AnimatorController>("Driver");
    driving->AddState({.Name = "Run", .Length = 1.0f, .Loop = true, .Motion = [&](Animator&, float t) {
                           // The time check passes over a call made on entry, with t at 0, so that
                           // the other animator is made inside a pass. The null check keeps later
                           // steps from making more.
                           if (t > 0.0f && made == nullptr) {
                               made = &scene.CreateGameObject("Made").AddComponent<Animator>(idle);
                           }
                       }});
    scene.CreateGameObject("Driver").AddComponent<Animator>(driving);
    // The driver's first step moves its time and makes the other.
    backend.Step(Frame);
    ASSERT_NE(made, nullptr);
    // Although created after the driver, it is not stepped: the pass had already settled which
    // animators it covers. A component enabled in the pass differs, as its object was active when
    // the pass began.
    EXPECT_EQ(made->StateTime(), 0.0);
    backend.Step(Frame);
    EXPECT_EQ(made->StateTime(), Frame);
}

TEST(AnimatorControllerTest, FaultyPiecesAreLoggedAndLeftOut) {
    Testing::LogCapture capture;
    AnimatorController controller("Trash");
    EXPECT_TRUE(controller.AddState({.Name = "Closed"}));
    // A negative length does not refuse the state: it is kept, at index 1, with its length raised
    // to 0, as checked below.
    EXPECT_TRUE(controller.AddState({.Name = "Open", .Length = -1.0f}));
    EXPECT_FALSE(controller.AddState({.Name = "Open"}));
    EXPECT_FALSE(controller.AddState({.Name = ""}));
    EXPECT_TRUE(controller.AddTrigger("Close"));
    EXPECT_TRUE(controller.AddBool("IsOpen", true));

    struct Case {
        AnimatorTransition Transition;
        bool Accepted;
    };
    // The first row also declares the trigger Open by using it. The refused rows name a missing
    // target, a missing source, a bool used as a trigger and a trigger used as a bool.
    const Case cases[] = {
        {{.From = "Closed", .To = "Open", .Trigger = "Open"}, true},
        {{.From = "Open", .To = "Closed", .Trigger = "Close"}, true},
        {{.From = "Closed", .To = "Ajar", .Trigger = "Open"}, false},
        {{.From = "Ajar", .To = "Open", .Trigger = "Open"}, false},
        {{.From = "Open", .To = "Closed", .Trigger = "IsOpen"}, false},
        {{.From = "Open", .To = "Closed", .Bools = {{"Close", true}}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(controller.AddTransition(c.Transition), c.Accepted)
            << c.Transition.From << " -> " << c.Transition.To;
    }
    EXPECT_EQ(controller.GetState(1).Length, 0.0f);
    // State 0 is Closed; of its two transitions only the one to Open was accepted.
    EXPECT_EQ(controller.LinksFrom(0).size(), 1u);
    // Close and IsOpen were declared directly, and Open came in with the first transition.
    EXPECT_EQ(controller.Parameters().size(), 3u);
    EXPECT_TRUE(capture.Contains("[AnimatorController] Trash: state 'Open' added twice"));
    EXPECT_TRUE(
        capture.Contains("[AnimatorController] Trash: transition 'Closed' -> 'Ajar' leads to no state"));
    EXPECT_TRUE(capture.Contains("[AnimatorController] Trash: 'IsOpen' is a bool, not a trigger"));
    // An unknown entry state is refused and the old one stays, here index 0, the first state
    // added.
    EXPECT_FALSE(controller.SetEntryState("Ajar"));
    EXPECT_EQ(controller.EntryState(), 0);
}

TEST(AnimatorControllerTest, DeclaredBoolDefaultsAreWhereAnimatorsStart) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState({.Name = "Idle"});
    controller->AddState({.Name = "Packed"});
    controller->AddTransition({.From = "Idle", .To = "Packed", .Bools = {{"IsPacked", true}}});
    // The transition above has already brought IsPacked in; declaring it afterwards still sets its
    // default to true.
    controller->AddBool("IsPacked", true);
    controller->SetEntryState("Packed");
    Engine::HeadlessBackend backend;
    Animator& animator = backend.GetScene().CreateGameObject("Building").AddComponent<Animator>(controller);
    // No frame has been stepped, so Packed comes from the entry state and not from the transition
    // out of Idle, whose condition the default would also meet.
    EXPECT_EQ(animator.CurrentStateName(), "Packed");
    EXPECT_TRUE(animator.GetBool("IsPacked"));
}

} // namespace
