// The board's scripted animations on a driven clock: the merge and trash
// hands and the tourist bus.
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "field/IFieldSounds.h"
#include "field/ViewCollider.h"
#include "field/ViewLevel.h"
#include "field/animation/ViewLevelAnimator.h"
#include "field/animation/ViewTouristBus.h"
#include "framework/scene/RuntimeBinding.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Vector3;
using Game::Animation::ViewLevelAnimator;

class RecordingSounds final : public Game::Views::IFieldSounds {
public:
    // Stored by name, so expectations can be written as text and a mismatch prints readably.
    void Play(Game::Config::SoundType sound) override { Played.emplace_back(Game::Config::EnumName(sound)); }
    std::vector<std::string> Played;
};

// The trash can opens and closes on its triggers; the test reads the state.
std::shared_ptr<Engine::AnimatorController> TrashCan() {
    auto controller = std::make_shared<Engine::AnimatorController>("Trash");
    // The can rests in Closed until a trigger comes, so the trash hint's list of states begins
    // with it.
    controller->AddState({.Name = "Closed", .Length = 1.0f, .Loop = true});
    controller->AddState({.Name = "Opened", .Length = 1.0f, .Loop = true});
    // Starting from any state, the two transitions need no pairing, and a trigger for the state
    // the can is already in doesn't re-enter it.
    controller->AddTransition({.From = std::string(Engine::AnimatorController::AnyState),
                               .To = "Opened",
                               .Trigger = "Open",
                               .CanTransitionToSelf = false});
    controller->AddTransition({.From = std::string(Engine::AnimatorController::AnyState),
                               .To = "Closed",
                               .Trigger = "Close",
                               .CanTransitionToSelf = false});
    return controller;
}

class FieldAnimationsTest : public ::testing::Test {
protected:
    // The order of declaration matters: scene and binding are made from the backend, so it must be
    // built before them and destroyed after them.
    Engine::HeadlessBackend backend;
    Engine::Scene& scene = backend.GetScene();
    Game::Utils::RuntimeBinding binding{backend.GetRuntime()};
    std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();
    // These pointers own nothing; the constructor fills them with components and objects created
    // in the scene, so they are valid only as long as the backend lives.
    Engine::SpriteRenderer* finger = nullptr;
    Engine::Image* fingerUI = nullptr;
    Engine::Animator* can = nullptr;
    Game::Views::ViewCollider* trash = nullptr;
    Engine::GameObject* bus = nullptr;
    Game::Animation::ViewTouristBus::Parts busParts;
    Engine::Camera* camera = nullptr;
    Game::Views::ViewLevel* level = nullptr;

    FieldAnimationsTest() {
        // A fixed size makes the projected screen points repeatable, which the trash hint test
        // relies on.
        backend.GetRuntime().GetScreen().SetSize(640, 1136);
        Engine::GameObject& eye = scene.CreateGameObject("Main Camera");
        eye.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = &eye.AddComponent<Engine::Camera>(backend.GetRuntime().GetScreen());

        Engine::GameObject& hand = scene.CreateGameObject("IconFinger");
        finger = &hand.AddComponent<Engine::SpriteRenderer>();
        // Both hands start hidden, so ActiveSelf tells whether a hint is showing.
        hand.SetActive(false);
        Engine::GameObject& handUI = scene.CreateUIObject("IconFingerUI");
        fingerUI = &handUI.AddComponent<Engine::Image>();
        handUI.SetActive(false);

        Engine::GameObject& button = scene.CreateUIObject("ButtonTrash");
        // The trash hint test expects this position back as the can's screen point, about (200,
        // 80), so the two must change together.
        button.GetRectTransform()->SetAnchoredPosition({200.0f, 80.0f});
        can = &button.AddComponent<Engine::Animator>(TrashCan());
        trash = &button.AddComponent<Game::Views::ViewCollider>("Trash");

        Engine::GameObject& path = scene.CreateGameObject("BusPath");
        const auto point = [&](const char* name, Vector3 at) {
            Engine::GameObject& marker = scene.CreateGameObject(name, &path);
            marker.GetTransform().SetPosition(at);
            return &marker;
        };
        // The points share y and z and differ only in x, running from -4 to 1, so the bus drives
        // straight to the right.
        busParts.StartPoint = point("StartPoint", {-4.0f, -3.0f, -1.0f});
        busParts.MidPoint1 = point("MidPoint1", {-1.0f, -3.0f, -1.0f});
        busParts.MidPoint2 = point("MidPoint2", {-0.5f, -3.0f, -1.0f});
        busParts.FinalPoint = point("FinalPoint", {1.0f, -3.0f, -1.0f});
        bus = &scene.CreateGameObject("TouristsBus");
        busParts.Icon = &bus->AddComponent<Engine::SpriteRenderer>();
        busParts.Revenue = &scene.CreateGameObject("Revenue", bus).AddComponent<Engine::TextMesh>();
        // The payout text and its effect are children of the bus but have their own active flags.
        // They start off, so a flag seen on later means that the ride switched it on.
        busParts.Revenue->GetGameObject().SetActive(false);
        busParts.RevenueFx = &scene.CreateGameObject("RevenueFx", bus);
        busParts.RevenueFx->SetActive(false);
        bus->AddComponent<Game::Animation::ViewTouristBus>().SetParts(busParts);
        bus->SetActive(false);

        level = &scene.CreateGameObject("ViewLevel").AddComponent<Game::Views::ViewLevel>();
        Game::Views::ViewLevel::SceneParts parts;
        parts.IconFinger = finger;
        parts.IconFingerUI = fingerUI;
        parts.Trash = trash;
        parts.TrashButton = can;
        parts.TouristsBus = bus;
        level->SetSceneParts(parts);
        level->SetSoundsPlayer(sounds);
    }

    static Vector3 PositionOf(const Engine::Component& component) {
        return component.GetTransform().Position();
    }
};

TEST_F(FieldAnimationsTest, TheMergeHandPassesThreeTimesFromPlotToPlotInThreeSeconds) {
    ViewLevelAnimator animator(*level);
    const Vector3 from{-1.0f, 2.0f, 0.0f};
    const Vector3 to{1.0f, 2.0f, 0.0f};
    animator.ShowMoveHandAnimation(from, to);

    int arrivals = 0;
    int departures = 0;
    int frames = 0;
    // Read after the hint is started, so a hand already put on the first plot by that call doesn't
    // count as a departure.
    Vector3 last = PositionOf(*finger);
    float alphaAtArrival = -1.0f;
    // One step before the loop, because a hand that is still hidden would end it at once with no
    // arrivals.
    backend.Step();
    // The limit of 300 frames, five seconds, keeps a hint that never hides its hand from hanging
    // the test.
    while (finger->GetGameObject().ActiveSelf() && frames < 60 * 5) {
        const Vector3 now = PositionOf(*finger);
        // Counts the change to the target, not the time spent there, so a hand resting for several
        // frames adds one. The exact comparison needs the tween to end precisely on the target and
        // to be seen there for at least one frame.
        if (now == to && last != to) {
            ++arrivals;
            alphaAtArrival = finger->GetColor().a;
        }
        departures += now == from && last != from ? 1 : 0;
        last = now;
        backend.Step();
        ++frames;
    }
    EXPECT_EQ(arrivals, 3);
    EXPECT_EQ(departures, 2) << "put back at the first plot before the second and third passes";
    EXPECT_FLOAT_EQ(alphaAtArrival, 1.0f) << "it fades out only once it has arrived";
    // Three seconds of tweens, and a frame or so for each of the sequence's
    // twelve jobs.
    EXPECT_GE(frames, 180);
    EXPECT_LE(frames, 180 + 16);
    EXPECT_FLOAT_EQ(finger->GetColor().a, 0.0f);
}

TEST_F(FieldAnimationsTest, TheTrashHandMovesInScreenPointsToTheCanOpeningItThreeTimesAndClosingIt) {
    ViewLevelAnimator animator(*level);
    const Vector3 from{-1.5f, 1.0f, 0.0f};
    const std::shared_ptr<Game::Utils::Jobs::IJob> hint = animator.ShowMoveToTrashAnimation(from);
    ASSERT_NE(hint, nullptr);
    // Stops the test here, since the next lines go through this pointer.
    ASSERT_NE(trash->Field(), nullptr);

    Vector3 start = camera->WorldToScreenPoint(from);
    Vector3 target = camera->WorldToScreenPoint(trash->Field()->GetTransform().Position());
    // The hand moves in the plane z = 0 and the comparisons below cover all three components, so
    // any depth left by the projection would make them fail.
    start.z = target.z = 0.0f;
    EXPECT_NEAR(target.x, 200.0f, 0.5f) << "the can's middle on the screen";
    EXPECT_NEAR(target.y, 80.0f, 0.5f);

    std::vector<std::string> states;
    int atTarget = 0;
    Vector3 last = PositionOf(*fingerUI);
    for (int frame = 0; frame < 60 * 7 && !hint->IsDone(); ++frame) {
        backend.Step();
        const std::string state(can->CurrentStateName());
        // Keeps only changes of state. Three openings and closings after the initial Closed give
        // seven entries, however many frames each one lasts.
        if (states.empty() || states.back() != state) {
            states.push_back(state);
        }
        const Vector3 now = PositionOf(*fingerUI);
        atTarget += now == target && last != target ? 1 : 0;
        // After the second step the hand must stand at its start and not yet have moved.
        if (frame == 1) {
            EXPECT_EQ(now, start);
        }
        last = now;
    }
    // Tells a finished hint from a loop that ran into its limit of 420 frames.
    EXPECT_TRUE(hint->IsDone());
    EXPECT_EQ(atTarget, 3);
    EXPECT_EQ(states, (std::vector<std::string>{"Closed", "Opened", "Closed", "Opened", "Closed", "Opened",
                                                "Closed"}));
    EXPECT_FALSE(fingerUI->GetGameObject().ActiveSelf());
}

TEST_F(FieldAnimationsTest, TheBusDrivesItsPathFloatsItsPayoutWithTheCoinsThenFadesAndGoes) {
    ViewLevelAnimator animator(*level);
    const std::shared_ptr<Game::Utils::Jobs::IJob> ride =
        animator.ShowBusAnimation(Game::Utils::BigInteger(1234567));
    ASSERT_NE(ride, nullptr);

    std::vector<std::string> seen;
    // Repeated phases collapse into one entry, so the list shows the order of the ride and not its
    // frame count.
    const auto note = [&](const std::string& what) {
        if (seen.empty() || seen.back() != what) {
            seen.push_back(what);
        }
    };
    // Zero means not seen yet. That works because elapsed is already 1/60 when the first frame is
    // examined.
    float payoutAt = 0.0f;
    float elapsed = 0.0f;
    bool wasAtMid1 = false;
    for (int frame = 0; frame < 60 * 10 && !ride->IsDone(); ++frame) {
        backend.Step();
        elapsed += 1.0f / 60.0f;
        const Vector3 at = bus->GetTransform().Position();
        // An exact match, so the bus has to stand on the first middle point at the end of some
        // frame, not just pass near it.
        if (at == busParts.MidPoint1->GetTransform().Position()) {
            wasAtMid1 = true;
        }
        // The order of the branches matters, because several conditions hold at once. The bus
        // stands at the final point during both payout and fade, so those are tested before
        // "arrived", and a hidden bus is tested before its alpha so that it counts as gone. While
        // it drives at full alpha, nothing is noted.
        if (busParts.Revenue->GetGameObject().ActiveSelf()) {
            if (payoutAt == 0.0f) {
                payoutAt = elapsed;
                // The amount is cut to whole thousands, not rounded: 1234567 gives 1,234K,
                // although 1,235K would be nearer.
                EXPECT_EQ(busParts.Revenue->Text(), "+1,234K");
                EXPECT_TRUE(busParts.RevenueFx->ActiveSelf()) << "the coins come with the payout";
                EXPECT_EQ(sounds->Played, std::vector<std::string>{"BusCoinsReceived"});
                // The bus must still be fully opaque when the payout appears, as its fade comes
                // afterwards.
                EXPECT_FLOAT_EQ(busParts.Icon->GetColor().a, 1.0f);
            }
            note("payout");
        } else if (!bus->ActiveSelf()) {
            note("gone");
        } else if (busParts.Icon->GetColor().a < 1.0f) {
            note("fading");
        } else if (at == busParts.FinalPoint->GetTransform().Position()) {
            note("arrived");
        }
    }
    EXPECT_TRUE(ride->IsDone());
    EXPECT_TRUE(wasAtMid1);
    // The payout inside the ride: the fade starts only once the text has
    // risen and gone (a frame at rest between them, the sequence's step).
    EXPECT_EQ(seen, (std::vector<std::string>{"arrived", "payout", "arrived", "fading", "gone"}));
    // Half a second of fade in, half a second's wait, the two legs of half a
    // second and two and a half, and a frame for each job before.
    EXPECT_NEAR(payoutAt, 4.0f, 0.15f);
    // From 4.0, one second of payout, half a second of fade and two of waiting make 7.5.
    EXPECT_NEAR(elapsed, 7.5f, 0.35f) << "the payout's second, the fade, two seconds' wait";
    // Both flags are checked on the children themselves, because hiding the bus would not clear
    // them.
    EXPECT_FALSE(busParts.RevenueFx->ActiveSelf());
    EXPECT_FALSE(busParts.Revenue->GetGameObject().ActiveSelf());
}

TEST_F(FieldAnimationsTest, WhatTheBoardLacksIsSkippedWithALogLine) {
    Testing::LogCapture log;
    // This board never gets SetSceneParts, so every hint meets missing parts, while the fixture's
    // own board stays complete.
    Game::Views::ViewLevel& bare = scene.CreateGameObject("Bare").AddComponent<Game::Views::ViewLevel>();
    ViewLevelAnimator animator(bare);
    animator.ShowMoveHandAnimation({}, {1.0f, 0.0f, 0.0f});
    EXPECT_EQ(animator.ShowMoveToTrashAnimation({}), nullptr);
    EXPECT_EQ(animator.ShowBusAnimation(Game::Utils::BigInteger(5)), nullptr);
    EXPECT_TRUE(log.Contains("[ViewLevelAnimator] The board has no hint hand: the merge hint is skipped"));
    // Only the beginning of the message is matched, so the list of needed parts can change without
    // breaking the test.
    EXPECT_TRUE(log.Contains("[ViewLevelAnimator] The trash hint needs"));
    EXPECT_TRUE(log.Contains("[ViewLevelAnimator] The board has no bus"));
    // Time runs on so that a job started in spite of the missing parts would show. The finger
    // belongs to the fixture's other board and must stay hidden.
    backend.Advance(1.0, 60);
    EXPECT_FALSE(finger->GetGameObject().ActiveSelf());
}

} // namespace
