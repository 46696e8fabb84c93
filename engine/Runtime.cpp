/*
 * Drives a frame as a fixed sequence of phases, each running its built-in work and then the
 * handlers added to it. Pause and focus changes from the backend are recorded as they come and
 * reach components and listeners in the next Pause phase. Handlers and listeners are wrapped in
 * FrameGuard when they are added, so the hook lists themselves hold ready-guarded calls.
 */
#include "engine/Runtime.h"

#include "engine/AnimatorSystem.h"
#include "engine/FrameGuard.h"
#include "framework/Log.h"

#include <utility>

namespace Engine {

namespace {

std::string HandlerName(std::string name, const char* fallback) {
    return name.empty() ? fallback : name;
}

} // namespace

Runtime::Runtime(const IWallClock& wall, const IMonotonicClock& monotonic, int screenWidth, int screenHeight)
    : mClock(wall, monotonic), mScreen(screenWidth, screenHeight), mDevice(mScreen) {}

Runtime::~Runtime() {
    // Destroying a coroutine frame runs its locals' destructors, which may
    // still touch scene objects: end them while the scene is whole.
    Game::Utils::MainThreadDispatcher::Scope scope(mDispatcher);
    mRoutines.Shutdown();
    // Cleared after the shutdown, so that work posted by the ending coroutines is covered too.
    mDispatcher.Clear();
}

HookConnection Runtime::AddPhaseHandler(FramePhase phase, std::function<void(float)> handler,
                                        std::string name) {
    // The phase's value is the index into the handler array, so it must lie below FramePhaseCount.
    // The handler and its name move into the wrapper, which then lives as long as its entry in the
    // list.
    return mPhaseHandlers[static_cast<std::size_t>(phase)].Add(
        [phase, handler = std::move(handler), name = HandlerName(std::move(name), "phase handler")](
            float dt) { FrameGuard::Run(ToString(phase), name, [&] { handler(dt); }); });
}

HookConnection Runtime::AddPauseListener(std::function<void(bool)> listener, std::string name) {
    return mPauseListeners.Add(
        [listener = std::move(listener), name = HandlerName(std::move(name), "pause listener")](bool paused) {
            FrameGuard::Run("Pause", name, [&] { listener(paused); });
        });
}

HookConnection Runtime::AddFocusListener(std::function<void(bool)> listener, std::string name) {
    return mFocusListeners.Add([listener = std::move(listener),
                                name = HandlerName(std::move(name), "focus listener")](bool focused) {
        FrameGuard::Run("Focus", name, [&] { listener(focused); });
    });
}

void Runtime::NotifyPause(bool paused) {
    if (paused == mPaused) {
        return;
    }
    mPaused = paused;
    mClock.SetPaused(paused);
    // Each change is queued, not just the latest state: a pause and a resume between two frames
    // reach the listeners as true, then false.
    mAppEvents.push_back({true, paused});
}

void Runtime::NotifyFocus(bool focused) {
    if (focused == mFocused) {
        return;
    }
    // Unlike a pause, a focus change leaves the clock alone.
    mFocused = focused;
    mAppEvents.push_back({false, focused});
}

template <class F> void Runtime::RunPhase(FramePhase phase, float deltaTime, F&& work) {
    // Set before the work, so CurrentPhase and the nested-call error name the right phase during
    // both the work and the handlers.
    mPhase = phase;
    work();
    mPhaseHandlers[static_cast<std::size_t>(phase)].Invoke(deltaTime);
}

void Runtime::RunFrame() {
    if (mInFrame) {
        Game::Utils::Log::Error("[Runtime] RunFrame called inside a frame (phase " +
                                std::string(ToString(mPhase)) + "); ignored");
        return;
    }
    mInFrame = true;
    Game::Utils::MainThreadDispatcher::Scope scope(mDispatcher);
    // The delta is read after BeginFrame and once only, so the phases of a frame share one value.
    mClock.BeginFrame();
    const float dt = mClock.DeltaTime();
    const auto nothing = [] {};
    RunPhase(FramePhase::Input, dt, [this] {
        mPointer.Sample();
        mBack.Sample();
        mKeyboard.Sample();
    });
    // Comes ahead of Start and Update, so components hear of a pause or resume before they do this
    // frame's work.
    RunPhase(FramePhase::Pause, dt, [this] { DeliverAppEvents(); });
    RunPhase(FramePhase::Start, dt, [this] { mScene.RunStarts(); });
    RunPhase(FramePhase::Update, dt, [this, dt] { mScene.RunUpdates(dt); });
    RunPhase(FramePhase::Jobs, dt, nothing);
    RunPhase(FramePhase::Routines, dt, [this] { mRoutines.ResumeAll(); });
    RunPhase(FramePhase::Animators, dt, [this, dt] { AnimatorSystem::Advance(mScene, dt); });
    RunPhase(FramePhase::Dispatch, dt, [this] { mDispatcher.Drain(); });
    // Follows the phases that run game code, so what updates, routines or dispatched completions
    // destroy is gone before the Render handlers run. A Destroy call made by a handler of this
    // phase or of Render waits for the next frame.
    RunPhase(FramePhase::Destroy, dt, [this] { mScene.DestroyMarked(); });
    RunPhase(FramePhase::Render, dt, nothing);
    mInFrame = false;
}

void Runtime::DeliverAppEvents() {
    // What a listener notifies now waits for the next frame.
    const std::vector<AppEvent> events = std::exchange(mAppEvents, {});
    for (const AppEvent& e : events) {
        if (e.IsPause) {
            mScene.BroadcastPause(e.Value);
            mPauseListeners.Invoke(e.Value);
        } else {
            mScene.BroadcastFocus(e.Value);
            mFocusListeners.Invoke(e.Value);
        }
    }
}

} // namespace Engine
