// Cold start of the headless game: from an empty scene to the end of the
// start-up sequence (configuration read, named values, save loaded, every
// step run). Target: under 100 ms.

#include "main/Main.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/Resources.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "framework/Log.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace {

void ColdStartToRunning(benchmark::State& state) {
    Game::Utils::Log::SetConsoleLevel(Game::Utils::LogLevel::Error);
    const Engine::Resources resources(std::string(QUAYVALE_SOURCE_DIR) + "/resources");
    for (auto _ : state) {
        Engine::MemoryPreferenceStore store;
        Engine::HeadlessBackend backend;
        Game::MainReferences references;
        references.Device = &backend.GetRuntime().Device();
        references.Clock = &backend.GetRuntime().GetClock();
        references.Preferences = &store;
        references.Resources = &resources;
        references.Frames = &backend.GetRuntime().Routines();
        Game::Main& main = backend.GetScene().CreateGameObject("Main").AddComponent<Game::Main>(references);
        backend.Step();
        if (main.State() != Game::Main::Lifecycle::Running) {
            state.SkipWithError("start-up did not complete");
            break;
        }
    }
}
BENCHMARK(ColdStartToRunning)->Unit(benchmark::kMillisecond);

} // namespace
