// One frame of a full board in the headless backend: 21 plots, each holding
// an opened building that earns, all 13 field plugins in their start-up
// order, and 100 jobs running beside them (hint hands, bubbles, window
// fades). The frame is the whole engine frame: the board's update with its
// plugins, the job pass, the animators. Target: under 20 us of CPU a frame,
// and as fast after an hour of play as at the start.
//
// The three plugins whose own parts are not built yet (the merge hint, the
// trash hint and the ship service) stand in as plugins that do nothing.

#include "core/models/ModelCity.h"
#include "core/models/ModelField.h"
#include "core/models/ModelGenerator.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "field/FieldSoundsPlayer.h"
#include "field/ICityLayouts.h"
#include "field/IFieldWorld.h"
#include "field/IPlayerStatLevel.h"
#include "field/ISpeedUpTimer.h"
#include "field/ServiceFactory.h"
#include "field/ViewBadge.h"
#include "field/ViewBuilding.h"
#include "field/ViewField.h"
#include "field/ViewLevel.h"
#include "field/plugins/AdPlugin.h"
#include "scene/BuildingTemplate.h"
#include "field/plugins/AnalyticsPlugin.h"
#include "field/plugins/BuildingAlphaPlugin.h"
#include "field/plugins/CalculatorCoinsPlugin.h"
#include "field/plugins/CalculatorExperiencePlugin.h"
#include "field/plugins/GeneratorPlugin.h"
#include "field/plugins/HUDPlugin.h"
#include "field/plugins/IFieldHud.h"
#include "field/plugins/IInterstitialAnalytics.h"
#include "field/plugins/IInterstitialMediator.h"
#include "field/plugins/ProcessorFieldsPlugin.h"
#include "field/plugins/SoundPlayerPlugin.h"
#include "field/plugins/VibrationPlugin.h"
#include "framework/Job.h"
#include "framework/Log.h"
#include "framework/SystemRandom.h"
#include "framework/scene/RuntimeBinding.h"
#include "framework/scene/SceneJob.h"
#include "platform/haptics/VibrationService.h"
#include "platform/sound/SoundsPlayer.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace Models = Game::Models;
namespace Plugins = Game::Plugins::ViewLevel;
namespace Views = Game::Views;
using Game::Utils::BigInteger;
using Game::Utils::Parameter;
using Platform::Utils::BigDecimal;

// World's saved layout, the city's building limit and the scene's plot objects are all sized by
// this one number. IsFull needs a building on each plot, so the three have to stay in step.
constexpr int PlotCount = 21;
constexpr int LadderSize = 5;
constexpr int RunningJobs = 100;

// Plays both the world service and the layout store for the level. Both interfaces reach the same
// City, so a layout saved through SetLayout is what the next GetLayout returns.
class World final : public Views::IFieldWorld, public Views::ICityLayouts {
public:
    World() {
        for (int level = 0; level < LadderSize; ++level) {
            Models::ModelBuilding model;
            model.Level = level;
            model.SpriteBuilding = "house_" + std::to_string(level);
            model.SpriteShadow = "shadow_" + std::to_string(level);
            // Payout times are staggered from 5 to 9 seconds, so buildings of different levels
            // don't all come due in the same frame.
            model.Timer = 5.0f + static_cast<float>(level);
            // The profit has a fractional part at each level, 1.35 at level 0 up to 13.35 at level
            // 4, so the coin sums go through real decimal work and not just whole numbers.
            model.ProfitPerSec = *BigDecimal::Parse(std::to_string(3 * level + 1) + ".35");
            model.MergeExp = BigInteger(10);
            Ladder.push_back(model);
        }
        City.ModelBuildings = Ladder;
        City.BuildingCountMax->SetValue(PlotCount);
        for (int plot = 0; plot < PlotCount; ++plot) {
            // The names must match the plot objects and field rows that FullBoard creates. Levels
            // cycle through 0 to 3, so plot 4 starts again at 0 and plot 20 also gets 0; no plot
            // starts on the top level, 4.
            City.State.push_back({"Field" + std::to_string(plot), plot % (LadderSize - 1)});
        }
    }
    Models::ModelCity* ActiveCity() const override { return &City; }
    const std::vector<Models::ModelBuilding>& ModelBuildings() const override { return Ladder; }
    void SetGlobalBuildingLevel(int) override {}
    void TryActivateNextCity(const Models::ModelBuilding&) override {}
    std::vector<Models::ViewLevelState> GetLayout(const Models::ModelCity& city) const override {
        return city.State;
    }
    void SetLayout(Models::ModelCity& city, std::vector<Models::ViewLevelState> layout) override {
        city.State = std::move(layout);
    }

    std::vector<Models::ModelBuilding> Ladder;
    // Mutable because ActiveCity is const yet hands out a pointer through which the city can be
    // changed. The pointer aims into this object, so it is good only as long as the World lives.
    mutable Models::ModelCity City{Game::Config::City::NewYork,
                                   "",
                                   "Back/newyork_back",
                                   "",
                                   "NewYork",
                                   Game::Config::CityAvailableState::Available,
                                   Game::Utils::TimeSpan::Zero()};
};

class Stats final : public Views::IPlayerStatLevel {
public:
    void AddReceivedCoinsBuilding(const BigInteger& coins) override { Received += coins; }
    BigInteger Received;
};

// Reports that no speed-up is running, so the frame is measured at the ordinary earning pace.
class Timer final : public Views::ISpeedUpTimer {
public:
    bool IsCounting() const override { return false; }
};

// One object covers the showing of ads and the reporting on them. It answers that no ad was shown,
// which keeps ad work out of the measured frames.
class NoInterstitials final : public Plugins::IInterstitialMediator, public Plugins::IInterstitialAnalytics {
public:
    Game::Utils::Task<bool> InterstitialShow() override { co_return false; }
    void OnInterstitialWatched(std::string_view) override {}
};

class Hud final : public Plugins::IFieldHud {
public:
    Engine::Animator* ButtonTrashAnimator() const override { return Trash; }
    // Not owned: the animator belongs to a scene object. It stays null until FullBoard assigns it.
    Engine::Animator* Trash = nullptr;
};

// Stands in for a plugin whose part is not built yet.
class NoOpPlugin final : public Game::Plugins::IPlugin {};

// The board as the start-up wires it, restored full from its city's layout.
struct FullBoard {
    // Declared ahead of the backend and the binding, which takes a pointer to it. Members are
    // destroyed in reverse order, so the binding goes first, then the backend, and the resources
    // outlive both.
    Engine::Resources resources{"/nonexistent-resources"};
    Engine::HeadlessBackend backend;
    Game::Utils::RuntimeBinding binding{backend.GetRuntime(), &resources};
    // A fixed seed, so that runs start from the same random state and can be compared.
    Game::Utils::SystemRandom random{2024};
    std::shared_ptr<World> world = std::make_shared<World>();
    std::shared_ptr<Parameter<BigInteger>> coins = std::make_shared<Parameter<BigInteger>>();
    std::shared_ptr<Parameter<BigDecimal>> coinsSec = std::make_shared<Parameter<BigDecimal>>();
    std::shared_ptr<Stats> stats = std::make_shared<Stats>();
    // The empty weak pointer can never be locked to a device, so the player works without any
    // audio output.
    std::shared_ptr<Platform::SoundPlayer::SoundsPlayer> player =
        std::make_shared<Platform::SoundPlayer::SoundsPlayer>(backend.GetScene(),
                                                              std::weak_ptr<Engine::IAudioDevice>());
    // Owned by the board object in the scene; it is null until the constructor adds the component.
    Views::ViewLevel* level = nullptr;

    FullBoard() {
        Engine::Scene& scene = backend.GetScene();
        // The template the game itself registers, so the frame measured is the game's.
        Game::Scenes::BuildingTemplate::Register(resources);
        auto atlas = std::make_shared<Engine::SpriteAtlas>("AtlasMega");
        for (int i = 0; i < LadderSize; ++i) {
            // These names must equal the SpriteBuilding and SpriteShadow strings World puts in its
            // ladder. Five levels give ten sprites.
            for (const std::string& name : {"house_" + std::to_string(i), "shadow_" + std::to_string(i)}) {
                atlas->Add(Engine::Sprite(name, Engine::TextureId{}, Engine::Rect{0, 0, 100, 100}));
            }
        }
        player->Initialize({{"CoinsReceived", "Sounds/CoinsReceived"}}, false, false);
        auto sounds = std::make_shared<Views::FieldSoundsPlayer>(player);

        Engine::GameObject& board = scene.CreateGameObject("Board");
        std::vector<Models::ModelField> rows;
        for (int i = 0; i < PlotCount; ++i) {
            const std::string name = "Field" + std::to_string(i);
            Engine::GameObject& plot = scene.CreateGameObject(name, &board);
            // Three plots to a row: the remainder is the column and the integer division the row,
            // so plot 20 stands at column 2, row 6. The division has to happen before the cast, or
            // the rows would get fractional heights.
            plot.GetTransform().SetLocalPosition(
                {static_cast<float>(i % 3), static_cast<float>(i / 3), 0.0f});
            plot.AddComponent<Engine::SpriteRenderer>();
            Engine::GameObject& badge = scene.CreateGameObject("Badge", &plot);
            Views::ViewBadge& viewBadge = badge.AddComponent<Views::ViewBadge>();
            viewBadge.SetTextLevel(&badge.AddComponent<Engine::TextMesh>());
            plot.AddComponent<Views::ViewField>();
            rows.emplace_back(name, "field_01", "field_03", "field_04", Models::FieldState::Available);
        }
        auto hud = std::make_shared<Hud>();
        auto trash = std::make_shared<Engine::AnimatorController>("Trash");
        trash->AddState({.Name = "Idle", .Length = 1.0f, .Loop = true});
        trash->AddTrigger("Open");
        trash->AddTrigger("Close");
        // Set before the hud is handed to HUDPlugin below, so the plugin is never given a hud with
        // a null animator.
        hud->Trash = &scene.CreateGameObject("ButtonTrash").AddComponent<Engine::Animator>(trash);

        level = &board.AddComponent<Views::ViewLevel>();
        level->SetFactory(std::make_shared<Game::Helpers::ServiceFactory>(resources));
        level->SetAtlasMega(atlas);
        level->SetModelFields(rows);
        std::vector<Models::ModelGenerator> generators;
        // One generator row for each ladder level, differing only in the first value.
        for (int top = 0; top < LadderSize; ++top) {
            generators.emplace_back(top, 0, 1, 3, 1, 5, 15);
        }
        level->SetModelGenerators(generators);

        auto noAds = std::make_shared<NoInterstitials>();
        ContainerAdd(std::make_shared<Plugins::GeneratorPlugin>(random));
        ContainerAdd(std::make_shared<Plugins::CalculatorCoinsPlugin>());
        ContainerAdd(std::make_shared<Plugins::CalculatorExperiencePlugin>());
        ContainerAdd(std::make_shared<Plugins::ProcessorFieldsPlugin>());
        ContainerAdd(std::make_shared<Plugins::SoundPlayerPlugin>(sounds));
        // The same object fills all four parameters, since it implements both the mediator and the
        // analytics interface.
        ContainerAdd(std::make_shared<Plugins::AdPlugin>(noAds, noAds, noAds, noAds));
        ContainerAdd(std::make_shared<Plugins::HUDPlugin>(hud));
        ContainerAdd(std::make_shared<NoOpPlugin>()); // the merge hint
        ContainerAdd(std::make_shared<Plugins::BuildingAlphaPlugin>());
        ContainerAdd(std::make_shared<NoOpPlugin>()); // the trash hint
        ContainerAdd(std::make_shared<Plugins::AnalyticsPlugin>(std::make_shared<Parameter<int>>()));
        ContainerAdd(std::make_shared<NoOpPlugin>()); // the ship service
        ContainerAdd(
            std::make_shared<Plugins::VibrationPlugin>(std::make_shared<const Platform::VibrationService>()));

        level->SetWorldService(world);
        level->SetCityLayouts(world);
        // Shared with the level so that Measure can watch this balance from outside and tell
        // whether buildings really paid.
        level->SetUserRevenueCoins(coins);
        level->SetUserRevenueCoinsSec(coinsSec);
        level->SetUpdatedFields(std::make_shared<Parameter<Views::FieldList>>());
        level->SetTimeCoef(std::make_shared<Parameter<float>>(1.0f));
        level->SetTimerX(std::make_shared<Timer>());
        level->SetSoundsPlayer(sounds);
        level->SetPlayerStatLevel(stats);
        level->SetTutorialFirstMergeDone(std::make_shared<Parameter<bool>>(true));
        // Comes after the plugins, models and services are set, so that start-up finds them all in
        // place.
        level->Initialize();

        // Long tweens, as hint hands and window fades keep the runner busy.
        for (int i = 0; i < RunningJobs; ++i) {
            Engine::GameObject& moving = scene.CreateGameObject("Moving" + std::to_string(i));
            std::shared_ptr<Game::Utils::Job::JobSequence> sequence = Game::Utils::Job::Sequence();
            // The length of 1.0e7 is far beyond the 3600 seconds of the long warm-up and the 1000
            // seconds measured after it, so none of these jobs finishes and the load stays at 100
            // throughout.
            Game::Utils::Job::MoveLocal(sequence, moving.GetTransform(), {0.0f, 0.0f, 0.0f},
                                        {100.0f, 50.0f, 0.0f}, 1.0e7f);
            Game::Utils::Job::RunAsync(sequence);
        }
        // One frame is run here so that first-frame work is done before the board is checked and
        // timed.
        backend.Step(1.0f / 60.0f);
    }

    // Needs level to be set already. The order of calls is the order in which the plugins are
    // added.
    void ContainerAdd(std::shared_ptr<Game::Plugins::IPlugin> plugin) {
        level->Plugins().Add(std::move(plugin));
    }

    // A building still in its packing doesn't count: the benchmark is about opened ones. The null
    // test comes first because an empty plot has no building to ask.
    bool IsFull() const {
        for (Views::ViewField* field : level->ViewFields()) {
            if (field->Building() == nullptr || !field->Building()->IsUnpacked()) {
                return false;
            }
        }
        return true;
    }
};

// Times whole engine steps and guards the figure from both sides: the board must be full before
// the loop, and coins must have come in during it. Otherwise a board that stands idle would look
// fast.
void Measure(benchmark::State& state, FullBoard& board) {
    if (!board.IsFull()) {
        state.SkipWithError("the board is not full of opened buildings");
        return;
    }
    // Read after any warm-up, so coins earned in the earlier hour can't satisfy the check below.
    const BigInteger before = board.coins->Value();
    for (auto _ : state) {
        board.backend.Step(1.0f / 60.0f);
    }
    // The library may try a handful of iterations first, too few for a payout. 600 frames are 10
    // seconds of game time, longer than the slowest building timer of 9, so only beyond that does
    // an unchanged balance count as an error.
    if (board.coins->Value() == before && state.iterations() > 600) {
        state.SkipWithError("nothing was paid");
    }
}

// The library can call this several times while it looks for an iteration count. Each call builds
// a fresh board, outside the timed loop, so no run inherits the play of another.
void BM_FullBoardFrame(benchmark::State& state) {
    Game::Utils::Log::SetConsoleLevel(Game::Utils::LogLevel::Error);
    FullBoard board;
    Measure(state, board);
}
BENCHMARK(BM_FullBoardFrame)->Unit(benchmark::kMicrosecond);

// The same frame after an hour of 60 fps play on the same board: payouts
// have come and gone (their floating texts are jobs), the balance has grown.
void BM_FullBoardFrameAfterAnHour(benchmark::State& state) {
    Game::Utils::Log::SetConsoleLevel(Game::Utils::LogLevel::Error);
    FullBoard board;
    // 3600 seconds at 60 steps each is 216000 frames, all run before the timed loop and so not
    // part of the figure.
    board.backend.Advance(3600.0, 60);
    Measure(state, board);
}
// The fixed count spares the library its search for one, which would replay the whole hour on each
// attempt. 60000 frames are 1000 seconds of play, well past the 600 at which the payout check
// applies.
BENCHMARK(BM_FullBoardFrameAfterAnHour)->Unit(benchmark::kMicrosecond)->Iterations(60000);

} // namespace
