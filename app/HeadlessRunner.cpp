#include "app/HeadlessRunner.h"

#include "app/GameLauncher.h"
#include "app/GameScene.h"
#include "main/Main.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/backends/headless/HeadlessBackend.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace App {

HeadlessRunner::HeadlessRunner(GameLauncher& launcher) : mLauncher(launcher) {}

int HeadlessRunner::Run(double seconds) {
    // The run's clock is simulated, so its saves would stamp a made-up
    // "SaveTime" into the player's real game; it saves to memory instead.
    // Declared first: the game saves into it until the scene is gone.
    Engine::MemoryPreferenceStore preferences;
    Engine::HeadlessBackend backend;
    Engine::Runtime& runtime = backend.GetRuntime();
    const GameScene scene(runtime, preferences, mLauncher.GameResources(), {});
    Game::Main& main = scene.GetMain();

    // A second at a time, so a quit the game asks for ends the run.
    for (double played = 0.0; played < seconds && !scene.QuitRequested(); played += 1.0) {
        backend.Advance(std::min(1.0, seconds - played));
    }
    const unsigned long long frames = runtime.GetClock().FrameCount();
    // Leaving is a pause, which is when the game saves.
    backend.Pause();

    const std::string state(Game::Main::ToString(main.State()));
    std::printf("headless: %llu frames over %.1f simulated seconds\n", frames, seconds);
    std::printf("start-up: %s\n", state.c_str());
    std::printf("scene objects: %zu\n", backend.GetScene().ObjectCount());
    std::printf("data folder: %s\n", mLauncher.Folders().SavePath().c_str());
    return main.State() == Game::Main::Lifecycle::Running ? 0 : 1;
}

} // namespace App
