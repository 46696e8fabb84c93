/*
 * Runs the SDL2 backend against SDL's real event queue with no display. For each fixture test a
 * backend is opened, helpers push SDL events, Step takes them in, and the test then reads the
 * runtime's screen, pointer, back key and pause state. A pause listener added in SetUp appends to
 * Heard, so the pause and close tests compare the whole sequence of calls and not just the final
 * state. The tests outside the fixture cover a PNG writer that cannot load its image library and a
 * backend opened with no display.
 */
#include "engine/backends/sdl2/Sdl2Backend.h"

#include "engine/backends/sdl2/PngWriter.h"

#include "engine/HookConnection.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using Engine::Sdl2Backend;

// The backend on SDL's dummy drivers: a real SDL event queue and a software
// renderer with no display, so the test pushes the events a player's window
// would get and looks at what the game hears.
class Sdl2BackendTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Set before Open is called, because SDL picks its drivers when its subsystems start. The
        // last argument replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    static void TearDownTestSuite() {
        // The environment belongs to the whole process, so the dummy drivers are taken out again
        // for the suites that run afterwards.
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
    }

    void SetUp() override {
        Sdl2Backend::OpenResult opened = Sdl2Backend::Open({});
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use mBackend
        // without checking it for null.
        ASSERT_TRUE(opened.Backend) << opened.Error;
        mBackend = std::move(opened.Backend);
        // Unpaced, so the test runs at once.
        Runtime().Device().SetTargetFrameRate(0);
        mPauses = Runtime().AddPauseListener([this](bool paused) { Heard.push_back(paused); });
    }

    void TearDown() override {
        // The listener captures this and hangs on the backend's runtime, so it is disconnected
        // while both still exist.
        mPauses.Reset();
        mBackend.reset();
    }

    Engine::Runtime& Runtime() { return mBackend->GetRuntime(); }

    static void PushWindowEvent(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(id);
        // SDL copies the event into its queue, so the local may go out of scope before Step reads
        // it.
        SDL_PushEvent(&event);
    }
    static void PushMouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        // Motion and button data are different members of the SDL_Event union, so the coordinates
        // must go into the one that matches the type.
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        SDL_PushEvent(&event);
    }
    static void PushKey(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.keysym.mod = mod;
        SDL_PushEvent(&event);
    }

    // The size of the PNG the backend writes of its last frame; (0, 0) when
    // it wrote none that reads back.
    std::pair<int, int> ScreenshotSize() {
        // The process id keeps test processes running side by side from overwriting each other's
        // picture.
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("quayvale-shot-" + std::to_string(getpid()) + ".png");
        std::string error;
        if (!mBackend->WriteScreenshot(path.string(), error)) {
            // ASSERT macros only work in functions returning void, so a failure is recorded here
            // and (0, 0) goes back to the caller.
            ADD_FAILURE() << error;
            return {};
        }
        SDL_Surface* image = IMG_Load(path.string().c_str());
        // Removed before the null check, so a file that does not load is not left behind either.
        std::filesystem::remove(path);
        if (image == nullptr) {
            ADD_FAILURE() << IMG_GetError();
            return {};
        }
        // The size is copied out before the surface that holds it is freed.
        const std::pair size{image->w, image->h};
        SDL_FreeSurface(image);
        return size;
    }

    std::unique_ptr<Sdl2Backend> mBackend;
    Engine::HookConnection mPauses;
    // What the game's pause listener heard, in order.
    std::vector<bool> Heard;
};

TEST_F(Sdl2BackendTest, TheScreenIsTheWindowsDrawableInPixels) {
    mBackend->Step();
    EXPECT_EQ(Runtime().GetScreen().Width(), Sdl2Backend::DefaultWidth);
    EXPECT_EQ(Runtime().GetScreen().Height(), Sdl2Backend::DefaultHeight);
    EXPECT_EQ(Runtime().GetClock().FrameCount(), 1u);
}

TEST_F(Sdl2BackendTest, TheMouseIsThePointerFromTheBottomLeft) {
    PushMouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    mBackend->Step();
    Engine::PointerSampler& pointer = Runtime().Pointer();
    EXPECT_TRUE(pointer.WentDown());
    // Row 20 from the top has its centre at 20.5, which is 1003.5 from the bottom of a window 1024
    // high.
    EXPECT_EQ(pointer.Position(), Engine::Vector2(10.5f, 1024.0f - 20.5f));

    PushMouse(SDL_MOUSEMOTION, 30, 1000);
    // The move and the release reach the same Step: the pointer must report the release at the new
    // place, 1024 - 1000.5 = 23.5 from the bottom.
    PushMouse(SDL_MOUSEBUTTONUP, 30, 1000);
    mBackend->Step();
    EXPECT_TRUE(pointer.WentUp());
    EXPECT_EQ(pointer.Position(), Engine::Vector2(30.5f, 23.5f));
}

TEST_F(Sdl2BackendTest, EscapeAndTheAndroidBackKeyAreTheBackKey) {
    PushKey(SDLK_ESCAPE);
    PushKey(SDLK_AC_BACK);
    // An ordinary key among the presses: if it counted as the back key, the third step below would
    // still report one.
    PushKey(SDLK_a);
    mBackend->Step();
    EXPECT_TRUE(Runtime().Back().WentDown());
    mBackend->Step();
    EXPECT_TRUE(Runtime().Back().WentDown()) << "two presses, two frames";
    mBackend->Step();
    EXPECT_FALSE(Runtime().Back().WentDown());
}

TEST_F(Sdl2BackendTest, MinimisingOrLosingFocusPausesAndComingBackResumes) {
    mBackend->Step();
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    mBackend->Step();
    EXPECT_TRUE(Runtime().IsPaused());
    EXPECT_EQ(Heard, std::vector<bool>{true}) << "heard in the frame that saw it";
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    mBackend->Step();
    EXPECT_FALSE(Runtime().IsPaused());

    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    mBackend->Step();
    EXPECT_TRUE(Runtime().IsPaused());
    EXPECT_FALSE(Runtime().IsFocused());
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    mBackend->Step();
    EXPECT_FALSE(Runtime().IsPaused());
    // Each change is heard once, and focus lost and gained reads just like minimised and restored.
    EXPECT_EQ(Heard, (std::vector<bool>{true, false, true, false}));
}

TEST_F(Sdl2BackendTest, AWindowHiddenAndShownWhileItOpensWasNeverPaused) {
    // No Step comes before these events, unlike in the other pause tests, so they are all waiting
    // when the first frame runs.
    PushWindowEvent(SDL_WINDOWEVENT_SHOWN);
    PushWindowEvent(SDL_WINDOWEVENT_HIDDEN);
    PushWindowEvent(SDL_WINDOWEVENT_SHOWN);
    mBackend->Step();
    // A second step would bring out a pause that was only put off by a frame.
    mBackend->Step();
    EXPECT_TRUE(Heard.empty());
}

TEST_F(Sdl2BackendTest, ClosingPausesInTheSameStepSoTheGameSavesBeforeQuitting) {
    mBackend->Step();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    mBackend->Step();
    EXPECT_TRUE(mBackend->QuitRequested());
    EXPECT_EQ(Heard, std::vector<bool>{true});
    // Nothing more to tell the game on the way out.
    mBackend->Close();
    EXPECT_EQ(Heard, std::vector<bool>{true});
}

TEST_F(Sdl2BackendTest, LeavingWithoutACloseStillPausesOnce) {
    mBackend->Step();
    mBackend->Close();
    // Closing twice must not tell the game to pause a second time.
    mBackend->Close();
    EXPECT_EQ(Heard, std::vector<bool>{true});
}

TEST_F(Sdl2BackendTest, AScreenshotIsAPngOfTheWindowsSize) {
    mBackend->Step();
    EXPECT_EQ(ScreenshotSize(), (std::pair{Sdl2Backend::DefaultWidth, Sdl2Backend::DefaultHeight}));

    std::string error;
    // The folder does not exist, so the write fails, and the error has to name the path that was
    // asked for.
    EXPECT_FALSE(mBackend->WriteScreenshot("/no/such/folder/shot.png", error));
    EXPECT_NE(error.find("/no/such/folder/shot.png"), std::string::npos) << error;
}

// SDL_image is opened for the first screenshot: without it the screenshot
// fails with the reason and writes nothing, and the game is not stopped.
TEST(PngWriterTest, WithoutTheImageLibraryNothingIsWrittenAndItSaysWhy) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("quayvale-no-writer-" + std::to_string(getpid()) + ".png");
    std::string error;
    Engine::PngWriter writer("libquayvale-no-image.so.0");
    EXPECT_FALSE(writer.Save(surface, path.string(), error));
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    EXPECT_NE(error.find("libquayvale-no-image.so.0"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(path));
    // Cleared so that the text of the first failure cannot satisfy the check on the second: a
    // repeated attempt must give a reason too.
    error.clear();
    EXPECT_FALSE(writer.Save(surface, path.string(), error));
    EXPECT_FALSE(error.empty());
    SDL_FreeSurface(surface);
}

// A window resized while the game runs (its edge dragged, maximised) is the
// screen from the next step on: its picture, and where the pointer lands.
TEST_F(Sdl2BackendTest, AResizedWindowIsTheScreenFromTheNextStep) {
    mBackend->Step();
    mBackend->SetWindowSize(1280, 720);
    mBackend->Step();
    EXPECT_EQ(Runtime().GetScreen().Width(), 1280);
    EXPECT_EQ(Runtime().GetScreen().Height(), 720);

    PushMouse(SDL_MOUSEBUTTONDOWN, 1200, 700);
    mBackend->Step();
    // The pointer is flipped within the new height, giving 19.5; the opening height of 1024 would
    // give 323.5.
    EXPECT_EQ(Runtime().Pointer().Position(), Engine::Vector2(1200.5f, 720.0f - 700.5f));

    EXPECT_EQ(ScreenshotSize(), (std::pair{1280, 720}));
}

TEST(Sdl2BackendOpenTest, WithNoDisplayItSaysSoInsteadOfRunningUnseen) {
    const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* name : names) {
        if (const char* value = std::getenv(name)) {
            // The value is copied into a string before unsetenv, which may invalidate the pointer
            // getenv returned.
            saved.emplace_back(name, value);
        }
        unsetenv(name);
    }
    EXPECT_FALSE(Sdl2Backend::DisplayAvailable());
    Sdl2Backend::OpenResult opened = Sdl2Backend::Open({});
    EXPECT_FALSE(opened.Backend);
    EXPECT_EQ(opened.Why, Sdl2Backend::Failure::NoDisplay);

    // A driver asked for by name that does not exist fails to start.
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    opened = Sdl2Backend::Open({});
    EXPECT_FALSE(opened.Backend);
    EXPECT_EQ(opened.Why, Sdl2Backend::Failure::NoDisplay);
    EXPECT_NE(opened.Error.find("video driver"), std::string::npos) << opened.Error;
    unsetenv("SDL_VIDEODRIVER");
    // Only variables that were set are put back, so one that was absent stays absent rather than
    // becoming empty.
    for (const auto& [name, value] : saved) {
        setenv(name.c_str(), value.c_str(), 1);
    }
}

} // namespace
