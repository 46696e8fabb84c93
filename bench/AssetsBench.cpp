// Start-up cost of the generated art and sound: every sprite, background,
// material and clip the shipped configuration names, drawn and synthesised
// from nothing. Target: the whole set well under 200 ms.

#include "assets/GeneratedAssets.h"
#include "scene/AssetManifestBuilder.h"
#include "core/config/ServiceConf.h"
#include "engine/Resources.h"
#include "engine/SpriteAtlas.h"
#include "engine/TextureStore.h"
#include "framework/Log.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

// Gives nothing when the file cannot be opened, while an empty file gives an empty string. The
// path comes without its extension.
std::optional<std::string> ReadShipped(std::string_view path) {
    std::ifstream file(std::string(QUAYVALE_SOURCE_DIR) + "/resources/" + std::string(path) + ".json");
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A configuration that fails to load gives an empty manifest, which WholeSet recognises by its
// lack of buildings.
Game::Assets::AssetManifest ShippedManifest() {
    auto result =
        Game::Services::ServiceConf::Create(Game::Services::Environment::Production, 1, ReadShipped);
    if (!result.Ok()) {
        return {};
    }
    return Game::Scenes::AssetManifestBuilder::FromConfiguration(*result.Conf);
}

// Times art and sound together. The manifest is made before the loop, so reading the configuration
// is not counted.
void WholeSet(benchmark::State& state) {
    Game::Utils::Log::SetConsoleLevel(Game::Utils::LogLevel::Error);
    const Game::Assets::AssetManifest manifest = ShippedManifest();
    // Without this check a failed load would be timed as a very fast run.
    if (manifest.Buildings.empty()) {
        state.SkipWithError("the shipped configuration did not load");
        return;
    }
    for (auto _ : state) {
        // New stores on each pass keep one pass's results out of the next; making and destroying
        // them is part of the time measured.
        Engine::TextureStore textures;
        Engine::Resources resources(std::string(QUAYVALE_SOURCE_DIR) + "/resources");
        auto atlas = Game::Assets::GeneratedAssets::Build(manifest, textures, resources);
        // Makes the compiler treat the atlas as used, so the work behind it cannot be dropped.
        benchmark::DoNotOptimize(atlas);
    }
}
BENCHMARK(WholeSet)->Unit(benchmark::kMillisecond);

// The picture share of the cost, to set beside SoundsOnly when WholeSet gets slower.
void ArtOnly(benchmark::State& state) {
    Game::Utils::Log::SetConsoleLevel(Game::Utils::LogLevel::Error);
    const Game::Assets::AssetManifest manifest = ShippedManifest();
    for (auto _ : state) {
        Engine::TextureStore textures;
        Engine::Resources resources(std::string(QUAYVALE_SOURCE_DIR) + "/resources");
        auto atlas = Game::Assets::GeneratedAssets::BuildArt(manifest, textures, resources);
        benchmark::DoNotOptimize(atlas);
    }
}
BENCHMARK(ArtOnly)->Unit(benchmark::kMillisecond);

void SoundsOnly(benchmark::State& state) {
    Game::Utils::Log::SetConsoleLevel(Game::Utils::LogLevel::Error);
    const Game::Assets::AssetManifest manifest = ShippedManifest();
    for (auto _ : state) {
        Engine::Resources resources(std::string(QUAYVALE_SOURCE_DIR) + "/resources");
        Game::Assets::GeneratedAssets::BuildSounds(manifest, resources);
        // BuildSounds hands nothing back to hold on to here, so this makes the compiler treat
        // pending writes to memory as seen.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SoundsOnly)->Unit(benchmark::kMillisecond);

} // namespace
