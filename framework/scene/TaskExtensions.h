#pragma once

#include "framework/Job.h"
#include "framework/Task.h"
#include "framework/scene/RoutineManager.h"

#include <functional>

namespace Platform::Utils {

// Turns per-frame work into awaitable tasks: each call starts a routine on
// the host (the scene object "RoutineManager" of the bound runtime, see
// Game::Utils::RuntimeBinding) and returns its task at once. The task is the
// caller's; dropping it does not stop the routine. Nothing cancels a routine;
// if the host itself is destroyed its routines end and their tasks never
// complete.
//
// Still to come with the engine pieces they need: LoadResource<T>(path) (the
// resources), FadeVolume(source, ...) (the audio source: FadeValue with the
// source's volume setter over a handle), and WaitStateEndAsync on an animator
// (the StateQuery overload below over a handle).
class TaskExtensions {
public:
    // The host, created on demand (again if it was destroyed); null, with an
    // error logged, when no runtime is bound.
    static RoutineManager* Manager();

    // Moves a value from `from` to `to` over `time` seconds, handing each one
    // to `onValueSet`. The first run only waits for the next frame; each later
    // frame writes the lerp at the time elapsed so far, then adds the frame's
    // delta, until the elapsed time reaches `time`: then it writes `to` and
    // completes with true. With time 0 the value jumps to `to` on the first
    // frame. With no host it completes with false and writes nothing.
    static Game::Utils::Task<bool> FadeValue(std::function<void(float)> onValueSet, float from, float to,
                                             float time);

    // Completes with true once the state has been current and then no longer
    // is; leaving is noticed at the earliest on the frame after the state was
    // found. A state never entered never completes. If the animator goes
    // first it completes with false.
    static Game::Utils::Task<bool> WaitStateEndAsync(Game::Utils::Job::StateQuery isInState);

    TaskExtensions() = delete;
};

} // namespace Platform::Utils
