/*
 * Checks how queued pointer and back key events are spread over frames. Events may arrive at any
 * moment between frames, while the game looks only once per frame, so Sample lets through at most
 * one press or release at a time and leaves the rest queued. A quick tap is thus never lost, at
 * the price of being seen a frame later. Moves are merged instead, and only the latest position
 * counts.
 */
#include "engine/BackKey.h"
#include "engine/PointerSampler.h"

#include <gtest/gtest.h>

namespace {

using Engine::PointerSampler;
using Engine::TouchPhase;
using Engine::Vector2;

// What one frame of the pointer looked like, in both styles the game reads.
struct Seen {
    bool Down, Held, Up;
    int Touches;
    TouchPhase Phase;
};

// Advances the pointer by one frame, so each call uses up queued events. It also checks that mouse
// button 0 mirrors the pointer and that button 1 stays idle. GetTouch throws when there is no
// touch, hence the count is tested first and Stationary fills the gap.
Seen Sample(PointerSampler& p) {
    p.Sample();
    EXPECT_EQ(p.GetMouseButtonDown(0), p.WentDown());
    EXPECT_EQ(p.GetMouseButton(0), p.IsHeld());
    EXPECT_EQ(p.GetMouseButtonUp(0), p.WentUp());
    EXPECT_FALSE(p.GetMouseButtonDown(1) || p.GetMouseButton(1) || p.GetMouseButtonUp(1));
    return {p.WentDown(), p.IsHeld(), p.WentUp(), p.TouchCount(),
            p.TouchCount() > 0 ? p.GetTouch(0).Phase : TouchPhase::Stationary};
}

void ExpectSeen(const Seen& s, bool down, bool held, bool up, int touches, TouchPhase phase) {
    EXPECT_EQ(s.Down, down);
    EXPECT_EQ(s.Held, held);
    EXPECT_EQ(s.Up, up);
    EXPECT_EQ(s.Touches, touches);
    if (touches > 0) {
        EXPECT_EQ(s.Phase, phase);
    }
}

TEST(PointerSamplerTest, APressAndReleaseInOneFrameAreSeenOverTwoFrames) {
    PointerSampler p;
    p.QueueDown({100.0f, 200.0f});
    p.QueueUp({100.0f, 200.0f});
    ExpectSeen(Sample(p), true, true, false, 1, TouchPhase::Began);
    EXPECT_EQ(p.Position(), (Vector2{100.0f, 200.0f}));
    // The touch is still counted in the frame of its release, with Ended as its phase, although
    // the pointer is no longer held. It is gone one frame later.
    ExpectSeen(Sample(p), false, false, true, 1, TouchPhase::Ended);
    ExpectSeen(Sample(p), false, false, false, 0, TouchPhase::Stationary);
    EXPECT_THROW(p.GetTouch(0), std::out_of_range);
}

TEST(PointerSamplerTest, TwoQuickTapsTakeFourFrames) {
    PointerSampler p;
    for (int i = 0; i < 2; ++i) {
        p.QueueDown({1.0f, 1.0f});
        p.QueueUp({1.0f, 1.0f});
    }
    int downs = 0;
    int ups = 0;
    // The taps take down, up, down, up; the fifth frame would expose an edge left over or
    // repeated.
    for (int frame = 0; frame < 5; ++frame) {
        const Seen s = Sample(p);
        downs += s.Down;
        ups += s.Up;
        EXPECT_FALSE(s.Down && s.Up);
    }
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 2);
}

TEST(PointerSamplerTest, ADragReportsMovedWithItsDeltaThenStationary) {
    PointerSampler p;
    p.QueueDown({10.0f, 10.0f});
    p.QueueMove({12.0f, 10.0f}); // moves in the press's frame only update where it is
    ExpectSeen(Sample(p), true, true, false, 1, TouchPhase::Began);
    EXPECT_EQ(p.GetTouch(0).Position, (Vector2{12.0f, 10.0f}));
    EXPECT_EQ(p.GetTouch(0).DeltaPosition, Vector2::Zero());

    p.QueueMove({20.0f, 15.0f});
    p.QueueMove({30.0f, 40.0f});
    ExpectSeen(Sample(p), false, true, false, 1, TouchPhase::Moved);
    // Measured from the position of the previous frame, not from the last queued move: 30 - 12 =
    // 18 and 40 - 10 = 30.
    EXPECT_EQ(p.GetTouch(0).DeltaPosition, (Vector2{18.0f, 30.0f}));
    ExpectSeen(Sample(p), false, true, false, 1, TouchPhase::Stationary);

    p.QueueUp({31.0f, 41.0f});
    p.QueueMove({500.0f, 500.0f}); // a mouse hovering on after the release
    ExpectSeen(Sample(p), false, false, true, 1, TouchPhase::Ended);
    // The ended touch stays where it was released, while the mouse position follows the hover.
    EXPECT_EQ(p.GetTouch(0).Position, (Vector2{31.0f, 41.0f}));
    EXPECT_EQ(p.MousePosition(), (Vector2{500.0f, 500.0f}));
}

TEST(PointerSamplerTest, ARepeatedEdgeIsNotAnotherPress) {
    PointerSampler p;
    p.QueueUp({0.0f, 0.0f}); // a release with nothing pressed
    p.QueueDown({5.0f, 5.0f});
    p.QueueDown({6.0f, 6.0f}); // a second press while pressed: just a move
    ExpectSeen(Sample(p), true, true, false, 1, TouchPhase::Began);
    // Stationary and not Moved, because the second press was already merged as a move in the first
    // frame.
    ExpectSeen(Sample(p), false, true, false, 1, TouchPhase::Stationary);
    EXPECT_EQ(p.Position(), (Vector2{6.0f, 6.0f}));
}

TEST(BackKeyTest, EachPressGoesDownInAFrameOfItsOwn) {
    Engine::BackKey back;
    back.QueuePress();
    back.QueuePress();
    std::vector<bool> seen;
    for (int frame = 0; frame < 3; ++frame) {
        back.Sample();
        seen.push_back(back.WentDown());
    }
    // The key has no release to queue, so two presses show as two frames in a row without a gap
    // between them.
    EXPECT_EQ(seen, (std::vector<bool>{true, true, false}));
}

} // namespace
