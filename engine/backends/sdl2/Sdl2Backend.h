#pragma once

#include "engine/HookConnection.h"
#include "engine/Runtime.h"
#include "engine/SystemClock.h"
#include "engine/Vector2.h"
#include "engine/backends/sdl2/FramePacer.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace Engine {

class IAudioDevice;
class IMonotonicClock;
class IWallClock;
class MixerAudioDevice;
class SceneRenderer;

// The game in a real window: the same Runtime as the headless backend, on the
// machine's clock, drawn with SDL_Renderer in the Render phase, heard through
// SDL2_mixer. A resizable portrait window whose drawable size, in pixels, is
// the Runtime's screen; canvases scale from their reference resolution.
//
// Input: the left mouse button or one finger is the pointer (flipped to the
// engine's bottom-left origin), Escape and the Android back key are the back
// key, F11 or Alt+Enter toggles full screen. Minimising, hiding or losing
// focus is the game's pause, coming back is the resume; while paused, frames
// run at a few per second (the clock leaves that time out). Closing the
// window, SIGTERM and SIGINT (SDL turns them into a quit) pause first, so the
// game saves, and then quit.
//
// Frames are paced to the lower of the display's refresh and the game's
// target frame rate, with vsync where the renderer has it and a frame cap of
// our own, since the software and offscreen paths present at once.
class Sdl2Backend {
public:
    // The reference screen is 1280×2272; the window opens at 45% of it.
    static constexpr int DefaultWidth = 576;
    static constexpr int DefaultHeight = 1024;
    static constexpr int PausedFramesPerSecond = 10;

    struct Settings {
        std::string Title = "Quayvale";
        int Width = DefaultWidth;
        int Height = DefaultHeight;
        bool Fullscreen = false;
        // The clocks the frames run on; none (the game's case) is the
        // machine's, paced as below. A driven clock (a benchmark playing
        // minutes of the game in seconds) runs unpaced: its time moves only
        // when its owner moves it, so there is nothing to wait for.
        const IWallClock* Wall = nullptr;
        const IMonotonicClock* Monotonic = nullptr;

        // The default window on the time of one clock that is both (a
        // driven clock).
        template <class BothClocks> static Settings DrivenBy(const BothClocks& clock) {
            Settings settings;
            settings.Wall = &clock;
            settings.Monotonic = &clock;
            return settings;
        }
    };

    enum class Failure {
        None,
        // No display to open a window on (no DISPLAY or WAYLAND_DISPLAY, and
        // no SDL_VIDEODRIVER asked for), or the video driver would not start.
        NoDisplay,
        // Video started, but no window or renderer could be made.
        NoWindow,
    };

    struct OpenResult {
        std::unique_ptr<Sdl2Backend> Backend;
        Failure Why = Failure::None;
        std::string Error;
    };

    // Whether there is a display to try: DISPLAY or WAYLAND_DISPLAY, or an SDL
    // video driver asked for by name (SDL_VIDEODRIVER=offscreen in a test).
    // With none SDL would quietly fall back to its offscreen driver, and the
    // game would run where nobody can see it.
    static bool DisplayAvailable();

    // Starts SDL video, opens the window and its renderer, and the sound (a
    // missing sound card is no failure). Only one backend at a time.
    static OpenResult Open(const Settings& settings);

    Sdl2Backend(const Sdl2Backend&) = delete;
    Sdl2Backend& operator=(const Sdl2Backend&) = delete;
    ~Sdl2Backend();

    Runtime& GetRuntime() { return mRuntime; }
    Scene& GetScene() { return mRuntime.GetScene(); }
    // Never null; silent when no sound card opened.
    std::shared_ptr<IAudioDevice> Audio() const;
    bool HasSound() const;
    // The SDL renderer's name ("opengl", "software", ...), for the log.
    const std::string& RendererName() const { return mRendererName; }

    // One turn of the loop: the events that arrived, one frame (drawn in its
    // Render phase), the present, then the wait until the next frame is due.
    void Step();
    // The player closed the window, or a signal asked to quit. The pause
    // went out with the frame that saw it.
    bool QuitRequested() const { return mQuitRequested; }
    // Leaving: pauses (one more frame, so the game hears of it and saves)
    // unless already paused. Call once the loop is over; repeating is harmless.
    void Close();

    // Draws the scene as the last frame left it and writes it as a PNG. On
    // failure returns false with the reason in `error`.
    bool WriteScreenshot(const std::string& path, std::string& error);

    void ToggleFullscreen();
    bool IsFullscreen() const;
    // Resizes the window, in points, as a player dragging its edge would (a
    // scripted test's resize); the screen follows from the next Step.
    void SetWindowSize(int width, int height);

    // The renderer's size in pixels, and the window's in the points mouse
    // events are given in; they differ on a HiDPI screen. A scripted test
    // places its mouse events with them.
    Vector2 DrawableSize() const;
    Vector2 WindowSize() const;

private:
    struct SdlVideo {
        SdlVideo() = default;
        SdlVideo(const SdlVideo&) = delete;
        SdlVideo& operator=(const SdlVideo&) = delete;
        ~SdlVideo();
    };
    struct WindowDeleter {
        void operator()(SDL_Window* window) const;
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* renderer) const;
    };

    Sdl2Backend(const Settings& settings, std::unique_ptr<SdlVideo> video,
                std::unique_ptr<SDL_Window, WindowDeleter> window,
                std::unique_ptr<SDL_Renderer, RendererDeleter> renderer, std::string rendererName);

    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void ReleasePointer();
    void UpdatePause();
    void UpdateScreenSize();
    void UpdateRefreshRate();
    void Wait(std::int64_t nanoseconds) const;

    // Declared in teardown order, last first: what draws goes before the
    // renderer, the scene before the sound, and SDL itself last of all.
    std::unique_ptr<SdlVideo> mVideo;
    std::unique_ptr<SDL_Window, WindowDeleter> mWindow;
    std::unique_ptr<SDL_Renderer, RendererDeleter> mRenderer;
    std::string mRendererName;
    std::shared_ptr<MixerAudioDevice> mAudio;
    SystemClock mSystemClock;
    const IWallClock& mWall;
    const IMonotonicClock& mMonotonic;
    Runtime mRuntime;
    std::unique_ptr<SceneRenderer> mSceneRenderer;
    HookConnection mRenderHook;

    FramePacer mPacer;
    bool mPaced = true;
    int mRefreshRate = 0;
    bool mQuitRequested = false;
    bool mClosed = false;
    bool mMinimised = false;
    bool mFocused = true;
    // The mouse button or finger that holds the pointer down.
    bool mMouseDown = false;
    bool mFingerDown = false;
    std::int64_t mFinger = 0;
    Vector2 mLastPointer;
};

} // namespace Engine
