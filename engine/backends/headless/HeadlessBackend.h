#pragma once

#include "engine/Runtime.h"
#include "engine/Vector2.h"
#include "engine/backends/headless/DrivenClock.h"

#include <cstdint>

namespace Engine {

// Runs the game's frame loop with no window, on a clock moved by hand, with
// scripted input and app events. Every test and the headless runner use it.
// Input is queued and seen by the next frames, as a player's would be: Tap
// queues a press and a release, which the next two frames deliver.
class HeadlessBackend {
public:
    // The reference portrait screen.
    static constexpr int DefaultWidth = 1280;
    static constexpr int DefaultHeight = 2272;
    // 2024-03-01 00:00 local, a fixed start so runs repeat exactly.
    static constexpr std::int64_t DefaultNowTicks = 638'448'480'000'000'000;

    explicit HeadlessBackend(int width = DefaultWidth, int height = DefaultHeight);

    Runtime& GetRuntime() { return mRuntime; }
    Scene& GetScene() { return mRuntime.GetScene(); }

    // One frame with this delta (a zero or negative one becomes the smallest
    // delta the clock allows). Both clocks move by it.
    void Step(float deltaSeconds = 1.0f / 60.0f);
    // Frames at `framesPerSecond` until exactly `seconds` have passed; the
    // last frame takes the remainder.
    void Advance(double seconds, int framesPerSecond = 60);

    std::int64_t NowTicks() const { return mClock.NowTicks(); }
    // Sets the wall clock only; the frame clock is not affected.
    void SetNow(std::int64_t ticks) { mClock.SetNow(ticks); }

    void PressAt(float x, float y);
    void MoveTo(float x, float y);
    // Releases where the pointer is.
    void Release();
    void Tap(float x, float y);
    void PressBack();

    // The app goes to the background. This runs one frame at once, so the
    // game hears of the pause at the moment of leaving (as a phone lets an
    // app finish a frame before suspending it) and a save stamps that time.
    void Pause();
    // Back after `awaySeconds`: both clocks jump by it; the next frame
    // delivers the resume, and its delta leaves the time away out.
    void Resume(double awaySeconds = 0.0);
    // Delivered by the next frame.
    void Focus(bool focused);

private:
    void StepNanoseconds(std::int64_t nanoseconds);

    DrivenClock mClock;
    Runtime mRuntime;
    Vector2 mPointer;
};

} // namespace Engine
