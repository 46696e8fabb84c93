/*
 * Opens the SDL2 window, builds either the game's scene or the SDK panel in its runtime, and steps
 * frames until something asks to quit or the frame limit is reached. The screenshot is written
 * after the loop and before the backend is closed. The exit code is 1 when the window cannot be
 * opened or a requested screenshot is not written, and 0 otherwise.
 */
#include "app/WindowRunner.h"

#include "app/GameLauncher.h"
#include "app/GameScene.h"
#include "app/SdkPanelScene.h"
#include "engine/backends/sdl2/Sdl2Backend.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace App {

WindowRunner::WindowRunner(GameLauncher& launcher) : mLauncher(launcher) {}

void WindowRunner::ReportNoDisplay(const char* reason) {
    std::fprintf(stderr,
                 "quayvale: cannot open the window: %s; run `quayvale --headless` instead, or start it under "
                 "`xvfb-run -a quayvale`\n",
                 reason);
}

int WindowRunner::Run() {
    const LaunchOptions& options = mLauncher.Options();
    Engine::Sdl2Backend::Settings settings;
    // The size counts only when both sides are given; otherwise the backend's own default settings
    // stand.
    if (options.WindowWidth > 0 && options.WindowHeight > 0) {
        settings.Width = options.WindowWidth;
        settings.Height = options.WindowHeight;
    }
    settings.Fullscreen = options.Fullscreen;
    Engine::Sdl2Backend::OpenResult opened = Engine::Sdl2Backend::Open(settings);
    if (!opened.Backend) {
        if (opened.Why == Engine::Sdl2Backend::Failure::NoDisplay) {
            ReportNoDisplay(opened.Error.c_str());
        } else {
            std::fprintf(stderr, "quayvale: %s\n", opened.Error.c_str());
        }
        return 1;
    }
    Engine::Sdl2Backend& backend = *opened.Backend;
    // After the backend, so it goes first. One of the two scenes.
    std::optional<GameScene> game;
    std::optional<SdkPanelScene> panel;
    if (options.SdkPanel) {
        panel.emplace(backend.GetRuntime(), mLauncher.GameResources(), mLauncher.ForScene(backend.Audio()));
    } else {
        game.emplace(backend.GetRuntime(), mLauncher.Preferences(), mLauncher.GameResources(),
                     mLauncher.ForScene(backend.Audio()));
    }

    // Zero means no limit. The test on the sign keeps a negative count from turning into a huge
    // unsigned one.
    const std::uint64_t limit = options.Frames > 0 ? static_cast<std::uint64_t>(options.Frames) : 0;
    std::uint64_t frames = 0;
    // With the panel open, game is empty and only the backend can ask to quit.
    const auto quitting = [&backend, &game] {
        return backend.QuitRequested() || (game && game->QuitRequested());
    };
    while (!quitting() && (limit == 0 || frames < limit)) {
        backend.Step();
        ++frames;
    }

    int code = 0;
    if (options.Screenshot) {
        std::string error;
        // A quit counts even when it comes during the last allowed frame: with a limit of 3 and
        // the window closed in the third, no picture is written and the code is 1.
        if (quitting()) {
            std::fprintf(stderr, "quayvale: closed after %llu frames, before the screenshot\n",
                         static_cast<unsigned long long>(frames));
            code = 1;
        } else if (!backend.WriteScreenshot(*options.Screenshot, error)) {
            std::fprintf(stderr, "quayvale: %s\n", error.c_str());
            code = 1;
        } else {
            const Engine::Screen& screen = backend.GetRuntime().GetScreen();
            std::printf("screenshot: %s (%dx%d)\n", options.Screenshot->c_str(), screen.Width(),
                        screen.Height());
        }
    }
    // Leaving is a pause, which is when the game saves.
    backend.Close();
    std::printf("window: %llu frames, renderer '%s', sound %s\n", static_cast<unsigned long long>(frames),
                backend.RendererName().c_str(), backend.HasSound() ? "on" : "off");
    return code;
}

} // namespace App
