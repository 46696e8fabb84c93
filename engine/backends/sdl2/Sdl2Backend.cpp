/*
 * Runs the engine's runtime inside an SDL window: it opens the video driver, window and renderer,
 * then advances one frame per step. Each step drains SDL's events into flags and the runtime's
 * input queues, settles the pause state and screen size from them, runs the frame, presents it and
 * waits out the rest of its time. Drawing happens inside the frame, through a handler on the
 * Render phase. Losing the window, the focus or a quit request all become a pause, so the runtime
 * hears of it in an ordinary frame.
 */
#include "engine/backends/sdl2/Sdl2Backend.h"

#include "engine/backends/sdl2/MixerAudioDevice.h"
#include "engine/backends/sdl2/PngWriter.h"
#include "engine/backends/sdl2/SceneRenderer.h"
#include "engine/backends/sdl2/ScreenMapping.h"
#include "framework/Log.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>

namespace Engine {

namespace {

// The smallest window, in window points. It bounds the opening size, later resizes from code and
// dragging by the user.
constexpr int MinimumWidth = 180;
constexpr int MinimumHeight = 320;

// A variable that is set but empty counts as not set.
bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

// The offscreen and dummy drivers invent a 1024×768 desktop nobody sees;
// shrinking the window to it would only change what a test sees.
bool HasRealScreen() {
    // The driver's name is null until SDL's video has started, so this has a meaning only after
    // SDL_Init.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

// On a screen shorter than the window, the default size shrinks to fit,
// keeping the portrait shape.
void FitToScreen(int& width, int& height) {
    SDL_Rect usable;
    // If the display's bounds cannot be read, the size asked for stands. Only the height is
    // compared; the width merely follows it.
    if (!HasRealScreen() || SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0 ||
        height <= usable.h) {
        return;
    }
    // A little room for the title bar.
    const int fitted = std::max(MinimumHeight, usable.h * 9 / 10);
    // The width needs the old height, so it is worked out first. On a usable height of 1000,
    // 720x1280 becomes 506x900: 1000 * 9 / 10 is 900, and 720 * 900 / 1280 rounds down to 506.
    width = std::max(MinimumWidth, width * fitted / height);
    height = fitted;
}

// Called before SDL_Init, since SDL reads some hints while starting or when it creates the window,
// and a later change would come too late.
void SetHints() {
    // An idle game left open must not keep the screen awake, and a windowed
    // game has no business turning the compositor off.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Fingers are read as fingers; made-up mouse events would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // SDL reads this as each texture is created, so it has to be in place before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_APP_NAME, "Quayvale");
}

} // namespace

// Stands for a successful SDL_Init. Whoever holds it must let go of the window and renderer first,
// because this shuts SDL down.
Sdl2Backend::SdlVideo::~SdlVideo() {
    SDL_Quit();
}

void Sdl2Backend::WindowDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void Sdl2Backend::RendererDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

// Looks only at the environment, so it can be asked before SDL starts. Naming a driver in
// SDL_VIDEODRIVER is enough, which lets the offscreen driver run with no display at all.
bool Sdl2Backend::DisplayAvailable() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("SDL_VIDEODRIVER");
}

// Every failure returns early with a reason and a message and leaves Backend unset. The locals are
// declared in the order video, window, renderer, so an early return destroys them in reverse and
// SDL shuts down last.
Sdl2Backend::OpenResult Sdl2Backend::Open(const Settings& settings) {
    OpenResult result;
    if (!DisplayAvailable()) {
        result.Why = Failure::NoDisplay;
        result.Error = "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
        return result;
    }
    SetHints();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        result.Why = Failure::NoDisplay;
        result.Error = std::string("the video driver did not start: ") + SDL_GetError();
        // No SdlVideo exists yet to do this, so a failed start is cleaned up by hand, after its
        // error text has been copied.
        SDL_Quit();
        return result;
    }
    // From here on every return shuts SDL down through this object.
    auto video = std::make_unique<SdlVideo>();
    if (!HasRealScreen()) {
        // Nobody sees the picture: drawing and presenting it through OpenGL
        // would load a software GL (some 50 MB) to copy it nowhere. The
        // environment's SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION
        // still win.
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    }

    // The minimum is applied before fitting, so FitToScreen divides by a height that is never
    // zero.
    int width = std::max(settings.Width, MinimumWidth);
    int height = std::max(settings.Height, MinimumHeight);
    FitToScreen(width, height);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.Fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    std::unique_ptr<SDL_Window, WindowDeleter> window(SDL_CreateWindow(
        settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
    if (!window) {
        result.Why = Failure::NoWindow;
        result.Error = std::string("no window: ") + SDL_GetError();
        return result;
    }
    SDL_SetWindowMinimumSize(window.get(), MinimumWidth, MinimumHeight);

    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // The error is logged before the second attempt, which could replace SDL's message. The
    // software renderer is asked for without vsync, so the pacer's wait sets the frame rate.
    if (!renderer) {
        Game::Utils::Log::Warning(std::string("[Sdl2Backend] no accelerated renderer (") + SDL_GetError() +
                                  "); drawing in software");
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer) {
        result.Why = Failure::NoWindow;
        result.Error = std::string("no renderer: ") + SDL_GetError();
        return result;
    }
    SDL_RendererInfo info;
    std::string rendererName = SDL_GetRendererInfo(renderer.get(), &info) == 0 ? info.name : "unknown";
    Game::Utils::Log::Info("[Sdl2Backend] window " + std::to_string(width) + "x" + std::to_string(height) +
                           " on '" + SDL_GetCurrentVideoDriver() + "', renderer '" + rendererName + "'" +
                           ((info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 ? " with vsync" : ""));

    // Ownership of SDL, the window and the renderer passes to the backend; the locals are empty
    // afterwards.
    result.Backend.reset(new Sdl2Backend(settings, std::move(video), std::move(window), std::move(renderer),
                                         std::move(rendererName)));
    return result;
}

// Clocks not given in the settings are replaced by the backend's own system clock. A caller that
// supplies the monotonic clock also turns pacing off: Step then never sleeps, so a test with its
// own time runs at full speed. Clocks passed in are held by reference and must outlive the
// backend.
Sdl2Backend::Sdl2Backend(const Settings& settings, std::unique_ptr<SdlVideo> video,
                         std::unique_ptr<SDL_Window, WindowDeleter> window,
                         std::unique_ptr<SDL_Renderer, RendererDeleter> renderer, std::string rendererName)
    : mVideo(std::move(video)), mWindow(std::move(window)), mRenderer(std::move(renderer)),
      mRendererName(std::move(rendererName)), mAudio(std::make_shared<MixerAudioDevice>()),
      mWall(settings.Wall != nullptr ? *settings.Wall : static_cast<const IWallClock&>(mSystemClock)),
      mMonotonic(settings.Monotonic != nullptr ? *settings.Monotonic
                                               : static_cast<const IMonotonicClock&>(mSystemClock)),
      mRuntime(mWall, mMonotonic, DefaultWidth, DefaultHeight), mPaced(settings.Monotonic == nullptr) {
    // The runtime was built with the default size; this puts the real one in before anything is
    // drawn.
    UpdateScreenSize();
    UpdateRefreshRate();
    mSceneRenderer = std::make_unique<SceneRenderer>(mRenderer.get(), mRuntime);
    // RunFrame reaches the scene renderer through this handler, so Step has no drawing call of its
    // own. It captures this, so the backend must stay at its address.
    mRenderHook = mRuntime.AddPhaseHandler(
        FramePhase::Render, [this](float) { mSceneRenderer->Draw(); }, "SceneRenderer");
}

Sdl2Backend::~Sdl2Backend() = default;

std::shared_ptr<IAudioDevice> Sdl2Backend::Audio() const {
    return mAudio;
}

bool Sdl2Backend::HasSound() const {
    return mAudio->IsOpen();
}

// The order matters: input and pause state first, so this frame acts on them, then the size, so it
// lays out and draws at the current one, and presenting only after RunFrame has drawn.
void Sdl2Backend::Step() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Handle(event);
    }
    // Once for the whole batch: a window that is shown, hidden and shown
    // again while it opens has not been paused.
    UpdatePause();
    UpdateScreenSize();
    const bool paused = mRuntime.IsPaused();
    // Chosen anew each frame, because the events just handled may have paused the game or moved
    // the window to another display, and the game may have changed its target.
    mPacer.SetFramesPerSecond(
        paused ? PausedFramesPerSecond
               : FramePacer::FramesPerSecond(mRefreshRate, mRuntime.Device().TargetFrameRate()));
    mRuntime.RunFrame();
    SDL_RenderPresent(mRenderer.get());
    if (mPaced) {
        Wait(mPacer.WaitAfterFrame(mMonotonic.Nanoseconds()));
    }
}

// Takes what the pacer has left of the frame; zero or less means the frame ran late and nothing is
// waited. The paused wait is in whole milliseconds, rounded down but at least 1, so 400,000 ns
// waits 1 ms rather than returning at once and spinning.
void Sdl2Backend::Wait(std::int64_t nanoseconds) const {
    if (nanoseconds <= 0) {
        return;
    }
    if (mRuntime.IsPaused()) {
        // Paused frames are slow; an event (the window coming back) cuts the
        // wait short. The event stays queued for the next Step.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::max<std::int64_t>(nanoseconds / 1'000'000, 1)));
        return;
    }
    std::this_thread::sleep_for(std::chrono::nanoseconds(nanoseconds));
}

// Mouse and touch share one pointer. Whichever presses first holds it, and a press from the other
// is dropped until it lifts. Each accepted position is kept in mLastPointer, so that
// ReleasePointer has somewhere to lift from.
void Sdl2Backend::Handle(const SDL_Event& event) {
    PointerSampler& pointer = mRuntime.Pointer();
    switch (event.type) {
    case SDL_QUIT:
        // The pause goes out with this Step's frame, so the game saves
        // before the loop ends.
        if (!mQuitRequested) {
            Game::Utils::Log::Info("[Sdl2Backend] asked to quit; pausing first so the game saves");
        }
        mQuitRequested = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        mMinimised = true;
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        mMinimised = false;
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event);
        break;
    case SDL_KEYDOWN: {
        // Repeats from a held key are dropped for every key here, so holding Backspace deletes
        // once and holding F11 does not flicker between modes.
        if (event.key.repeat != 0) {
            break;
        }
        const SDL_Keycode key = event.key.keysym.sym;
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
            mRuntime.Back().QueuePress();
        } else if (key == SDLK_BACKSPACE) {
            mRuntime.Typing().QueueBackspace();
        } else if (key == SDLK_F11 || (key == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT) != 0)) {
            ToggleFullscreen();
        }
        break;
    }
    // Typed characters arrive here as UTF-8, with the keyboard layout already applied; key presses
    // above serve only commands.
    case SDL_TEXTINPUT:
        mRuntime.Typing().QueueText(event.text.text);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID &&
            !mFingerDown) {
            mLastPointer = ScreenMapping::MouseToPointer(static_cast<float>(event.button.x),
                                                         static_cast<float>(event.button.y), WindowSize(),
                                                         DrawableSize());
            mMouseDown = true;
            pointer.QueueDown(mLastPointer);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        // Needs a press that was accepted. One ignored during a touch, or already ended by
        // ReleasePointer, must not queue a second release.
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID && mMouseDown) {
            mLastPointer = ScreenMapping::MouseToPointer(static_cast<float>(event.button.x),
                                                         static_cast<float>(event.button.y), WindowSize(),
                                                         DrawableSize());
            mMouseDown = false;
            pointer.QueueUp(mLastPointer);
        }
        break;
    case SDL_MOUSEMOTION:
        // Moves are queued with no button held too, so the pointer follows a hovering mouse.
        if (event.motion.which != SDL_TOUCH_MOUSEID && !mFingerDown) {
            mLastPointer = ScreenMapping::MouseToPointer(static_cast<float>(event.motion.x),
                                                         static_cast<float>(event.motion.y), WindowSize(),
                                                         DrawableSize());
            pointer.QueueMove(mLastPointer);
        }
        break;
    case SDL_FINGERDOWN:
        // The first finger is the pointer; others are ignored until it lifts.
        if (!mFingerDown && !mMouseDown) {
            mFingerDown = true;
            mFinger = event.tfinger.fingerId;
            mLastPointer = ScreenMapping::FingerToPointer(event.tfinger.x, event.tfinger.y, DrawableSize());
            pointer.QueueDown(mLastPointer);
        }
        break;
    case SDL_FINGERMOTION:
        // Movement of a second finger carries another id and is passed over, so the pointer does
        // not jump between fingers.
        if (mFingerDown && event.tfinger.fingerId == mFinger) {
            mLastPointer = ScreenMapping::FingerToPointer(event.tfinger.x, event.tfinger.y, DrawableSize());
            pointer.QueueMove(mLastPointer);
        }
        break;
    case SDL_FINGERUP:
        if (mFingerDown && event.tfinger.fingerId == mFinger) {
            mFingerDown = false;
            mLastPointer = ScreenMapping::FingerToPointer(event.tfinger.x, event.tfinger.y, DrawableSize());
            pointer.QueueUp(mLastPointer);
        }
        break;
    default:
        break;
    }
}

// Sets flags only; UpdatePause reads them once the whole batch of events is handled.
void Sdl2Backend::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        mMinimised = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
        mMinimised = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        mFocused = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        mFocused = false;
        // A press held while the window lost focus would never see its
        // release.
        ReleasePointer();
        break;
    // The window may now be on a display with another refresh rate, which the next pacing choice
    // should use.
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
    case SDL_WINDOWEVENT_MOVED:
        UpdateRefreshRate();
        break;
    default:
        break;
    }
}

// Ends whichever press is held, at the last known position. With both flags cleared, the real
// release, if it still comes, is ignored.
void Sdl2Backend::ReleasePointer() {
    if (mMouseDown || mFingerDown) {
        mMouseDown = false;
        mFingerDown = false;
        mRuntime.Pointer().QueueUp(mLastPointer);
    }
}

// Any one of the three reasons pauses: a window in full view but without focus is paused as well.
// A quit request keeps the pause on even if the focus returns.
void Sdl2Backend::UpdatePause() {
    mRuntime.NotifyFocus(mFocused);
    mRuntime.NotifyPause(mMinimised || !mFocused || mQuitRequested);
}

void Sdl2Backend::UpdateScreenSize() {
    const Vector2 size = DrawableSize();
    mRuntime.GetScreen().SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
}

// When SDL cannot tell the mode, the previous rate stays in use.
void Sdl2Backend::UpdateRefreshRate() {
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(mWindow.get(), &mode) == 0) {
        mRefreshRate = mode.refresh_rate;
    }
}

// The renderer's output is in real pixels. The fallback is in window points, which on a HiDPI
// screen gives a smaller size.
Vector2 Sdl2Backend::DrawableSize() const {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(mRenderer.get(), &width, &height) != 0) {
        SDL_GetWindowSize(mWindow.get(), &width, &height);
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

// In window points, the unit of SDL's mouse positions; MouseToPointer scales by DrawableSize over
// this.
Vector2 Sdl2Backend::WindowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(mWindow.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// Further calls do nothing. A game not yet paused gets one last frame with the pause in it, so it
// can save; after a quit request Step has normally delivered that already, and no extra frame
// runs.
void Sdl2Backend::Close() {
    if (mClosed) {
        return;
    }
    mClosed = true;
    if (!mRuntime.IsPaused()) {
        mRuntime.NotifyPause(true);
        mRuntime.RunFrame();
    }
}

// On failure returns false with the reason in error. The pixels must be read between drawing and
// presenting.
bool Sdl2Backend::WriteScreenshot(const std::string& path, std::string& error) {
    // Nothing ran since the last frame, so drawing again gives its picture;
    // the back buffer itself is gone once presented.
    mSceneRenderer->Draw();
    const Vector2 size = DrawableSize();
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    // RGB: the back buffer's alpha is whatever blending left there.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    if (surface == nullptr) {
        error = std::string("no surface for the screenshot: ") + SDL_GetError();
        return false;
    }
    // The pitch is passed because SDL pads rows to 4 bytes: a width of 101 takes 303 bytes of
    // colour in a row of 304.
    bool ok = SDL_RenderReadPixels(mRenderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels,
                                   surface->pitch) == 0;
    if (!ok) {
        error = std::string("could not read the frame: ") + SDL_GetError();
    } else {
        ok = PngWriter().Save(surface, path, error);
    }
    SDL_FreeSurface(surface);
    // Done after a failed read or save too, so the frame drawn above is still finished. It shows
    // the same picture again.
    SDL_RenderPresent(mRenderer.get());
    return ok;
}

// SDL's desktop full screen flag includes this bit, so both kinds of full screen count.
bool Sdl2Backend::IsFullscreen() const {
    return (SDL_GetWindowFlags(mWindow.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

// In window points, raised to the minimum. The runtime learns the new size at the next Step.
void Sdl2Backend::SetWindowSize(int width, int height) {
    SDL_SetWindowSize(mWindow.get(), std::max(width, MinimumWidth), std::max(height, MinimumHeight));
}

// The state is asked of SDL each time instead of being remembered, so a refused change cannot
// leave it wrong.
void Sdl2Backend::ToggleFullscreen() {
    const bool full = IsFullscreen();
    if (SDL_SetWindowFullscreen(mWindow.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Game::Utils::Log::Warning(std::string("[Sdl2Backend] full screen refused: ") + SDL_GetError());
    }
}

} // namespace Engine
