#pragma once

#include "engine/Component.h"
#include "engine/HookConnection.h"
#include "framework/Resumption.h"
#include "framework/Task.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class Runtime;
}

namespace Platform::Utils {

// The host of per-frame routines, on the scene object "RoutineManager"
// (TaskExtensions creates it on first use). A routine is a coroutine that
// runs at once, inside Run, up to its first `co_await host.NextFrame()`, and
// from then on is resumed once per frame, in the frame's Routines phase: after
// the job pass, and after the coroutines waiting on the runtime's own
// next-frame queue.
//
// "Next frame" means it: a routine that starts or waits during a frame's
// Update, Jobs or Routines phase resumes in the next frame's Routines phase,
// never twice in one frame.
//
// The host owns its routines' frames: a routine ends when it returns, or when
// the host is destroyed (then it is not resumed again). A routine that ends
// with an error is logged under "[RoutineManager]".
class RoutineManager : public Engine::Component {
public:
    class [[nodiscard]] NextFrameAwaiter {
    public:
        explicit NextFrameAwaiter(RoutineManager& host) : mHost(host) {}
        bool await_ready() const noexcept { return false; }
        template <class Promise> void await_suspend(std::coroutine_handle<Promise> frame) {
            mHost.AddWaiter(frame.promise().PrepareSuspend(frame));
        }
        void await_resume() const noexcept {}

    private:
        RoutineManager& mHost;
    };

    explicit RoutineManager(Engine::Runtime& runtime);

    // Takes over a routine that has run to its first pause (Task is eager).
    void Run(Game::Utils::Task<void> routine);
    NextFrameAwaiter NextFrame() { return NextFrameAwaiter(*this); }
    // The delta of the frame being run (what a resumed routine spends).
    float DeltaTime() const;
    // Routines not yet ended.
    std::size_t RunningCount() const;

private:
    struct Waiter {
        std::shared_ptr<Game::Utils::Resumption> Ticket;
        // The frame in which it began to wait; it resumes in a later one.
        std::uint64_t Frame;
    };

    void AddWaiter(std::shared_ptr<Game::Utils::Resumption> ticket);
    void ResumeWaiting();
    void DropEnded();

    Engine::Runtime& mRuntime;
    std::vector<Game::Utils::Task<void>> mRoutines;
    std::vector<Waiter> mWaiting;
    // Last, so the resumes are unplugged before the routines go.
    Engine::HookConnection mResume;
};

} // namespace Platform::Utils
