// One frame of the real game drawn as the window draws it: the scene the
// runners build (generated art, the board, the HUD), started by the game's
// own start-up, every usable plot open and holding an opened building of a
// different level, at the default window size 576×1024 on SDL's software
// renderer (the slowest path a player can get). Target: under 4 ms a frame.
// A frame is the game's step and the drawing. With QUAYVALE_BENCH_PNG set to
// a file name, the last frame drawn is written there, to see what was timed.

#include "main/Main.h"
#include "main/MainSceneReferences.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/Resources.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/backends/sdl2/SceneRenderer.h"
#include "field/IFieldWorld.h"
#include "field/ViewField.h"
#include "field/ViewLevel.h"
#include "framework/Log.h"
#include "framework/scene/RuntimeBinding.h"
#include "scene/SceneContent.h"
#include "scene/SceneLayout.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int Width = 576;
constexpr int Height = 1024;

class RunningGame {
public:
    RunningGame() {
        Game::Utils::Log::SetConsoleLevel(Game::Utils::LogLevel::Error);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        mSurface = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_RGBA32);
        mRenderer = SDL_CreateSoftwareRenderer(mSurface);

        const Game::MainReferences references =
            Game::MainSceneReferences::Of(mBackend.GetRuntime(), mContent, mStore, mResources);
        mMain = &mBackend.GetScene().CreateGameObject("Main").AddComponent<Game::Main>(references);
        // Start-up, and the HUD over the board.
        mBackend.Advance(2.0);
        FillBoard();
        mDrawer = std::make_unique<Engine::SceneRenderer>(mRenderer, mBackend.GetRuntime());
    }

    ~RunningGame() {
        mDrawer.reset();
        SDL_DestroyRenderer(mRenderer);
        SDL_FreeSurface(mSurface);
    }

    bool IsRunning() const { return mMain->State() == Game::Main::Lifecycle::Running; }
    int Buildings() const {
        int count = 0;
        for (const Game::Views::ViewField* field : mContent.Field.Level->ViewFields()) {
            count += field->Building() != nullptr ? 1 : 0;
        }
        return count;
    }

    void SaveIfAsked() const {
        if (const char* file = std::getenv("QUAYVALE_BENCH_PNG")) {
            IMG_SavePNG(mSurface, file);
        }
    }

    void Frame() {
        mBackend.Step();
        mDrawer->Draw();
    }

private:
    // Every usable plot open, each with an opened building of the city's
    // ladder, lowest first, so the tallest stand at the back rows.
    void FillBoard() {
        Game::Views::ViewLevel& level = *mContent.Field.Level;
        level.SetFieldsState(Game::Scenes::SceneLayout::UsablePlotCount);
        const std::vector<Game::Models::ModelBuilding>& ladder = level.WorldService()->ModelBuildings();
        for (int i = 0; i < Game::Scenes::SceneLayout::UsablePlotCount && !ladder.empty(); ++i) {
            const Game::Models::ModelBuilding& model = ladder[static_cast<std::size_t>(i) % ladder.size()];
            level.GenerateBuildingOnEmptyFields(model, Game::Models::ModelPacking::None(), false);
        }
        mBackend.Advance(3.0);
    }

    Engine::MemoryPreferenceStore mStore;
    Engine::HeadlessBackend mBackend{Width, Height};
    Engine::Resources mResources{std::string(QUAYVALE_SOURCE_DIR) + "/resources"};
    Game::Utils::RuntimeBinding mBinding{mBackend.GetRuntime(), &mResources};
    Game::Scenes::SceneContent mContent =
        Game::Scenes::SceneContent::Build(mBackend.GetRuntime(), mResources);
    Game::Main* mMain = nullptr;
    SDL_Surface* mSurface = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    std::unique_ptr<Engine::SceneRenderer> mDrawer;
};

void FullBoardWithHud(benchmark::State& state) {
    RunningGame game;
    if (!game.IsRunning()) {
        state.SkipWithError("start-up did not complete");
        return;
    }
    game.Frame();
    for (auto _ : state) {
        game.Frame();
    }
    state.counters["buildings"] = game.Buildings();
    game.SaveIfAsked();
}
BENCHMARK(FullBoardWithHud)->Unit(benchmark::kMillisecond);

} // namespace
