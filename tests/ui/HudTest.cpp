#include "WindowFixture.h"
#include "core/models/ModelCity.h"
#include "core/models/ModelExperience.h"
#include "engine/Label.h"
#include "engine/Slider.h"
#include "field/ViewField.h"
#include "ui/IHudShop.h"
#include "ui/UIConfirmClose.h"
#include "ui/UIHud.h"
#include "ui/UITrash.h"
#include "ui/windows/EscTutorialBlockStrategy.h"
#include "ui/windows/Popups.h"

#include <gmock/gmock.h>
#include <map>

namespace {

using Game::Utils::BigInteger;
using Game::Utils::Parameter;
using Platform::Utils::BigDecimal;
using ::testing::ElementsAre;

// Prices by global level; a purchase doubles the level's price and tells the
// shop state, as the shop's counts do.
class FakeShop : public Game::UI::IHudShop {
public:
    std::map<int, BigInteger> Costs;
    std::shared_ptr<Parameter<std::vector<int>>> State = std::make_shared<Parameter<std::vector<int>>>();
    bool Succeeds = true;
    std::vector<int> Bought;
    mutable int CostReads = 0;

    std::optional<BigInteger> NextCost(int level) const override {
        ++CostReads;
        const auto found = Costs.find(level);
        return found != Costs.end() ? std::optional<BigInteger>(found->second) : std::nullopt;
    }
    bool CreateBuilding(const Game::Models::ModelBuilding& model) override {
        if (!Succeeds) {
            return false;
        }
        Bought.push_back(model.Level);
        Costs[model.Level] = Costs[model.Level] * 2;
        std::vector<int> counts = State->Value();
        counts.push_back(model.Level);
        State->SetValue(std::move(counts));
        return true;
    }
};

class HudTest : public Testing::WindowFixture {
protected:
    Game::Models::ModelCity city{
        Game::Config::City::London,   "", "", "", "London", Game::Config::CityAvailableState::Available,
        Game::Utils::TimeSpan::Zero()};
    std::vector<Game::Models::ModelBuilding> buildings;
    std::shared_ptr<FakeShop> shop = std::make_shared<FakeShop>();
    std::shared_ptr<Parameter<BigInteger>> coins = std::make_shared<Parameter<BigInteger>>(BigInteger(0));
    std::shared_ptr<Parameter<BigInteger>> bucks = std::make_shared<Parameter<BigInteger>>(BigInteger(0));
    std::shared_ptr<Parameter<BigDecimal>> coinsSec = std::make_shared<Parameter<BigDecimal>>(BigDecimal());
    std::shared_ptr<Parameter<float>> timeCoef = std::make_shared<Parameter<float>>(1.0f);
    std::shared_ptr<Parameter<Game::Views::FieldList>> fields =
        std::make_shared<Parameter<Game::Views::FieldList>>();
    std::vector<Game::Views::ViewField*> plots;

    Game::UI::UIHud& hud = MakeWindow<Game::UI::UIHud>("UIHud", Options{.Animated = false});
    Engine::Label* textLevel = nullptr;
    Engine::Label* textExperience = nullptr;
    Engine::Label* textCoins = nullptr;
    Engine::Label* textBucks = nullptr;
    Engine::Label* textCoinsSec = nullptr;
    Engine::Slider* slider = nullptr;
    Engine::Label* buildLevel = nullptr;
    Engine::Label* buildPrice = nullptr;
    Engine::Button* buildButton = nullptr;

    HudTest() {
        // London's slice starts at global level 20.
        city.BuildingLevelShift = 20;
        for (int level = 20; level < 23; ++level) {
            Game::Models::ModelBuilding building;
            building.Level = level;
            building.SpriteBuildingUI = "house_" + std::to_string(level);
            buildings.push_back(building);
        }
        for (auto [index, threshold] : {std::pair{0, 10}, {1, 30}, {2, 60}}) {
            Game::Models::ModelExperience row;
            row.Index = index;
            row.LevelUpExperience = BigInteger(threshold);
            city.ModelExperiences.push_back(row);
        }
        shop->Costs = {{20, BigInteger(100)}, {21, BigInteger(1000)}};

        Engine::GameObject& root = hud.GetGameObject();
        auto label = [&](const char* name) {
            return &scene.CreateUIObject(name, &root).AddComponent<Engine::Label>();
        };
        Game::UI::UIHud::Widgets widgets;
        widgets.TextLevel = textLevel = label("TextLevel");
        widgets.TextExperience = textExperience = label("TextExperience");
        widgets.TextCoins = textCoins = label("TextCoins");
        widgets.TextBucks = textBucks = label("TextBucks");
        widgets.TextCoinsSec = textCoinsSec = label("TextCoinsSec");
        widgets.SliderExperience = slider =
            &scene.CreateUIObject("SliderExperience", &root).AddComponent<Engine::Slider>();
        Engine::GameObject& build = scene.CreateUIObject("Build", &root);
        build.AddComponent<Engine::Image>();
        widgets.Build.Button = buildButton = &build.AddComponent<Engine::Button>();
        widgets.Build.TextLevel = buildLevel =
            &scene.CreateUIObject("TextLevel", &build).AddComponent<Engine::Label>();
        widgets.Build.TextPrice = buildPrice =
            &scene.CreateUIObject("TextPrice", &build).AddComponent<Engine::Label>();
        hud.SetWidgets(widgets);
        hud.SetSoundsPlayer(&player);

        hud.SetActiveCity([this] { return &city; });
        hud.SetBuildModels([this](int userLevel) {
            return &buildings[static_cast<std::size_t>(
                std::min<int>(userLevel, static_cast<int>(buildings.size()) - 1))];
        });
        hud.SetUserRevenueCoins(coins);
        hud.SetUserRevenueBucks(bucks);
        hud.SetUserRevenueCoinsSec(coinsSec);
        hud.SetTimeCoef(timeCoef);
        hud.SetUpdatedFields(fields);
        hud.SetShop(shop, shop->State);
    }

    // A plot of the board; free until something stands on it.
    Game::Views::ViewField& AddPlot(bool free) {
        Engine::GameObject& plot = scene.CreateGameObject("Plot");
        scene.CreateGameObject("Furniture", &plot);
        auto& field = plot.AddComponent<Game::Views::ViewField>();
        field.SetState(Game::Models::FieldState::Available);
        if (!free) {
            scene.CreateGameObject("Building", &plot);
        }
        plots.push_back(&field);
        fields->SetValue(plots);
        return field;
    }

    void ShowHud() {
        hud.Show({});
        Settle();
    }
};

TEST_F(HudTest, BalancesAreWrittenAsMoneyTextsAndFollowTheirValues) {
    ShowHud();
    struct Case {
        long long Amount;
        const char* Text;
    };
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1234, "1,234"}, Case{1234567, "1,234K"},
                          Case{1000000000000000000LL, "1,000aa"}}) {
        coins->SetValue(BigInteger(c.Amount));
        bucks->SetValue(BigInteger(c.Amount));
        EXPECT_EQ(textCoins->Text(), c.Text);
        EXPECT_EQ(textBucks->Text(), c.Text);
    }
}

TEST_F(HudTest, CoinsPerSecondAreTheFlooredRateTimesTheTimeCoefficient) {
    coinsSec->SetValue(BigDecimal(12.75));
    ShowHud();
    EXPECT_EQ(textCoinsSec->Text(), "12/sec");
    timeCoef->SetValue(2.0f);
    EXPECT_EQ(textCoinsSec->Text(), "25/sec");
    coinsSec->SetValue(BigDecimal(617283.9));
    EXPECT_EQ(textCoinsSec->Text(), "1,234K/sec");
}

TEST_F(HudTest, ExperienceSetsTheCityLevelAndTheBarFromTheTable) {
    ShowHud();
    struct Case {
        int Experience;
        int UserLevel;
        const char* Text;
        float Bar;
    };
    // Thresholds 10, 30, 60: a threshold reached is the next level; past the
    // last row the surplus shows on a full bar.
    for (const Case& c : {Case{0, 0, "0/10", 0.f}, Case{5, 0, "5/10", 0.5f}, Case{10, 1, "0/20", 0.f},
                          Case{29, 1, "19/20", 0.95f}, Case{45, 2, "15/30", 0.5f}, Case{60, 2, "30/30", 1.f},
                          Case{75, 2, "15", 1.f}}) {
        city.ExpAmount->SetValue(BigInteger(c.Experience));
        EXPECT_EQ(city.UserLevel->Value(), c.UserLevel) << c.Experience;
        EXPECT_EQ(textLevel->Text(), std::to_string(c.UserLevel + 1)) << c.Experience;
        EXPECT_EQ(textExperience->Text(), c.Text) << c.Experience;
        EXPECT_FLOAT_EQ(slider->Value(), c.Bar) << c.Experience;
    }
}

TEST_F(HudTest, QuickBuildOffersTheLevelsBuildingAtItsShopPrice) {
    struct Case {
        int Coins;
        int FreePlots;
        int TakenPlots;
        bool HasCoins;
        bool HasFields;
    };
    for (const Case& c :
         {Case{100, 1, 0, true, true}, Case{99, 1, 0, false, true}, Case{500, 0, 2, true, false},
          Case{0, 0, 0, false, false}, Case{100, 1, 3, true, true}}) {
        plots.clear();
        fields->SetValue({});
        for (int i = 0; i < c.FreePlots; ++i) {
            AddPlot(true);
        }
        for (int i = 0; i < c.TakenPlots; ++i) {
            AddPlot(false);
        }
        coins->SetValue(BigInteger(c.Coins));
        ShowHud();
        EXPECT_EQ(buildLevel->Text(), "lv 1");
        EXPECT_EQ(buildPrice->Text(), "100");
        EXPECT_EQ(hud.Build.HasCoins(), c.HasCoins) << c.Coins;
        EXPECT_EQ(hud.Build.HasFields(), c.HasFields) << c.FreePlots << "/" << c.TakenPlots;
        EXPECT_EQ(hud.Build.IsEnabled(), c.HasCoins && c.HasFields);
    }
}

TEST_F(HudTest, QuickBuildFollowsCoinsPlotsTheShopAndTheLevel) {
    Game::Views::ViewField& plot = AddPlot(true);
    coins->SetValue(BigInteger(50));
    ShowHud();
    EXPECT_FALSE(hud.Build.IsEnabled());

    coins->SetValue(BigInteger(100));
    EXPECT_TRUE(hud.Build.IsEnabled());

    // A building lands on the only plot: the board announces its plots again.
    scene.CreateGameObject("Building", &plot.GetGameObject());
    fields->Notify();
    EXPECT_FALSE(hud.Build.HasFields());

    AddPlot(true);
    EXPECT_TRUE(hud.Build.IsEnabled());

    // The shop's price rises; its state tells the button.
    shop->Costs[20] = BigInteger(150);
    shop->State->SetValue({20});
    EXPECT_EQ(buildPrice->Text(), "150");
    EXPECT_FALSE(hud.Build.HasCoins());

    // The next user level offers the next building, with its own price.
    coins->SetValue(BigInteger(5000));
    city.ExpAmount->SetValue(BigInteger(10));
    EXPECT_EQ(buildLevel->Text(), "lv 2");
    EXPECT_EQ(buildPrice->Text(), "1,000");
    EXPECT_TRUE(hud.Build.IsEnabled());

    // A level the shop has no entry for cannot be built from the HUD.
    city.ExpAmount->SetValue(BigInteger(30));
    EXPECT_EQ(buildLevel->Text(), "lv 3");
    EXPECT_FALSE(hud.Build.HasFields());
}

// What a purchase reports, to statistics, task counters and analytics, as one trace.
class PurchaseReports : public Game::UI::IHudPlayerStatLevel,
                        public Game::UI::IHudTaskCounters,
                        public Game::UI::IHudAnalytics {
public:
    std::vector<std::string> Calls;
    void AddSpentCoinsBuilding(const BigInteger& coins) override {
        Calls.push_back("spent " + coins.ToString());
    }
    void AddReceivedCoinsTourist(const BigInteger& coins) override {
        Calls.push_back("tourists " + coins.ToString());
    }
    void Get(int level) override { Calls.push_back("get " + std::to_string(level)); }
    void Buy() override { Calls.push_back("buy"); }
    void OnBuildingPurchasedButton(int level, const BigInteger& cost) override {
        Calls.push_back("purchased " + std::to_string(level) + " for " + cost.ToString());
    }
};

TEST_F(HudTest, QuickBuildBuysOnlyWithCoinsAndAFreePlot) {
    auto reports = std::make_shared<PurchaseReports>();
    hud.SetPlayerStatLevel(reports);
    hud.SetTasks(reports);
    hud.SetAnalytics(reports);
    coins->SetValue(BigInteger(100));
    ShowHud();
    // No plot: nothing is bought.
    EXPECT_TRUE(buildButton->Click());
    EXPECT_TRUE(shop->Bought.empty());

    AddPlot(true);
    EXPECT_TRUE(buildButton->Click());
    EXPECT_THAT(shop->Bought, ElementsAre(20));
    // What was paid is the price before the purchase.
    EXPECT_THAT(reports->Calls, ElementsAre("spent 100", "get 20", "buy", "purchased 20 for 100"));
    // The shop's new price is on the button at once.
    EXPECT_EQ(buildPrice->Text(), "200");
    EXPECT_FALSE(hud.Build.HasCoins());
    EXPECT_THAT(Sounds(), ElementsAre("ButtonClick", "ButtonClick"));

    // Too few coins now: the tap buys nothing.
    EXPECT_TRUE(buildButton->Click());
    EXPECT_THAT(shop->Bought, ElementsAre(20));

    // A purchase the shop refuses changes nothing.
    coins->SetValue(BigInteger(1000));
    shop->Succeeds = false;
    EXPECT_TRUE(buildButton->Click());
    EXPECT_THAT(shop->Bought, ElementsAre(20));
    EXPECT_EQ(buildPrice->Text(), "200");
    EXPECT_EQ(reports->Calls.size(), 4u);
}

TEST_F(HudTest, RepeatedShowingsLeaveOneSubscriptionPerValue) {
    AddPlot(true);
    ShowHud();
    for (int i = 0; i < 100; ++i) {
        hud.Sight({});
    }
    shop->CostReads = 0;
    coins->SetValue(BigInteger(7));
    EXPECT_EQ(textCoins->Text(), "7");
    // One processor run: the conditions, then the price text.
    EXPECT_EQ(shop->CostReads, 2);
}

TEST_F(HudTest, ClosingTheHudReleasesItsBindingsAndTheProcessor) {
    ShowHud();
    hud.Close();
    Settle();
    shop->CostReads = 0;
    textCoins->SetText("stale");
    coins->SetValue(BigInteger(7));
    city.ExpAmount->SetValue(BigInteger(40));
    EXPECT_EQ(textCoins->Text(), "stale");
    EXPECT_EQ(city.UserLevel->Value(), 0);
    EXPECT_EQ(shop->CostReads, 0);
}

// The windows and hints the quick-build button turns to, as one trace.
class Navigation : public Game::UI::IHudWindows, public Game::UI::IHudTutorial {
public:
    std::vector<std::string> Calls;
    void OpenShop() override { Calls.push_back("shop"); }
    void OpenNotEnoughCoins(const Game::Models::ModelBuilding& model) override {
        Calls.push_back("not-enough-coins " + std::to_string(model.Level));
    }
    void OpenSpeedUp() override { Calls.push_back("speed-up"); }
    void OpenSettings() override { Calls.push_back("settings"); }
    void OpenTasks(const std::any&) override { Calls.push_back("tasks"); }
    void OpenMap() override { Calls.push_back("map"); }
    void RunShopTutorial() override { Calls.push_back("shop tutorial"); }
    void RunXSpeedTutorial() override { Calls.push_back("speed-up hint"); }
    void RunTutorialNewVisitors() override { Calls.push_back("new visitors"); }
};

TEST_F(HudTest, QuickBuildWithoutCoinsTurnsToTheShopTheOfferOrTheHint) {
    auto navigation = std::make_shared<Navigation>();
    auto shopPassed = std::make_shared<Parameter<bool>>(false);
    auto hintPassed = std::make_shared<Parameter<bool>>(false);
    hud.SetWindows(navigation);
    hud.SetTutorial(navigation);
    hud.SetShopTutorialPassed(shopPassed);
    hud.SetXSpeedTutorialPassed(hintPassed);
    AddPlot(true);
    ShowHud();

    // The first time: the shop, and its walkthrough a second later.
    EXPECT_TRUE(buildButton->Click());
    EXPECT_THAT(navigation->Calls, ElementsAre("shop"));
    const double start = runtime.GetClock().Time();
    while (navigation->Calls.size() < 2 && runtime.GetClock().Time() - start < 3.0f) {
        backend.Step();
    }
    EXPECT_THAT(navigation->Calls, ElementsAre("shop", "shop tutorial"));
    EXPECT_GE(runtime.GetClock().Time() - start, 1.0f);

    struct Case {
        int Bucks;
        bool HintPassed;
        const char* Call;
    };
    shopPassed->SetValue(true);
    for (const Case& c : {Case{5, false, "speed-up hint"}, Case{4, false, "not-enough-coins 20"},
                          Case{50, true, "not-enough-coins 20"}}) {
        navigation->Calls.clear();
        bucks->SetValue(BigInteger(c.Bucks));
        hintPassed->SetValue(c.HintPassed);
        EXPECT_TRUE(buildButton->Click());
        EXPECT_THAT(navigation->Calls, ElementsAre(c.Call)) << c.Bucks << " buks";
    }
    EXPECT_TRUE(shop->Bought.empty());
}

TEST_F(HudTest, AHudDestroyedWithTheSceneLeavesTheValuesUnsubscribed) {
    AddPlot(true);
    ShowHud();
    scene.Destroy(hud.GetGameObject());
    backend.Step();
    shop->CostReads = 0;
    // The values outlive the scene in the game; changing them reaches no HUD.
    coins->SetValue(BigInteger(9));
    fields->Notify();
    city.ExpAmount->SetValue(BigInteger(40));
    EXPECT_EQ(shop->CostReads, 0);
    EXPECT_EQ(city.UserLevel->Value(), 0);
}

class HudQuitTest : public HudTest {
protected:
    Game::UI::UIConfirmClose& confirm = MakeWindow<Game::UI::UIConfirmClose>("UIConfirmClose");
    Game::UI::Windows::Popups popups{std::make_shared<Game::UI::Windows::EscTutorialBlockStrategy>(nullptr)};
    std::vector<std::string> calls;
    Engine::Button* confirmButton = nullptr;

    HudQuitTest() {
        Engine::GameObject& panel = confirm.GetGameObject().GetChild(0);
        Engine::GameObject& button = scene.CreateUIObject("ButtonConfirm", &panel);
        button.AddComponent<Engine::Image>();
        confirmButton = &button.AddComponent<Engine::Button>();
        confirm.AddConfirmButton(*confirmButton);
        confirm.AddCloseButton(CloseButton(confirm));
        confirm.SetSoundsPlayer(&player);
        confirm.SetSave([this] { calls.push_back("save"); });
        confirm.SetQuit([this] { calls.push_back("quit"); });
        hud.SetPopups(&popups);
        popups.Add(hud);
        popups.Add(confirm);
        popups.Initialize();
        Settle();
    }
};

TEST_F(HudQuitTest, TheBackKeyOnTheHudAsksAndConfirmingSavesThenQuitsOnce) {
    ASSERT_EQ(popups.TopWindow(), &hud);
    const std::size_t before = Sounds().size();
    PressBack();
    Settle();
    ASSERT_EQ(popups.TopWindow(), &confirm);
    EXPECT_FALSE(hud.CanHandleReturn());
    // The HUD asks without a click.
    EXPECT_EQ(Sounds().size(), before);

    EXPECT_TRUE(confirmButton->Click());
    EXPECT_TRUE(confirmButton->Click());
    EXPECT_THAT(calls, ElementsAre("save", "quit"));
}

TEST_F(HudQuitTest, TheBackKeyOnTheConfirmationGoesBackToTheGame) {
    PressBack();
    Settle();
    ASSERT_EQ(popups.TopWindow(), &confirm);
    // Behind the confirmation the HUD takes no back key: this one closes it,
    // with the confirmation's click alone.
    const std::size_t before = Sounds().size();
    PressBack();
    Settle();
    EXPECT_EQ(Sounds().size(), before + 1);
    EXPECT_EQ(popups.TopWindow(), &hud);
    EXPECT_TRUE(hud.CanHandleReturn());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(confirm.State(), Game::UI::Windows::WindowState::Inactive);
}

class TrashTest : public Testing::WindowFixture {};

TEST_F(TrashTest, EachStateResetsTheOtherTrigger) {
    Engine::GameObject& object = scene.CreateUIObject("ButtonTrash");
    auto controller = std::make_shared<Engine::AnimatorController>("Trash");
    controller->AddTrigger("Open");
    controller->AddTrigger("Close");
    auto& animator = object.AddComponent<Engine::Animator>(controller);
    auto& trash = object.AddComponent<Game::UI::UITrash>();
    trash.Close(); // without an animator: nothing to do
    trash.SetAnimator(&animator);

    trash.Open();
    EXPECT_TRUE(animator.IsTriggerSet("Open"));
    EXPECT_FALSE(animator.IsTriggerSet("Close"));
    // A drag that ends before the animator took "Open": only "Close" is left.
    trash.Close();
    EXPECT_FALSE(animator.IsTriggerSet("Open"));
    EXPECT_TRUE(animator.IsTriggerSet("Close"));
    trash.Open();
    EXPECT_TRUE(animator.IsTriggerSet("Open"));
    EXPECT_FALSE(animator.IsTriggerSet("Close"));
}

} // namespace
