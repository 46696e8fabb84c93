#include "app/HeadlessRunner.h"

#include "app/GameLauncher.h"
#include "app/GameScene.h"
#include "app/StopSignals.h"
#include "engine/SystemClock.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "main/Main.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace App {

HeadlessRunner::HeadlessRunner(GameLauncher& launcher) : mLauncher(launcher) {}

int HeadlessRunner::Run(double seconds) {
    // Before the scene: the art is painted on worker threads, which must not
    // take the signals either.
    StopSignals stop;
    Engine::HeadlessBackend backend;
    // The saved game's absence and opening waits are counted against the
    // wall clock, so the simulated one starts where the machine's is.
    backend.SetNow(Engine::SystemClock().NowTicks());
    Engine::Runtime& runtime = backend.GetRuntime();
    const GameScene scene(runtime, mLauncher.Preferences(), mLauncher.GameResources(), mLauncher.ForScene({}));
    Game::Main& main = scene.GetMain();

    // A second at a time, so a quit the game or a signal asks for ends the run.
    for (double played = 0.0; played < seconds && !scene.QuitRequested() && !stop.Requested();
         played += 1.0) {
        backend.Advance(std::min(1.0, seconds - played));
    }
    const unsigned long long frames = runtime.GetClock().FrameCount();
    // Leaving is a pause, which is when the game saves.
    backend.Pause();

    const std::string state(Game::Main::ToString(main.State()));
    const Engine::IPreferenceStore& saved = mLauncher.Preferences();
    std::printf("headless: %llu frames over %.1f simulated seconds\n", frames,
                static_cast<double>(frames) / 60.0);
    std::printf("start-up: %s\n", state.c_str());
    std::printf("scene objects: %zu\n", backend.GetScene().ObjectCount());
    std::printf("saved: session %d, %s coins\n", saved.GetInt(Game::Main::SessionNumberField),
                saved.GetString(Game::Main::UserRevenueCoinsField, "no").c_str());
    std::printf("data folder: %s\n", mLauncher.Folders().SavePath().c_str());
    return main.State() == Game::Main::Lifecycle::Running ? 0 : 1;
}

} // namespace App
