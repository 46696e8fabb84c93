#pragma once

#include "engine/BackKey.h"
#include "engine/Clock.h"
#include "engine/DeviceInfo.h"
#include "engine/FramePhase.h"
#include "engine/HookConnection.h"
#include "engine/HookList.h"
#include "engine/Keyboard.h"
#include "engine/PointerSampler.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/TextureStore.h"
#include "framework/MainThreadDispatcher.h"
#include "framework/NextFrameQueue.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

class IMonotonicClock;
class IWallClock;

// Owns the scene, the clock, the input, the screen and the textures, and runs the frame: the
// phases of FramePhase in their order, each doing its own work first and then
// calling its handlers in the order they were added. Animators advance as the
// Animators phase's own work; the job runner, the routine queue, the
// dispatcher and the renderer are built elsewhere and plug in as handlers.
// A handler or component that throws is logged with the phase's tag
// ("[Jobs] ...") and the frame goes on.
// A backend drives it: it queues input and pause events, then calls RunFrame.
class Runtime {
public:
    Runtime(const IWallClock& wall, const IMonotonicClock& monotonic, int screenWidth, int screenHeight);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    // Ends suspended coroutines before the scene goes, so nothing wakes up
    // into a destroyed object.
    ~Runtime();

    Scene& GetScene() { return mScene; }
    const Clock& GetClock() const { return mClock; }
    PointerSampler& Pointer() { return mPointer; }
    BackKey& Back() { return mBack; }
    // What was typed, for the focused text field.
    Keyboard& Typing() { return mKeyboard; }
    Screen& GetScreen() { return mScreen; }
    DeviceInfo& Device() { return mDevice; }
    // The pictures sprites name by TextureId; the window backend draws from it.
    TextureStore& Textures() { return mTextures; }
    const TextureStore& Textures() const { return mTextures; }
    // Completions posted from other threads run here, in the Dispatch phase.
    // While a frame runs it is the main thread's current context, so awaiters
    // suspended during the frame resume on the main thread.
    Game::Utils::MainThreadDispatcher& Dispatcher() { return mDispatcher; }
    // `co_await NextFrame(runtime.Routines())` resumes in the next Routines phase.
    Game::Utils::NextFrameQueue& Routines() { return mRoutines; }

    // `handler` gets the frame's delta. `name` appears in the log if it throws.
    HookConnection AddPhaseHandler(FramePhase phase, std::function<void(float deltaTime)> handler,
                                   std::string name = {});
    // Called in the Pause phase after the components' OnApplicationPause.
    HookConnection AddPauseListener(std::function<void(bool paused)> listener, std::string name = {});
    HookConnection AddFocusListener(std::function<void(bool focused)> listener, std::string name = {});

    // The backend's side: the app was paused or resumed, lost or gained focus.
    // The clock stops counting at once; the game hears of it in the next
    // frame's Pause phase. Repeating the current state changes nothing.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    bool IsPaused() const { return mPaused; }
    bool IsFocused() const { return mFocused; }

    // Runs one frame. Refused (logged) when called from inside a frame.
    void RunFrame();
    bool InFrame() const { return mInFrame; }
    // The phase running now; meaningful only inside a frame.
    FramePhase CurrentPhase() const { return mPhase; }

private:
    struct AppEvent {
        bool IsPause;
        bool Value;
    };

    template <class F> void RunPhase(FramePhase phase, float deltaTime, F&& work);
    void DeliverAppEvents();

    Clock mClock;
    Screen mScreen;
    DeviceInfo mDevice;
    PointerSampler mPointer;
    BackKey mBack;
    Keyboard mKeyboard;
    TextureStore mTextures;
    // The hooks outlive the scene, so components may drop their connections
    // in OnDestroy while the scene is torn down.
    std::array<HookList<float>, FramePhaseCount> mPhaseHandlers;
    HookList<bool> mPauseListeners;
    HookList<bool> mFocusListeners;
    std::vector<AppEvent> mAppEvents;
    bool mPaused = false;
    bool mFocused = true;
    bool mInFrame = false;
    FramePhase mPhase = FramePhase::Input;
    Game::Utils::MainThreadDispatcher mDispatcher;
    Game::Utils::NextFrameQueue mRoutines;
    Scene mScene;
};

} // namespace Engine
