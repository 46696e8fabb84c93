#pragma once

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Resources.h"
#include "framework/Job.h"
#include "framework/Task.h"
#include "framework/TaskCompletionSource.h"
#include "framework/scene/RoutineManager.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Platform::Utils {

// Turns per-frame work into awaitable tasks: each call starts a routine on
// the host (the scene object "RoutineManager" of the bound runtime, see
// Game::Utils::RuntimeBinding) and returns its task at once. The task is the
// caller's; dropping it does not stop the routine. Nothing cancels a routine;
// if the host itself is destroyed its routines end and their tasks never
// complete.
//
// A routine that throws fails its task with the error (logged by the host),
// so an awaiter always goes on.
//
// Targets (an animator, an audio source) are held by handle and looked up on
// every resume; a routine whose target is gone ends and completes its task
// with false (a load: with none).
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

    // FadeValue on the source's volume. If the source is destroyed meanwhile
    // the fade stops and completes with false.
    static Game::Utils::Task<bool> FadeVolume(Engine::AudioSource& source, float from, float to, float time);

    // Completes with true once the state has been current and then no longer
    // is; leaving is noticed at the earliest on the frame after the state was
    // found. A state never entered never completes. If the animator goes
    // first it completes with false.
    static Game::Utils::Task<bool> WaitStateEndAsync(Engine::Animator& animator, std::string stateName);
    static Game::Utils::Task<bool> WaitStateEndAsync(Game::Utils::Job::StateQuery isInState);

    // Loads the asset at `path` through the bound resources. The request is
    // checked at once and then once a frame; the task completes with the
    // asset, or with none when nothing of type T is there (missing, or another
    // kind of asset) or no resources are bound. Our loads finish at once, so
    // the task comes back complete and an awaiter goes straight on.
    template <class T> static Game::Utils::Task<std::shared_ptr<const T>> LoadResource(std::string path);

    TaskExtensions() = delete;

    // Runs a routine on the host so that an error it ends with also fails
    // `done`: its awaiter goes on (with the error) instead of waiting for
    // ever, and the host logs the error as for any routine.
    template <class T>
    static void RunCompleting(RoutineManager& host, Game::Utils::Task<void> routine,
                              Game::Utils::TaskCompletionSource<T> done);

private:
    // Logs an error when none are bound.
    static const Engine::Resources* BoundResources();

    template <class T>
    static Game::Utils::Task<void> Completing(Game::Utils::Task<void> routine,
                                              Game::Utils::TaskCompletionSource<T> done);

    template <class T>
    static Game::Utils::Task<void>
    LoadRoutine(RoutineManager& host, Game::Utils::TaskCompletionSource<std::shared_ptr<const T>> done,
                Game::Utils::Task<std::shared_ptr<const T>> request);
};

template <class T>
Game::Utils::Task<void> TaskExtensions::Completing(Game::Utils::Task<void> routine,
                                                   Game::Utils::TaskCompletionSource<T> done) {
    std::exception_ptr error;
    try {
        co_await routine;
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        done.TrySetException(error);
        std::rethrow_exception(error);
    }
}

template <class T>
void TaskExtensions::RunCompleting(RoutineManager& host, Game::Utils::Task<void> routine,
                                   Game::Utils::TaskCompletionSource<T> done) {
    host.Run(Completing(std::move(routine), std::move(done)));
}

template <class T>
Game::Utils::Task<void>
TaskExtensions::LoadRoutine(RoutineManager& host,
                            Game::Utils::TaskCompletionSource<std::shared_ptr<const T>> done,
                            Game::Utils::Task<std::shared_ptr<const T>> request) {
    while (!request.IsDone()) {
        co_await host.NextFrame();
    }
    done.TrySetResult(request.IsFaulted() ? nullptr : std::move(request).Result());
    // The routine itself ends on the next resume.
    co_await host.NextFrame();
}

template <class T>
Game::Utils::Task<std::shared_ptr<const T>> TaskExtensions::LoadResource(std::string path) {
    Game::Utils::TaskCompletionSource<std::shared_ptr<const T>> done;
    RoutineManager* host = Manager();
    const Engine::Resources* resources = host != nullptr ? BoundResources() : nullptr;
    if (resources == nullptr) {
        done.SetResult(nullptr);
    } else {
        RunCompleting(*host, LoadRoutine<T>(*host, done, resources->LoadAsync<T>(path)), done);
    }
    return done.GetTask();
}

} // namespace Platform::Utils
