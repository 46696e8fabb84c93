/*
 * Races a start-up task against a timeout counted on the frame clock. Two detached coroutines hold
 * the same gate: one forwards the task's completion or error, the other sets false once the time
 * is up. Whichever sets the gate first decides, and Run awaits only the gate.
 */
#include "main/AnalyticsStartupWait.h"

#include "engine/Clock.h"
#include "framework/DetachedTask.h"
#include "framework/Log.h"
#include "framework/TaskCompletionSource.h"

#include <exception>
#include <string>

namespace Game {

namespace {

Utils::Task<void> ForwardCompletion(Utils::Task<bool> startup, Utils::TaskCompletionSource<bool> gate) {
    try {
        co_await startup;
        gate.TrySetResult(true);
    } catch (...) {
        gate.TrySetException(std::current_exception());
    }
}

Utils::Task<void> EndAfter(Utils::NextFrameQueue& frames, const Engine::Clock& clock, double timeoutSeconds,
                           Utils::TaskCompletionSource<bool> gate) {
    const double start = clock.Time();
    while (!gate.IsCompleted()) {
        co_await Utils::NextFrame(frames);
        // TrySetResult comes last so that the warning is logged only when the timeout decided the
        // gate; a start-up that finished during the same frame wait keeps its result.
        if (clock.Time() - start >= timeoutSeconds && gate.TrySetResult(false)) {
            Utils::Log::Warning("[Main] The analytics start-up gave no answer within " +
                                std::to_string(static_cast<int>(timeoutSeconds)) +
                                " s; going on with the configuration as it stands");
        }
    }
}

} // namespace

Utils::Task<bool> AnalyticsStartupWait::Run(Utils::Task<bool> startup, Utils::NextFrameQueue& frames,
                                            const Engine::Clock& clock, double timeoutSeconds) {
    Utils::TaskCompletionSource<bool> gate;
    Utils::RunDetached(ForwardCompletion(std::move(startup), gate), "Main");
    // A start-up that has already settled the gate needs no timer.
    if (!gate.IsCompleted()) {
        Utils::RunDetached(EndAfter(frames, clock, timeoutSeconds, gate), "Main");
    }
    Utils::Task<bool> decided = gate.GetTask();
    const bool completed = co_await decided;
    co_return completed;
}

} // namespace Game
