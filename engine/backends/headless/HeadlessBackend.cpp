/*
 * Drives the runtime one frame at a time: a step advances the clock first and then runs the frame,
 * so the frame sees the new time. Pointer and back input is only queued here and waits for later
 * frames. Pause runs a frame itself, while Resume and Focus leave that to the caller.
 */
#include "engine/backends/headless/HeadlessBackend.h"

#include "engine/Clock.h"
#include "framework/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr std::int64_t NanosecondsPerSecond = 1'000'000'000;
// The cast drops the fraction, so the extra nanosecond keeps the step above the clock's minimum.
constexpr std::int64_t MinStepNs = static_cast<std::int64_t>(Clock::MinDeltaSeconds * 1e9) + 1;

std::int64_t ToNanoseconds(double seconds) {
    // Written this way round so that NaN ends up here too.
    if (!(seconds > 0.0)) {
        return 0;
    }
    return std::llround(seconds * static_cast<double>(NanosecondsPerSecond));
}

} // namespace

HeadlessBackend::HeadlessBackend(int width, int height)
    : mClock(DefaultNowTicks), mRuntime(mClock, mClock, width, height) {}

void HeadlessBackend::Step(float deltaSeconds) {
    StepNanoseconds(ToNanoseconds(deltaSeconds));
}

void HeadlessBackend::StepNanoseconds(std::int64_t nanoseconds) {
    mClock.Advance(std::max(nanoseconds, MinStepNs));
    mRuntime.RunFrame();
}

void HeadlessBackend::Advance(double seconds, int framesPerSecond) {
    if (framesPerSecond <= 0) {
        Game::Utils::Log::Error("[HeadlessBackend] Advance needs a positive frame rate, not " +
                                std::to_string(framesPerSecond));
        return;
    }
    // Integer division drops the fraction: at 60 a frame is 16,666,666 ns, which leaves 40 ns over
    // after sixty frames.
    const std::int64_t frame = NanosecondsPerSecond / framesPerSecond;
    std::int64_t remaining = ToNanoseconds(seconds);
    while (remaining > 0) {
        // A sliver left after a whole frame joins it rather than making a
        // frame of its own.
        const std::int64_t step = remaining < frame + MinStepNs ? remaining : frame;
        // A leftover under MinStepNs on its own would be stretched by StepNanoseconds and push the
        // total past what was asked.
        StepNanoseconds(step);
        remaining -= step;
    }
}

void HeadlessBackend::PressAt(float x, float y) {
    mPointer = {x, y};
    mRuntime.Pointer().QueueDown(mPointer);
}

void HeadlessBackend::MoveTo(float x, float y) {
    mPointer = {x, y};
    mRuntime.Pointer().QueueMove(mPointer);
}

void HeadlessBackend::Release() {
    mRuntime.Pointer().QueueUp(mPointer);
}

void HeadlessBackend::Tap(float x, float y) {
    PressAt(x, y);
    Release();
}

void HeadlessBackend::PressBack() {
    mRuntime.Back().QueuePress();
}

void HeadlessBackend::Pause() {
    if (mRuntime.IsPaused()) {
        return;
    }
    // Must come before the step, so that the frame run here is the one that delivers the pause.
    mRuntime.NotifyPause(true);
    StepNanoseconds(MinStepNs);
}

void HeadlessBackend::Resume(double awaySeconds) {
    if (!mRuntime.IsPaused()) {
        Game::Utils::Log::Warning("[HeadlessBackend] Resume without a Pause; ignored");
        return;
    }
    // The time away passes first, so the clocks already show it when the resume is notified.
    mClock.Advance(ToNanoseconds(awaySeconds));
    mRuntime.NotifyPause(false);
}

void HeadlessBackend::Focus(bool focused) {
    mRuntime.NotifyFocus(focused);
}

} // namespace Engine
