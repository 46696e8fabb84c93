#include "framework/scene/TaskExtensions.h"

#include "framework/Log.h"
#include "framework/MathUtils.h"
#include "framework/TaskCompletionSource.h"
#include "framework/scene/RuntimeBinding.h"

#include <optional>
#include <utility>

namespace Platform::Utils {

namespace {

using Game::Utils::Task;
using Game::Utils::TaskCompletionSource;
using Game::Utils::Job::StateQuery;

// The routines take everything by value: they outlive the call that starts
// them. The host owns them, so the reference to it stays good.
Task<void> FadeRoutine(RoutineManager& host, TaskCompletionSource<bool> done,
                       std::function<void(float)> onValueSet, float from, float to, float time) {
    const auto write = [&onValueSet](float value) {
        if (onValueSet) {
            onValueSet(value);
        }
    };
    float elapsed = 0.0f;
    co_await host.NextFrame();
    while (elapsed < time) {
        write(Game::Utils::LerpClamped(from, to, elapsed / time));
        elapsed += host.DeltaTime();
        co_await host.NextFrame();
    }
    write(to);
    done.TrySetResult(true);
}

// Nothing when the animator is gone.
std::optional<bool> Ask(const StateQuery& query) {
    return query ? query() : std::nullopt;
}

Task<void> WaitStateRoutine(RoutineManager& host, TaskCompletionSource<bool> done, StateQuery isInState) {
    std::optional<bool> inState = Ask(isInState);
    while (inState == false) {
        co_await host.NextFrame();
        inState = Ask(isInState);
    }
    while (inState == true) {
        co_await host.NextFrame();
        inState = Ask(isInState);
    }
    done.TrySetResult(inState.has_value());
}

// A routine's task, or false at once when there is no host to run it on.
template <class Start> Task<bool> StartRoutine(Start start) {
    TaskCompletionSource<bool> done;
    RoutineManager* host = TaskExtensions::Manager();
    if (host == nullptr) {
        done.SetResult(false);
    } else {
        host->Run(start(*host, done));
    }
    return done.GetTask();
}

} // namespace

RoutineManager* TaskExtensions::Manager() {
    Game::Utils::RuntimeBinding* binding = Game::Utils::RuntimeBinding::Current();
    if (binding == nullptr) {
        Game::Utils::Log::Error("[TaskExtensions] No runtime bound; there is no RoutineManager to run on");
        return nullptr;
    }
    return &binding->GetRoutineManager();
}

Task<bool> TaskExtensions::FadeValue(std::function<void(float)> onValueSet, float from, float to,
                                     float time) {
    const auto start = [&](RoutineManager& host, const TaskCompletionSource<bool>& done) {
        return FadeRoutine(host, done, std::move(onValueSet), from, to, time);
    };
    return StartRoutine(start);
}

Task<bool> TaskExtensions::WaitStateEndAsync(StateQuery isInState) {
    const auto start = [&](RoutineManager& host, const TaskCompletionSource<bool>& done) {
        return WaitStateRoutine(host, done, std::move(isInState));
    };
    return StartRoutine(start);
}

} // namespace Platform::Utils
