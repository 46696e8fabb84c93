/*
 * Runs fades and animator waits as coroutines on a RoutineManager and gives the caller a separate
 * task for the outcome. The public methods wrap their target in a callable; StartRoutine then
 * finds the host and makes the completion source that the routine and the returned task have in
 * common. The routine completes it with true or false, and RunCompleting covers a routine that
 * throws instead.
 */
#include "framework/scene/TaskExtensions.h"

#include "engine/Scene.h"
#include "framework/Log.h"
#include "framework/MathUtils.h"
#include "framework/TaskCompletionSource.h"
#include "framework/scene/RuntimeBinding.h"
#include "framework/scene/SceneJob.h"

#include <optional>
#include <utility>

namespace Platform::Utils {

namespace {

using Game::Utils::Task;
using Game::Utils::TaskCompletionSource;
using Game::Utils::Job::StateQuery;

// Writes a fade's value; false when its target is gone.
using FadeWriter = std::function<bool(float value)>;

// The routines take everything by value: they outlive the call that starts
// them. The host owns them, so the reference to it stays good.
Task<void> FadeRoutine(RoutineManager& host, TaskCompletionSource<bool> done, FadeWriter write, float from,
                       float to, float time) {
    float elapsed = 0.0f;
    co_await host.NextFrame();
    // The delta is added after the write, so the first write is at 0. With time 1 and deltas of
    // 0.4 the writes fall at 0, 0.4 and 0.8; elapsed is then 1.2 and the loop ends. A time of zero
    // or less skips the loop, so the division never sees zero.
    while (elapsed < time) {
        if (!write(Game::Utils::LerpClamped(from, to, elapsed / time))) {
            done.TrySetResult(false);
            co_return;
        }
        elapsed += host.DeltaTime();
        co_await host.NextFrame();
    }
    done.TrySetResult(write(to));
}

// Nothing when the animator is gone.
std::optional<bool> Ask(const StateQuery& query) {
    // An empty query counts as a missing animator, so the wait ends with false.
    return query ? query() : std::nullopt;
}

Task<void> WaitStateRoutine(RoutineManager& host, TaskCompletionSource<bool> done, StateQuery isInState) {
    std::optional<bool> inState = Ask(isInState);
    // An empty optional equals neither false nor true, so an animator that goes away drops out of
    // both loops.
    while (inState == false) {
        co_await host.NextFrame();
        inState = Ask(isInState);
    }
    while (inState == true) {
        co_await host.NextFrame();
        inState = Ask(isInState);
    }
    // A value here can only be false after a true, which means the state was left; no value means
    // the animator went.
    done.TrySetResult(inState.has_value());
}

// A routine's task, or false at once when there is no host to run it on.
template <class Start> Task<bool> StartRoutine(Start start) {
    TaskCompletionSource<bool> done;
    RoutineManager* host = TaskExtensions::Manager();
    if (host == nullptr) {
        done.SetResult(false);
    } else {
        TaskExtensions::RunCompleting(*host, start(*host, done), done);
    }
    return done.GetTask();
}

Task<bool> StartFade(FadeWriter write, float from, float to, float time) {
    // Capturing by reference works because StartRoutine calls this before it returns, and the
    // routine takes its own copies. The move empties write, so it can be called only once.
    const auto start = [&](RoutineManager& host, const TaskCompletionSource<bool>& done) {
        return FadeRoutine(host, done, std::move(write), from, to, time);
    };
    return StartRoutine(start);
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

const Engine::Resources* TaskExtensions::BoundResources() {
    Game::Utils::RuntimeBinding* binding = Game::Utils::RuntimeBinding::Current();
    const Engine::Resources* resources = binding != nullptr ? binding->GetResources() : nullptr;
    if (resources == nullptr) {
        Game::Utils::Log::Error("[TaskExtensions] No resources bound; the load gives none");
    }
    return resources;
}

Task<bool> TaskExtensions::FadeValue(std::function<void(float)> onValueSet, float from, float to,
                                     float time) {
    FadeWriter write = [onValueSet = std::move(onValueSet)](float value) {
        if (onValueSet) {
            onValueSet(value);
        }
        return true;
    };
    return StartFade(std::move(write), from, to, time);
}

Task<bool> TaskExtensions::FadeVolume(Engine::AudioSource& source, float from, float to, float time) {
    // The scene is held by plain pointer and has to outlive the fade; the source need not, as its
    // handle is resolved before each write.
    FadeWriter write = [scene = &source.GetScene(), handle = Engine::Scene::HandleOf(source)](float value) {
        Engine::AudioSource* resolved = scene->Resolve(handle);
        if (resolved == nullptr) {
            return false;
        }
        resolved->SetVolume(value);
        return true;
    };
    return StartFade(std::move(write), from, to, time);
}

Task<bool> TaskExtensions::WaitStateEndAsync(Engine::Animator& animator, std::string stateName) {
    return WaitStateEndAsync(Game::Utils::Job::QueryState(animator, std::move(stateName)));
}

Task<bool> TaskExtensions::WaitStateEndAsync(StateQuery isInState) {
    const auto start = [&](RoutineManager& host, const TaskCompletionSource<bool>& done) {
        return WaitStateRoutine(host, done, std::move(isInState));
    };
    return StartRoutine(start);
}

} // namespace Platform::Utils
