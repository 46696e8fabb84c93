// Peak memory of five minutes of play in the game's window: the game started
// as the window runner starts it (launcher, window, scene with its generated
// art and sound), then 18,000 frames at 60 fps on a driven clock, so the
// five minutes take as long as the drawing does. The player taps across the
// window twice a second (plots, boxes, the HUD's buttons, the windows they
// open and their close buttons). Target:
// peak resident memory under 80 MB.
//
// BM_WindowGrownPeakMemory/H plays the same five minutes, but ten seconds in
// the player makes the window H pixels tall (maximised on a bigger monitor),
// so the art is painted again, finer, for it. Same target.
//
// It runs without a screen: SDL's offscreen video driver, the software
// renderer, the dummy sound driver. The figure is the process's peak
// (VmHWM), so each benchmark must run alone in its program
// (--benchmark_filter); counters also give the resident size once the first
// frame is drawn and at the end.

#include "TemporaryFolder.h"
#include "app/GameLauncher.h"
#include "app/GameScene.h"
#include "engine/backends/headless/DrivenClock.h"
#include "engine/backends/sdl2/Sdl2Backend.h"
#include "framework/Log.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

constexpr int FramesPerSecond = 60;
constexpr int PlaySeconds = 5 * 60;
constexpr std::int64_t FrameNs = 1'000'000'000 / FramesPerSecond;
// 2026-01-05 09:00, a weekday morning.
constexpr std::int64_t StartTicks = 639'032'004'000'000'000;

// A line of /proc/self/status ("VmHWM", "VmRSS") in MB; 0 when unreadable.
double StatusMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::strtod(line.c_str() + field.size() + 1, nullptr) / 1024.0;
        }
    }
    return 0.0;
}

void PushMouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

// The player's hand: a tap twice a second on the next point of a 6×10 grid
// over the window. No back key: on the board it asks whether to leave, and
// the next tap may say yes.
void Play(int frame) {
    constexpr int Columns = 6;
    constexpr int Rows = 10;
    constexpr int TapEvery = FramesPerSecond / 2;
    const int tap = frame / TapEvery;
    const int x = (tap % Columns * 2 + 1) * Engine::Sdl2Backend::DefaultWidth / (2 * Columns);
    const int y = (tap / Columns % Rows * 2 + 1) * Engine::Sdl2Backend::DefaultHeight / (2 * Rows);
    if (frame % TapEvery == 0) {
        PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
    } else if (frame % TapEvery == 2) {
        PushMouse(SDL_MOUSEBUTTONUP, x, y);
    }
}

// The player's hand as above; `grownHeight` above 0 also resizes the window,
// in the reference shape, ten seconds in.
void PlayFiveMinutes(benchmark::State& state, int grownHeight) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Game::Utils::Log::SetConsoleLevel(Game::Utils::LogLevel::Error);
    for (auto _ : state) {
        const Bench::TemporaryFolder folder("quayvale-memory");
        App::LaunchOptions options;
        options.DataDir = folder.Path();
        App::GameLauncher launcher(options);
        if (folder.Path().empty() || !launcher.Prepare()) {
            state.SkipWithError(("the launcher did not prepare: " + launcher.Error()).c_str());
            break;
        }
        Engine::DrivenClock clock(StartTicks);
        Engine::Sdl2Backend::OpenResult opened =
            Engine::Sdl2Backend::Open(Engine::Sdl2Backend::Settings::DrivenBy(clock));
        if (!opened.Backend) {
            state.SkipWithError(("no window: " + opened.Error).c_str());
            break;
        }
        Engine::Sdl2Backend& backend = *opened.Backend;
        std::optional<App::GameScene> scene;
        scene.emplace(backend.GetRuntime(), launcher.Preferences(), launcher.GameResources(),
                      App::ScenePlatform{backend.Audio()});
        backend.Step();
        state.counters["StartedRssMb"] = StatusMb("VmRSS");
        // The runner's loop ends when the player leaves; the seconds played say
        // whether a tap did that early.
        int frame = 1;
        for (; frame < PlaySeconds * FramesPerSecond && !backend.QuitRequested() && !scene->QuitRequested();
             ++frame) {
            Play(frame);
            if (grownHeight > 0 && frame == 10 * FramesPerSecond) {
                backend.SetWindowSize(grownHeight * 9 / 16, grownHeight);
            }
            clock.Advance(FrameNs);
            backend.Step();
        }
        state.counters["PlayedSeconds"] = static_cast<double>(frame) / FramesPerSecond;
        state.counters["EndRssMb"] = StatusMb("VmRSS");
        state.counters["PeakRssMb"] = StatusMb("VmHWM");
        scene.reset();
        backend.Close();
    }
}
void BM_WindowFiveMinutesPeakMemory(benchmark::State& state) {
    PlayFiveMinutes(state, 0);
}
BENCHMARK(BM_WindowFiveMinutesPeakMemory)->Unit(benchmark::kSecond)->Iterations(1);

void BM_WindowGrownPeakMemory(benchmark::State& state) {
    PlayFiveMinutes(state, static_cast<int>(state.range(0)));
}
// A 1440-pixel monitor's maximised window keeps three quarters of the art's
// pixels, a 2160-pixel one all of them.
BENCHMARK(BM_WindowGrownPeakMemory)->Arg(1380)->Arg(2100)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
