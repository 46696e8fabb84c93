// Opening and closing the building shop with a row for every building of
// every city (the recycling list at work: the rows are rebuilt on every
// opening), in the headless backend. Target: under 2 ms per frame during the
// entrance and exit animations; "ms_per_frame" is the mean of those frames,
// "max_ms_per_frame" the slowest.

#include "core/config/ServiceConf.h"
#include "core/models/CityAvailableState.h"
#include "core/models/ModelBuilding.h"
#include "core/models/ModelCity.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/ScrollRect.h"
#include "engine/VerticalLayoutGroup.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "framework/BigInteger.h"
#include "framework/DateTime.h"
#include "framework/Log.h"
#include "framework/MainThreadDispatcher.h"
#include "framework/Parameter.h"
#include "framework/scene/RuntimeBinding.h"
#include "services/WorldService.h"
#include "ui/IShopBoard.h"
#include "ui/UIShop.h"
#include "ui/UIShopItem.h"
#include "ui/UIShopService.h"
#include "ui/windows/WindowAnimatorController.h"
#include "ui/windows/WindowState.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using Game::Config::City;
using Game::UI::UIShop;
using Game::UI::UIShopItem;
using Game::Utils::BigInteger;
using Game::Utils::Parameter;

// A board that answers no to both questions and ignores both commands, so the shop service has
// something to call while no building is ever placed.
struct NoBoard final : Game::UI::IShopBoard {
    bool FieldsAvailable() const override { return false; }
    bool PlaceBuilding(const Game::Models::ModelBuilding&) override { return false; }
    void GrantBuilding(const Game::Models::ModelBuilding&) override {}
    void ResumeGenerator() override {}
};

// Builds 60 rows, 20 for each city, with levels running on across the cities: 0 to 19 for New
// York, 20 to 39 for London, 40 to 59 for Tokyo.
std::vector<Game::Models::ModelBuilding> Ladder() {
    std::vector<Game::Models::ModelBuilding> ladder;
    for (const auto& [city, count] : {std::pair{City::NewYork, 20}, {City::London, 20}, {City::Tokyo, 20}}) {
        for (int i = 0; i < count; ++i) {
            Game::Models::ModelBuilding& row = ladder.emplace_back();
            // The row is already in the vector, so size minus one is its own index. The 26th row
            // gets level 25 and a price of 2600.
            row.Level = static_cast<int>(ladder.size()) - 1;
            row.Name = "Building " + std::to_string(row.Level);
            row.City = city;
            row.BuildingPrice = BigInteger(100 * (row.Level + 1));
            row.CostCoef = 1.5f;
        }
    }
    return ladder;
}

// Makes both the shop's first row and those its factory asks for, so they all have the same size.
// The height is given twice, to the rectangle and as the layout's minimum, and the two should
// change together.
UIShopItem& MakeRow(Engine::GameObject& parent) {
    UIShopItem& row = UIShopItem::Create(parent);
    row.GetGameObject().GetRectTransform()->SetSizeDelta({1000.0f, 200.0f});
    row.GetGameObject().AddComponent<Engine::LayoutElement>().SetMinHeight(200.0f);
    return row;
}

// Holds all the shop needs and wires it in stages: the world, then the service that takes the
// world's buildings, then the UI tree and the shop component. The world and the service each get
// their data before Initialize.
struct ShopScene {
    ShopScene() {
        world->SetCities(Game::Services::ServiceConf::GetDefaultModelCities());
        world->SetActiveCityAlias(currentCity);
        world->SetModelBuildings(Ladder());
        world->SetTimeLeave(saveTime);
        world->SetGlobalBuildingLevel(globalLevel);
        world->SetStartCity();
        world->Initialize();
        // The result of ActiveCity() is used unchecked, so this must stay after the lines that
        // choose the start city.
        world->ActiveCity()->UserBuildingLevelMax->SetValue(12);

        service.SetLevel(&board);
        service.SetModelBuildings(world->ModelBuildings());
        // The shop is handed these same coins and state parameters below, so it and the service
        // work on shared values.
        service.SetUserRevenueCoins(coins);
        service.SetShopState(shopState);
        service.Initialize();

        Engine::GameObject& object = scene.CreateUIObject("UIShop");
        object.AddComponent<Engine::Canvas>(runtime.GetScreen());
        object.AddComponent<Engine::CanvasGroup>();
        Engine::GameObject& panel = scene.CreateUIObject("Panel", &object);
        Engine::GameObject& view = scene.CreateUIObject("Scroll", &panel);
        view.GetRectTransform()->SetSizeDelta({1000.0f, 1200.0f});
        Engine::ScrollRect& scroll = view.AddComponent<Engine::ScrollRect>();
        Engine::GameObject& content = scene.CreateUIObject("Content", &view);
        Engine::RectTransform& contentRect = *content.GetRectTransform();
        // Anchors and pivot both lie at y = 1, so that edge of the content stays in place when its
        // height is fitted to the rows.
        contentRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        contentRect.SetPivot({0.5f, 1.0f});
        content.AddComponent<Engine::VerticalLayoutGroup>().SetFitHeight(true);
        scroll.SetContent(&contentRect);
        object.AddComponent<Engine::Animator>(Game::UI::Windows::WindowAnimatorController::Create());
        shop = &object.AddComponent<UIShop>(runtime.Back());
        shop->Item = Engine::Scene::HandleOf(MakeRow(content));
        shop->SetItemFactory([](Engine::GameObject& parent) { return &MakeRow(parent); });
        shop->SetShopService(&service);
        shop->SetShopState(shopState);
        shop->SetUserRevenueCoins(coins);
        shop->SetUserRevenueBucks(bucks);
        shop->SetUserBuildingLevelOffset(offset);
        shop->SetActiveCity(currentCity);
        shop->SetWorldService(world.get());
        // Done last, so the first timed Show starts from an inactive shop.
        object.SetActive(false);
    }

    // Members are initialised in this order, and later ones use earlier ones: the runtime and
    // scene refer into the backend, and the binding takes the runtime and the resources. Keep the
    // order when adding members.
    Engine::HeadlessBackend backend{1080, 1920};
    Engine::Runtime& runtime = backend.GetRuntime();
    Engine::Scene& scene = backend.GetScene();
    Engine::Resources resources{"/nonexistent-resources"};
    Game::Utils::RuntimeBinding binding{runtime, &resources};
    Game::Utils::MainThreadDispatcher::Scope scope{runtime.Dispatcher()};
    std::shared_ptr<Parameter<City>> currentCity = std::make_shared<Parameter<City>>();
    std::shared_ptr<Parameter<Game::Utils::DateTime>> saveTime =
        std::make_shared<Parameter<Game::Utils::DateTime>>();
    std::shared_ptr<Parameter<int>> globalLevel = std::make_shared<Parameter<int>>();
    // The clock returns the same default time on every call, so no time passes for the world
    // between frames.
    std::shared_ptr<Game::Services::WorldService> world =
        std::make_shared<Game::Services::WorldService>([] { return Game::Utils::DateTime(); });
    NoBoard board;
    std::shared_ptr<Parameter<BigInteger>> coins = std::make_shared<Parameter<BigInteger>>(BigInteger(1000));
    std::shared_ptr<Parameter<BigInteger>> bucks = std::make_shared<Parameter<BigInteger>>(BigInteger(7));
    std::shared_ptr<Parameter<int>> offset = std::make_shared<Parameter<int>>(-2);
    std::shared_ptr<Parameter<Game::UI::UIShopService::Entries>> shopState =
        std::make_shared<Parameter<Game::UI::UIShopService::Entries>>();
    Game::UI::UIShopService service;
    UIShop* shop = nullptr;
};

// One iteration is a whole opening and closing, so the benchmark's own time is per cycle, while
// the counters are per frame. The scene is built once, before the loop, and reused by every
// iteration.
void ShopOpenAndClose(benchmark::State& state) {
    Game::Utils::Log::SetConsoleLevel(Game::Utils::LogLevel::Error);
    ShopScene s;
    using Clock = std::chrono::steady_clock;
    double total = 0.0;
    double slowest = 0.0;
    long frames = 0;
    // The frame that asks and every frame until the window rests again.
    const auto frame = [&](const auto& action) {
        // The clock starts before the action, so work done inside Show or ClickClose counts
        // towards that frame along with the step.
        const Clock::time_point start = Clock::now();
        action();
        s.backend.Step();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        total += ms;
        slowest = std::max(slowest, ms);
        ++frames;
    };
    const auto animating = [&s] {
        const Game::UI::Windows::WindowState now = s.shop->State();
        return now == Game::UI::Windows::WindowState::Appearing ||
               now == Game::UI::Windows::WindowState::Closing;
    };
    for (auto _ : state) {
        frame([&s] { s.shop->Show(std::any()); });
        // The state is checked only after the frame that called Show. The limit of 600 keeps a
        // window that never comes to rest from hanging the run; with the asking frame, each half
        // takes at most 601 frames.
        for (int i = 0; i < 600 && animating(); ++i) {
            frame([] {});
        }
        frame([&s] { s.shop->ClickClose(); });
        for (int i = 0; i < 600 && animating(); ++i) {
            frame([] {});
        }
        // Guards against timing a shop with missing rows: all 60 buildings must be listed.
        // SkipWithError does not leave the loop by itself, hence the break.
        if (s.shop->Items().size() != s.world->ModelBuildings().size()) {
            state.SkipWithError("the shop does not list every building");
            break;
        }
    }
    // The mean is over the frames of all iterations, so 90 ms in 60 frames gives 1.5. The test
    // avoids dividing by zero if no frame ran.
    state.counters["ms_per_frame"] = frames > 0 ? total / static_cast<double>(frames) : 0.0;
    state.counters["max_ms_per_frame"] = slowest;
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(ShopOpenAndClose)->Unit(benchmark::kMillisecond);

} // namespace
