// Cold start of the game in its window, as a player launches it: the data
// folder prepared (lock, log file, preference store), SDL's window and
// renderer opened, the sound device opened, the scene built with its
// generated art and sound, and the first frame run and presented. Target:
// under 300 ms.
//
// It runs where there is no screen: SDL's offscreen video driver with the
// software renderer and the dummy sound driver, set before SDL starts. It is
// one start per process, the one a player waits for: a second start in the
// same process finds the libraries loaded and the caches warm. The data
// folder is fresh, so it is a first launch. The time of each part is a
// counter, in ms.

#include "TemporaryFolder.h"
#include "app/GameLauncher.h"
#include "app/GameScene.h"
#include "engine/backends/sdl2/Sdl2Backend.h"
#include "framework/Log.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void UseHeadlessDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

void BM_WindowColdStartToFirstFrame(benchmark::State& state) {
    UseHeadlessDrivers();
    Game::Utils::Log::SetConsoleLevel(Game::Utils::LogLevel::Error);
    double prepare = 0.0;
    double open = 0.0;
    double build = 0.0;
    double frame = 0.0;
    for (auto _ : state) {
        const Bench::TemporaryFolder folder("quayvale-start");
        App::LaunchOptions options;
        options.DataDir = folder.Path();

        const Clock::time_point t0 = Clock::now();
        App::GameLauncher launcher(options);
        if (folder.Path().empty() || !launcher.Prepare()) {
            state.SkipWithError(("the launcher did not prepare: " + launcher.Error()).c_str());
            break;
        }
        const Clock::time_point t1 = Clock::now();
        Engine::Sdl2Backend::OpenResult opened = Engine::Sdl2Backend::Open({});
        if (!opened.Backend) {
            state.SkipWithError(("no window: " + opened.Error).c_str());
            break;
        }
        Engine::Sdl2Backend& backend = *opened.Backend;
        const Clock::time_point t2 = Clock::now();
        std::optional<App::GameScene> scene;
        scene.emplace(backend.GetRuntime(), launcher.Preferences(), launcher.GameResources(),
                      App::ScenePlatform{backend.Audio()});
        const Clock::time_point t3 = Clock::now();
        // The window runner's first turn: events, the frame, the present.
        backend.Step();
        const Clock::time_point t4 = Clock::now();

        state.SetIterationTime(std::chrono::duration<double>(t4 - t0).count());
        prepare += Ms(t0, t1);
        open += Ms(t1, t2);
        build += Ms(t2, t3);
        frame += Ms(t3, t4);
        // Closing, as the runner does after its last frame, outside the time.
        scene.reset();
        backend.Close();
    }
    const auto average = [&state](double total) {
        return benchmark::Counter(
            total / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1)));
    };
    state.counters["PrepareMs"] = average(prepare);
    state.counters["OpenWindowMs"] = average(open);
    state.counters["BuildSceneMs"] = average(build);
    state.counters["FirstFrameMs"] = average(frame);
}
BENCHMARK(BM_WindowColdStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace
