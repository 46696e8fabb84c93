// The new-building window and the building-level reward window: what each
// shows from its building or reward row, what it writes, pays and reports,
// and on which exit, against the window base on a driven clock, with the
// stand-in SDK's scripted ads and the real window manager.

#include "WindowFixture.h"
#include "core/config/ServiceConf.h"
#include "core/models/ModelBuilding.h"
#include "core/models/ModelBuildingLevelReward.h"
#include "core/models/ModelCity.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/Slider.h"
#include "engine/SpriteAtlas.h"
#include "field/plugins/IInterstitialMediator.h"
#include "framework/BigDecimal.h"
#include "framework/BigInteger.h"
#include "framework/DateTime.h"
#include "framework/DetachedTask.h"
#include "framework/NumericsExtension.h"
#include "framework/Parameter.h"
#include "framework/SystemRandom.h"
#include "services/IOfflineField.h"
#include "services/ServiceTourist.h"
#include "services/WorldRig.h"
#include "support/AdRig.h"
#include "ui/IBuildingAnalytics.h"
#include "ui/IBuildingBoard.h"
#include "ui/IBuildingTutorial.h"
#include "ui/IHudTaskCounters.h"
#include "ui/RewardedPlacement.h"
#include "ui/UIBuilding.h"
#include "ui/UIBuildingLevelReward.h"
#include "ui/windows/BlockPresentationStrategy.h"
#include "ui/windows/LastPresentationStrategy.h"
#include "ui/windows/Popups.h"

#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Game::Config::City;
using Game::Models::ModelBuilding;
using Game::Models::ModelBuildingLevelReward;
using Game::UI::UIBuilding;
using Game::UI::UIBuildingLevelReward;
using Game::Utils::BigInteger;
using Game::Utils::Parameter;
using Outcome = Platform::Advertise::StandInAdSdk::Outcome;
using State = Game::UI::Windows::WindowState;

// Everything the windows hand out and start, in order, as "box:5",
// "golden:6", "first_boat", and the analytics as "building_achived:4".
struct Trace {
    // One list shared by the analytics, the tutorial and the board, so a test can assert the order
    // between them and not only within each.
    std::vector<std::string> Lines;
    void Add(std::string line) { Lines.push_back(std::move(line)); }
};

// Writes each report as one line into the shared Trace, with the level or source after a colon
// where the call has one. The Trace is held by reference and has to outlive this object.
struct RecordingAnalytics final : Game::UI::IBuildingAnalytics {
    explicit RecordingAnalytics(Trace& trace) : Out(trace) {}
    void OnBuildingAchieved(int level) override { Out.Add("building_achived:" + std::to_string(level)); }
    void OnInterstitialWatched(std::string_view source) override {
        Out.Add("interstitial_watched:" + std::string(source));
    }
    void OnTutorialTourist2() override { Out.Add("tutorial_tourist_2"); }
    void OnWelldoneUI10Shown() override { Out.Add("welldone_ui_10_shown"); }
    void OnWelldoneUI15Shown() override { Out.Add("welldone_ui_15_shown"); }
    void OnRewardedWatched(std::string_view source) override {
        Out.Add("rewarded_watched:" + std::string(source));
    }
    Trace& Out;
};

// Shares the Trace with the analytics, which is how a test can see that first_boat comes before
// tutorial_tourist_2.
struct RecordingTutorial final : Game::UI::IBuildingTutorial {
    explicit RecordingTutorial(Trace& trace) : Out(trace) {}
    void RunTutorialFirstBoat() override { Out.Add("first_boat"); }
    void RunTutorialNewBoatAvailable() override { Out.Add("new_boat"); }
    Trace& Out;
};

// Draws the ladder levels it is told, in turn, and notes what it places.
struct ScriptedBoard final : Game::UI::IBuildingBoard {
    // The ladder is kept by reference, so a flag that a test sets on a row later is part of the
    // next draw of that row.
    ScriptedBoard(Trace& trace, const std::vector<ModelBuilding>& ladder) : Out(trace), Ladder(ladder) {}
    std::optional<ModelBuilding> GetBuildModel(int userLevel) override {
        // Noted before the empty check, so a draw that gives nothing still counts as asked.
        AskedLevels.push_back(userLevel);
        if (Draws.empty()) {
            return std::nullopt;
        }
        // A draw is a 0-based index into the ladder, not the number the player sees: a scripted 2
        // gives Ladder[2], which is placed as "box:2" and named House 3. Scripts have to stay
        // within the ladder.
        const int level = Draws.front();
        Draws.pop_front();
        return Ladder[static_cast<std::size_t>(level)];
    }
    void GenerateBuilding(const ModelBuilding& model) override {
        Out.Add("box:" + std::to_string(model.Level));
    }
    void GenerateGoldenBoxes(int count) override { Out.Add("golden:" + std::to_string(count)); }
    Trace& Out;
    const std::vector<ModelBuilding>& Ladder;
    std::deque<int> Draws;
    std::vector<int> AskedLevels;
};

// The board's buildings as the offline income reads them.
struct FixedField final : Game::Services::IOfflineField {
    // Reads the public list at the time of the call, so a test can change the board's income while
    // a window is open.
    std::vector<ModelBuilding> GetActiveBuildings() const override { return Buildings; }
    const Game::Models::ModelGenerator* GetModelGenerator() const override { return nullptr; }
    bool GenerateBuildingOnEmptyFields(const ModelBuilding&, const Game::Models::ModelPacking&,
                                       bool) override {
        // Places nothing and says so; the boxes these tests check go through ScriptedBoard.
        return false;
    }
    std::vector<ModelBuilding> Buildings;
};

// Counts videos only. Calls to Get and Buy leave no mark, so a test cannot tell whether they were
// made.
struct CountedVideos final : Game::UI::IHudTaskCounters {
    void Get(int) override {}
    void Buy() override {}
    void Video() override { ++Videos; }
    int Videos = 0;
};

// The window's interstitial over an ad mediator of the stand-in SDK, as the
// composition root hands it over.
struct MediatedInterstitial final : Game::Plugins::ViewLevel::IInterstitialMediator {
    // The window keeps this object while the mediator inside it can be swapped, so a new chance
    // takes effect without wiring the window again. The mediator has to be set before
    // InterstitialShow is called, since it is used unchecked.
    explicit MediatedInterstitial(std::shared_ptr<Platform::Advertise::AdMediator> mediator)
        : Mediator(std::move(mediator)) {}
    Game::Utils::Task<bool> InterstitialShow() override { return Mediator->InterstitialShow(); }
    std::shared_ptr<Platform::Advertise::AdMediator> Mediator;
};

// Wires both windows to a real window manager, world and ad factory, with their outputs recorded.
// Members are built in the order they are declared, before the constructor body runs: the ladder
// precedes the world and board made from it, out precedes its recorders, and ads precedes the
// placement that takes a mediator from it.
class BuildingWindowsTest : public Testing::WindowFixture {
protected:
    BuildingWindowsTest() {
        ads.Factory.Random = &random;
        SetInterstitialChance(1.0f);
        // The atlas gets a sprite for each building, each boat and the locked city before a window
        // opens. The tests compare pictures by sprite name, and an image left without a sprite
        // would read as an empty name.
        ship.Ships = Game::Services::ServiceConf::GetDefaultModelShip();
        for (const ModelBuilding& model : ladder) {
            atlas->Add(Engine::Sprite(model.SpriteBuildingUI, {}, {0.0f, 0.0f, 40.0f, 60.0f}));
        }
        for (const Game::Models::ModelShip& boat : ship.Ships) {
            atlas->Add(Engine::Sprite(boat.GameSprite, {}, {0.0f, 0.0f, 60.0f, 30.0f}));
        }
        atlas->Add(Engine::Sprite("City_L_UI_Locked", {}, {0.0f, 0.0f, 80.0f, 40.0f}));
        MakeBuildingWindow();
        MakeRewardWindow();
        // Both windows are fully wired before they are added, and all three are added before
        // Initialize. The reward window also holds popups itself, from MakeRewardWindow.
        popups.Add(hud);
        popups.Add(building);
        popups.Add(reward);
        popups.Initialize();
        Settle();
    }

    // The built-in three cities of fifteen buildings each, named by level.
    static std::vector<ModelBuilding> NamedLadder() {
        // Levels are global and 0-based across the cities, while the names count from 1. London's
        // tenth building is at index 15 + 9 = 24 and is called House 25.
        std::vector<ModelBuilding> named =
            Testing::Ladder({{City::NewYork, 15}, {City::London, 15}, {City::Tokyo, 15}});
        for (ModelBuilding& model : named) {
            model.Name = "House " + std::to_string(model.Level + 1);
            model.SpriteBuildingUI = "building_" + std::to_string(model.Level);
        }
        return named;
    }
    Game::Models::ModelCity& ActiveCity() { return *world.World->ActiveCity(); }

    Engine::Label& MakeLabel(Engine::GameObject& parent, const char* name) {
        return scene.CreateUIObject(name, &parent).AddComponent<Engine::Label>();
    }
    Engine::Image& MakeImage(Engine::GameObject& parent, const char* name) {
        // Each image sits in its own 300 by 300 box instead of directly in the panel. The returned
        // component is on the inner object, and it is that object's active flag that Picture
        // reads.
        Engine::GameObject& box = scene.CreateUIObject(std::string(name) + "Box", &parent);
        box.GetRectTransform()->SetSizeDelta({300.0f, 300.0f});
        return scene.CreateUIObject(name, &box).AddComponent<Engine::Image>();
    }
    Engine::GameObject& MakeObject(Engine::GameObject& parent, const char* name) {
        return scene.CreateUIObject(name, &parent);
    }
    Engine::Button& MakeButton(Engine::GameObject& parent, const char* name) {
        Engine::GameObject& object = scene.CreateUIObject(name, &parent);
        object.AddComponent<Engine::Image>();
        return object.AddComponent<Engine::Button>();
    }

    void MakeBuildingWindow() {
        // The parts go under the window's first child, and the window gets handles to them, not
        // pointers. The tests look the same handles up through the scene to read what the window
        // shows.
        Engine::GameObject& panel = building.GetGameObject().GetChild(0);
        auto handle = [](auto& component) { return Engine::Scene::HandleOf(component); };
        building.Title = handle(MakeLabel(panel, "Title"));
        building.TextBuilding = handle(MakeLabel(panel, "TextBuilding"));
        building.TextBadgeLevel = handle(MakeLabel(panel, "TextBadgeLevel"));
        building.TextUpgradeProgress = handle(MakeLabel(panel, "TextUpgradeProgress"));
        building.RevenueCoins = handle(MakeLabel(panel, "RevenueCoins"));
        building.RevenueBucks = handle(MakeLabel(panel, "RevenueBucks"));
        building.TextNewShip = handle(MakeLabel(panel, "TextNewShip"));
        building.Building = handle(MakeImage(panel, "Building"));
        building.BoxesIcon = handle(MakeImage(panel, "BoxesIcon"));
        building.ImageShipFrom = handle(MakeImage(panel, "ImageShipFrom"));
        building.ImageShipTo = handle(MakeImage(panel, "ImageShipTo"));
        building.NewShipAvailable = handle(MakeImage(panel, "NewShipAvailable"));
        building.PanelBuilding = MakeObject(panel, "PanelBuilding").Handle();
        building.PanelRevenueCoins = MakeObject(panel, "PanelRevenueCoins").Handle();
        building.PanelRevenueBucks = MakeObject(panel, "PanelRevenueBucks").Handle();
        building.ButtonShipProgress = MakeObject(panel, "ButtonShipProgress").Handle();
        building.ButtonNewShipAvailable = MakeObject(panel, "ButtonNewShipAvailable").Handle();
        building.SliderUpgradeProgress = handle(MakeObject(panel, "Slider").AddComponent<Engine::Slider>());
        ok = &MakeButton(panel, "ButtonOk");
        // The OK button runs ClickOk, while the close button is registered through AddCloseButton.
        // They are separate ways out, and the test of repeated exits uses both.
        building.AddClickHandler(*ok, [this] { building.ClickOk(); });
        building.AddCloseButton(CloseButton(building));
        building.SetSoundsPlayer(&player);
        building.SetAtlasMega(atlas);
        building.SetUserRevenueCoins(coins);
        building.SetUserRevenueBucks(buks);
        building.SetAnalytics(analytics);
        building.SetLevel(board);
        // The world, the ship service, the tutorial and the reward window are passed as plain
        // pointers. The analytics, the board and the revenue parameters are shared pointers that
        // the tests go on reading.
        building.SetWorldService(world.World.get());
        building.SetServiceTourist(&ship);
        building.SetUITutorial(&tutorial);
        building.SetBuildingLevelReward(&reward);
        building.SetBuildingLevel(buildingLevel);
        building.SetAdMediator(interstitial);
    }

    void MakeRewardWindow() {
        // The window gets the same revenue parameters, analytics and board as the building window,
        // so the effects of both end up in one set of values and one Trace.
        Engine::GameObject& panel = reward.GetGameObject().GetChild(0);
        auto handle = [](auto& component) { return Engine::Scene::HandleOf(component); };
        reward.TextLevel = handle(MakeLabel(panel, "TextLevel"));
        reward.CityName = handle(MakeLabel(panel, "CityName"));
        reward.RevenueCoins = handle(MakeLabel(panel, "RevenueCoins"));
        reward.RevenueBucks = handle(MakeLabel(panel, "RevenueBucks"));
        reward.CityImage = handle(MakeImage(panel, "CityImage"));
        // Each reward row is a panel with its own label, written through a pointer to the window's
        // field. The panel is kept beside the label because a row that pays nothing is hidden as a
        // whole.
        for (auto [row, name] :
             {std::pair{&reward.RewardCoins, "RewardCoins"}, std::pair{&reward.RewardBucks, "RewardBucks"},
              std::pair{&reward.RewardGoldenBoxes, "RewardGoldenBoxes"}}) {
            Engine::GameObject& pill = MakeObject(panel, name);
            *row = {pill.Handle(), handle(MakeLabel(pill, "Text"))};
        }
        video = &MakeButton(panel, "ButtonVideo");
        reward.AddVideoButton(*video);
        reward.AddCloseButton(CloseButton(reward));
        reward.SetSoundsPlayer(&player);
        reward.SetAtlasMega(atlas);
        reward.SetUserRevenueCoins(coins);
        reward.SetUserRevenueBucks(buks);
        reward.SetAnalytics(analytics);
        reward.SetLevel(board);
        reward.SetOfflineField(field);
        reward.SetWorldService(world.World.get());
        reward.SetTasks(tasks);
        reward.SetPopups(&popups);
        reward.SetModelBuildingLevelRewards(
            Game::Services::ServiceConf::GetDefaultModelBuildingLevelRewards());
        reward.SetRewardedAd(&placement);
    }

    // The board's record merge of the building at global `level`, as the
    // composition root opens its window.
    void Merge(int level) {
        // Shows the window without settling, so a test can look at the same frame or line up
        // several merges; Open is the version that settles. Flags such as GoldenBoxesAvailable
        // have to be on the ladder row before this call.
        popups.Show<UIBuilding>(std::make_shared<Game::UI::Windows::BlockPresentationStrategy>(),
                                ladder[static_cast<std::size_t>(level)]);
    }
    void Open(int level) {
        Merge(level);
        Settle();
    }
    void CloseBuilding() {
        // Settles after the click, so the exit animation and what follows it are over on return. A
        // test that looks at the middle of an exit clicks ok directly.
        ok->Click();
        Settle();
    }
    const Game::UI::Windows::IWindow* Top() const { return popups.TopWindow(); }
    std::string Text(Engine::ComponentHandle<Engine::Label> label) { return scene.Resolve(label)->Text(); }
    bool Active(Engine::ObjectHandle object) { return scene.Resolve(object)->ActiveSelf(); }
    // The sprite an image shows; empty when it is hidden.
    std::string Picture(Engine::ComponentHandle<Engine::Image> image) {
        // An active image that has no sprite reads as empty too, so an empty name alone does not
        // prove that the object is inactive.
        const Engine::Image* picture = scene.Resolve(image);
        return picture->GetGameObject().ActiveSelf() && picture->GetSprite() ? picture->GetSprite()->Name()
                                                                             : "";
    }
    // Empties the trace as it hands it over, so each call gives only the lines added since the one
    // before. A call whose result is dropped discards lines the test does not care about.
    std::vector<std::string> TakeLines() { return std::exchange(out.Lines, {}); }
    // As the saved "CurrentCity" makes a city the one played.
    void Activate(City city) {
        // The parameter and the world are set one after the other, so they agree whichever of them
        // a window reads.
        world.CurrentCity->SetValue(city);
        world.World->SetActiveCity(city);
    }
    // The interstitial's chance is taken when its mediator is made.
    void SetInterstitialChance(float value) {
        // The tests use 1 for an interstitial that is let through and 0 for one that its chance
        // blocks.
        chance->SetValue(value);
        interstitial->Mediator = ads.Factory.InterstitialAdMediator(*chance);
    }

    // What the board's merges hand the window; the world holds a copy.
    std::vector<ModelBuilding> ladder = NamedLadder();
    // Because of that copy, an edit to a ladder row changes what merges and draws hand out but not
    // what the world knows.
    Testing::WorldRig world{ladder};
    // The clock gives the same default DateTime on each call, so the ship service does not depend
    // on the real time.
    Game::Services::ServiceTourist ship{[] { return Game::Utils::DateTime(); }};
    std::shared_ptr<Engine::SpriteAtlas> atlas = std::make_shared<Engine::SpriteAtlas>("AtlasMega");
    Trace out;
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>(out);
    RecordingTutorial tutorial{out};
    std::shared_ptr<ScriptedBoard> board = std::make_shared<ScriptedBoard>(out, ladder);
    std::shared_ptr<FixedField> field = std::make_shared<FixedField>();
    std::shared_ptr<CountedVideos> tasks = std::make_shared<CountedVideos>();
    // These are the balances that payouts are checked against: 1000 coins and a reward of 300 give
    // 1300, and 7 bucks and a reward of 5 give 12.
    std::shared_ptr<Parameter<BigInteger>> coins = std::make_shared<Parameter<BigInteger>>(BigInteger(1000));
    std::shared_ptr<Parameter<BigInteger>> buks = std::make_shared<Parameter<BigInteger>>(BigInteger(7));
    std::shared_ptr<Parameter<int>> buildingLevel = std::make_shared<Parameter<int>>(0);

    Testing::AdRig ads{backend, Platform::Advertise::StandInAdSdk::Delivery::Inline};
    // The interstitials' chance roll.
    Game::Utils::SystemRandom random{7};
    std::shared_ptr<Parameter<float>> chance = std::make_shared<Parameter<float>>(1.0f);
    // Made once the factory has its random source.
    std::shared_ptr<MediatedInterstitial> interstitial = std::make_shared<MediatedInterstitial>(nullptr);
    // The window reports its own "rewarded_watched".
    Game::UI::RewardedPlacement placement{ads.Factory.RewardedAdMediator(), nullptr, ""};

    Testing::HudWindow& hud = MakeWindow<Testing::HudWindow>("UIHud");
    UIBuilding& building = MakeWindow<UIBuilding>("UIBuilding");
    UIBuildingLevelReward& reward = MakeWindow<UIBuildingLevelReward>("UIBuildingLevelReward");
    Game::UI::Windows::Popups popups{nullptr};
    // Both buttons are null until the constructor body runs the two Make functions.
    Engine::Button* ok = nullptr;
    Engine::Button* video = nullptr;
};

// The opening writes and shows everything before the interstitial is
// awaited; the ad's own outcome decides only its event.
TEST_F(BuildingWindowsTest, OpeningWritesAndShowsTheBuildingWhateverTheInterstitialDoes) {
    // An empty Script queues no outcome, which is used where the chance already blocks the ad.
    // Watched says whether the interstitial's event is expected at the end.
    struct Case {
        const char* Name;
        float Chance;
        std::optional<Outcome> Script;
        bool Watched;
    };
    for (const Case& c :
         {Case{"shown", 1.0f, Outcome::Completed, true}, Case{"blocked by its chance", 0.0f, {}, false},
          Case{"failed", 1.0f, Outcome::Failed, false},
          Case{"never ending", 1.0f, Outcome::NeverEnding, false}}) {
        SCOPED_TRACE(c.Name);
        SetInterstitialChance(c.Chance);
        if (c.Script) {
            ads.Sdk->QueueInterstitial(*c.Script);
        }
        // The boxes are on only in the completed case, so the loop sees BoxesIcon both shown and
        // hidden. An empty Script compares unequal to Completed and gives false.
        ladder[7].GoldenBoxesAvailable = c.Script == Outcome::Completed;
        // Set back to 0 so that the 7 read after the merge was written in this case and is not
        // left over from the one before.
        buildingLevel->SetValue(0);
        Merge(7);
        // At once, in the frame of the merge.
        EXPECT_EQ(buildingLevel->Value(), 7);
        EXPECT_EQ(Text(building.Title), "New house unlocked!");
        // Index 7 is the eighth building, so the player reads House 8 and a badge of 8 while
        // buildingLevel holds the 0-based 7.
        EXPECT_EQ(Text(building.TextBuilding), "House 8");
        EXPECT_EQ(Text(building.TextBadgeLevel), "8");
        EXPECT_EQ(Text(building.RevenueCoins), Scripts::Utils::NumericsExtension::FormatM(coins->Value()));
        EXPECT_EQ(Text(building.RevenueBucks), "7");
        EXPECT_EQ(Picture(building.Building), "building_7");
        EXPECT_TRUE(Active(building.PanelBuilding));
        // The revenue texts are already filled at this point, yet their panels stay hidden.
        EXPECT_FALSE(Active(building.PanelRevenueCoins));
        EXPECT_FALSE(Active(building.PanelRevenueBucks));
        EXPECT_EQ(scene.Resolve(building.BoxesIcon)->GetGameObject().ActiveSelf(),
                  ladder[7].GoldenBoxesAvailable);
        // The steps give a scripted ad time to reach its outcome. The achieved line comes first
        // because it belongs to the opening, and only a completed ad adds a second line.
        Steps(10);
        Settle();
        std::vector<std::string> expected = {"building_achived:8"};
        if (c.Watched) {
            expected.emplace_back("interstitial_watched:new_building");
        }
        EXPECT_EQ(TakeLines(), expected);
        // An ad that never ends keeps nothing from the player.
        CloseBuilding();
        EXPECT_EQ(Top(), &hud);
        TakeLines();
        // The stand-in's next interstitial is ready again.
        Steps(5);
    }
}

// The board's own interstitial of the same merge is on: the window's is
// refused at once and the window goes on without its event.
TEST_F(BuildingWindowsTest, AnInterstitialAlreadyOnLeavesTheWindowWholeAndReportsNone) {
    // Only one outcome is queued, and it goes to the board's ad because that one starts first.
    ads.Sdk->QueueInterstitial(Outcome::Completed);
    // Stays empty until the board's ad has ended, so the later comparison with true proves both
    // that it ended and that it was shown.
    std::optional<bool> boards;
    // A second mediator from the same factory as the window's. Within this test the name hides the
    // fixture's own board.
    auto board = ads.Factory.InterstitialAdMediator(*chance);
    // The mediator and the answer are parameters, not captures: the lambda is a temporary that is
    // gone after this statement, while a coroutine keeps its parameters in its own frame. The
    // answer refers to the local variable above, so the ad has to end before the test returns.
    Game::Utils::RunDetached(
        [](std::shared_ptr<Platform::Advertise::AdMediator> m, std::optional<bool>& answer)
            -> Game::Utils::Task<void> { answer = co_await m->InterstitialShow(); }(board, boards),
        "Board");
    Open(5);
    EXPECT_EQ(buildingLevel->Value(), 5);
    Steps(10);
    EXPECT_EQ(boards, std::optional<bool>(true));
    EXPECT_EQ(TakeLines(), std::vector<std::string>{"building_achived:6"});
    EXPECT_EQ(Top(), &building);
}

// Opens one window at rising levels and checks that exactly one of the two ship panels is on. The
// interstitial is blocked by its chance, so the ad plays no part in the result.
TEST_F(BuildingWindowsTest, TheShipPanelShowsTheProgressOrTheShipTheLevelBrought) {
    SetInterstitialChance(0.0f);
    // From has two uses: the ship on the left of the progress panel or, when NewShip is true, the
    // only ship shown. Caption is checked only for a new ship, and Progress, Slider and To only
    // without one.
    struct Case {
        int Level;
        bool NewShip;
        std::string Progress;
        float Slider;
        std::string From;
        std::string To;
        std::string Caption;
    };
    // Progress and Slider state the same fraction twice: level 10 reads "2/6" and fills the bar to
    // 2 / 6, about 0.33. An empty From at level 2 means that no ship is shown on the left.
    const std::vector<Case> cases = {
        // Before the first ship: only the one to come.
        {2, false, "2/3", 2.0f / 3.0f, "", "ship_00_big", ""},
        // The first ship's level brings it.
        {3, true, "", 0.0f, "ship_00_big", "", UIBuilding::NewShipText},
        {10, false, "2/6", 2.0f / 6.0f, "ship_01_big", "ship_02_big", ""},
        // The last ship arrives as a ship, not as a full bar.
        {39, true, "", 0.0f, "ship_07_big", "", UIBuilding::NewShipText},
        // Beyond it, it stays the ship in use.
        {42, true, "", 0.0f, "ship_07_big", "", UIBuilding::LastShipText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Level);
        Open(c.Level);
        EXPECT_EQ(Active(building.ButtonNewShipAvailable), c.NewShip);
        EXPECT_EQ(Active(building.ButtonShipProgress), !c.NewShip);
        if (c.NewShip) {
            EXPECT_EQ(Picture(building.NewShipAvailable), c.From);
            EXPECT_EQ(Text(building.TextNewShip), c.Caption);
        } else {
            EXPECT_EQ(Text(building.TextUpgradeProgress), c.Progress);
            EXPECT_FLOAT_EQ(scene.Resolve(building.SliderUpgradeProgress)->Value(), c.Slider);
            EXPECT_EQ(Picture(building.ImageShipFrom), c.From);
            EXPECT_EQ(Picture(building.ImageShipTo), c.To);
        }
        CloseBuilding();
    }
}

// Three golden boxes once the exit has ended: two drawn for the user level,
// the third a level above the second, or the ladder's last when that one is
// the last already; none for a building without them.
TEST_F(BuildingWindowsTest, GoldenBoxesLandWhenTheCloseHasEnded) {
    SetInterstitialChance(0.0f);
    // The draws are asked for this user level and not for the level of the merged building, which
    // is 6, so AskedLevels has to come out as 4 and 4.
    ActiveCity().UserLevel->SetValue(4);
    struct Case {
        const char* Name;
        bool Grants;
        std::deque<int> Draws;
        std::vector<std::string> Boxes;
    };
    // Draws of 2 and 4 put the third box at 4 + 1 = 5. Draws of 1 and 44 would put it at 45, past
    // the last index of the 45 rows, so 44 is placed again. The last case has draws ready that
    // must stay unused.
    for (const Case& c : {Case{"two drawn and one above", true, {2, 4}, {"box:2", "box:4", "box:5"}},
                          Case{"the ladder's last drawn", true, {1, 44}, {"box:1", "box:44", "box:44"}},
                          Case{"no golden boxes", false, {2, 4}, {}}}) {
        SCOPED_TRACE(c.Name);
        ladder[6].GoldenBoxesAvailable = c.Grants;
        board->Draws = c.Draws;
        // The board lives through the whole loop, so the levels asked for in the case before have
        // to go.
        board->AskedLevels.clear();
        Open(6);
        // Drops the achieved line of the opening, which leaves only what the close adds.
        TakeLines();
        ok->Click();
        EXPECT_EQ(TakeLines(), std::vector<std::string>{}) << "nothing before the exit animation ends";
        Settle();
        EXPECT_EQ(TakeLines(), c.Boxes);
        // Two requests for three boxes: the third is worked out from the second draw and is not
        // drawn itself.
        EXPECT_EQ(board->AskedLevels, (c.Grants ? std::vector<int>{4, 4} : std::vector<int>{}));
    }
}

// Takes the lines once after the opening and once after the close, since the two tutorials start
// at different moments: new_boat belongs to the opening and first_boat to the exit.
TEST_F(BuildingWindowsTest, TheBoatTutorialsStartAtTheirNewYorkLevelsOnly) {
    SetInterstitialChance(0.0f);
    struct Case {
        const char* Name;
        City Active;
        int Level;
        std::vector<std::string> Open;
        std::vector<std::string> Closed;
    };
    // What counts is the active city, not the one the building belongs to. Levels 3 and 8 are New
    // York rows of the ladder in all of these cases, yet nothing starts while London or Tokyo is
    // active.
    const std::vector<Case> cases = {
        {"fourth in New York",
         City::NewYork,
         3,
         {"building_achived:4"},
         {"first_boat", "tutorial_tourist_2"}},
        {"ninth in New York", City::NewYork, 8, {"building_achived:9", "new_boat"}, {}},
        {"level 3 outside New York", City::London, 3, {"building_achived:4"}, {}},
        {"level 8 outside New York", City::Tokyo, 8, {"building_achived:9"}, {}},
        {"another New York level", City::NewYork, 5, {"building_achived:6"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Activate(c.Active);
        Open(c.Level);
        EXPECT_EQ(TakeLines(), c.Open);
        CloseBuilding();
        EXPECT_EQ(TakeLines(), c.Closed);
    }
}

// The first boat's tutorial waits for the boxes, and both for the exit; the
// new boat's waits for the interstitial to end.
TEST_F(BuildingWindowsTest, TheTutorialsComeAfterWhatTheyFollow) {
    ladder[3].GoldenBoxesAvailable = true;
    // Both draws are 1, so the third box is 1 + 1 = 2.
    board->Draws = {1, 1};
    SetInterstitialChance(0.0f);
    Open(3);
    TakeLines();
    CloseBuilding();
    EXPECT_EQ(TakeLines(),
              (std::vector<std::string>{"box:1", "box:1", "box:2", "first_boat", "tutorial_tourist_2"}));

    SetInterstitialChance(1.0f);
    ads.Sdk->QueueInterstitial(Outcome::Completed);
    // Merge is used here instead of Open, because settling could let the ad end. Only the achieved
    // line may be out while the ad is on; new_boat has to follow the ad's own event.
    Merge(8);
    EXPECT_EQ(TakeLines(), std::vector<std::string>{"building_achived:9"});
    Steps(10);
    EXPECT_EQ(TakeLines(), (std::vector<std::string>{"interstitial_watched:new_building", "new_boat"}));
}

// A second exit (a double tap, the back key held through the exit
// animation) neither asks for the reward again nor pays the boxes twice;
// the window works without a tutorial.
TEST_F(BuildingWindowsTest, OneCloseWhateverTheExitsDuringTheExitAnimation) {
    SetInterstitialChance(0.0f);
    building.SetUITutorial(nullptr);
    ladder[9].GoldenBoxesAvailable = true;
    // One payout uses both draws: 2, 2 and then 2 + 1 = 3.
    board->Draws = {2, 2};
    Open(9);
    TakeLines();
    // Three clicks before the first step, so the later two arrive when the exit has only just
    // begun.
    ok->Click();
    ok->Click();
    CloseButton(building).Click();
    // What the back key calls, every frame of the exit animation.
    for (int i = 0; i < 30 && building.State() == State::Closing; ++i) {
        // Both exits are called on each step for as long as the window is closing. The limit of 30
        // ends the loop if the window does not leave that state, and the checks below then fail.
        building.ClickClose();
        building.ClickOk();
        backend.Step();
    }
    Settle();
    // One welldone line and one set of three boxes show that the exit ran once. The reward
    // window's line comes before the boxes here; with more buildings waiting, as in the test of
    // quick merges, the boxes come first.
    EXPECT_EQ(TakeLines(), (std::vector<std::string>{"welldone_ui_10_shown", "box:2", "box:2", "box:3"}));
    EXPECT_EQ(Top(), &reward);
    // Closed without its video, so the reward adds no line to the trace.
    CloseButton(reward).Click();
    Settle();
    EXPECT_EQ(Top(), &hud);
    EXPECT_EQ(TakeLines(), std::vector<std::string>{});
}

// Quick merges bring each window in turn, with the reward of a rewarded
// level between: each building is celebrated, written and paid once, also
// the one that came back from under the reward window.
TEST_F(BuildingWindowsTest, QuickMergesBringEachWindowInTurn) {
    SetInterstitialChance(0.0f);
    for (int level : {9, 10, 11}) {
        ladder[static_cast<std::size_t>(level)].GoldenBoxesAvailable = true;
    }
    // Two draws for each building, in the order they are closed: 1 and 1 place 1, 1, 2; 2 and 2
    // place 2, 2, 3; 3 and 3 place 3, 3, 4.
    board->Draws = {1, 1, 2, 2, 3, 3};
    Merge(9);
    Merge(10);
    Merge(11);
    Settle();
    // Only the first building has opened. The two merges behind it have neither reported nor
    // written their level yet, so the value is still 9.
    EXPECT_EQ(TakeLines(), std::vector<std::string>{"building_achived:10"});
    EXPECT_EQ(buildingLevel->Value(), 9);

    std::vector<std::string> seen;
    // Closes whichever window is on top and notes its text until the HUD is back. Four windows are
    // expected, and the limit of 8 keeps a window that will not go from holding the test in the
    // loop.
    for (int turn = 0; turn < 8 && Top() != &hud; ++turn) {
        if (Top() == &building) {
            seen.push_back(Text(building.TextBuilding));
            CloseBuilding();
        } else if (Top() == &reward) {
            seen.push_back(Text(reward.TextLevel));
            CloseButton(reward).Click();
            Settle();
        }
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{"House 10", "Unlock 5 more new buildings", "House 11", "House 12"}));
    // House 11 is reported before the reward window appears over it. When it comes back from under
    // that window it is not reported again, and its boxes land only when it is closed itself.
    EXPECT_EQ(TakeLines(), (std::vector<std::string>{"box:1", "box:1", "box:2", "building_achived:11",
                                                     "welldone_ui_10_shown", "box:2", "box:2", "box:3",
                                                     "building_achived:12", "box:3", "box:3", "box:4"}));
    EXPECT_EQ(buildingLevel->Value(), 11);
    EXPECT_EQ(Top(), &hud);
}

TEST_F(BuildingWindowsTest, TheRewardIsOfferedAtTheTableRowsButNeverForTheCitysLastBuilding) {
    // Level is global but Buildings is the size of one city: 24 is London's index 24 - 15 = 9, so
    // it is not the last of 15. Level 14 is refused with 15 buildings and offered with 16.
    struct Case {
        const char* Name;
        City Active;
        int Level;
        int Buildings;
        bool Offered;
    };
    const std::vector<Case> cases = {
        {"tenth of New York", City::NewYork, 9, 15, true},
        {"fifteenth of New York, its last", City::NewYork, 14, 15, false},
        {"fifteenth of a city of sixteen", City::NewYork, 14, 16, true},
        {"ninth of New York", City::NewYork, 8, 15, false},
        {"tenth of London", City::London, 24, 15, true},
        {"tenth of Tokyo, no row", City::Tokyo, 39, 15, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Activate(c.Active);
        // The call does two things: it answers whether there is a reward, and it brings up the
        // window if there is. That is why the answer and the top window are both checked.
        EXPECT_EQ(reward.CheckIfRewardAvailable(ladder[static_cast<std::size_t>(c.Level)], c.Buildings),
                  c.Offered);
        Settle();
        EXPECT_EQ(Top() == &reward, c.Offered);
        if (c.Offered) {
            CloseButton(reward).Click();
            Settle();
        }
    }
    // Without a table nothing is offered, not even for the first case above, which was offered
    // with one.
    reward.SetModelBuildingLevelRewards(std::nullopt);
    Activate(City::NewYork);
    EXPECT_FALSE(reward.CheckIfRewardAvailable(ladder[9], 15));
}

// Opens the reward window straight from a row, without a merge before it, over a board with a
// known income.
class BuildingLevelRewardTest : public BuildingWindowsTest {
protected:
    BuildingLevelRewardTest() {
        // Two buildings of 1.5 a second earn 3 together, which over the row's delay of 100 makes
        // the 300 coins that the tests expect.
        ModelBuilding earner;
        earner.ProfitPerSec = *Platform::Utils::BigDecimal::Parse("1.5");
        field->Buildings = {earner, earner};
    }
    void Offer(const ModelBuildingLevelReward& row) {
        popups.Show<UIBuildingLevelReward>(
            std::make_shared<Game::UI::Windows::LastPresentationStrategy>(false, false), row);
        Settle();
        // Drops what the opening reported, so the lines a test takes later start with the video.
        TakeLines();
    }
    ModelBuildingLevelReward Row(int level = 9, int delay = 100) const {
        // After the level and the delay come 5 bucks and 6 golden boxes. Level 9 is a city's tenth
        // building and 14 its fifteenth, and a delay of 0 makes a row without coins.
        return {level, delay, BigInteger(5), 6, City::NewYork};
    }
};

TEST_F(BuildingLevelRewardTest, ItShowsTheNextCityAndWhatTheVideoPays) {
    // Shown directly because Offer would throw away the welldone_ui_10_shown line that is checked
    // here.
    popups.Show<UIBuildingLevelReward>(
        std::make_shared<Game::UI::Windows::LastPresentationStrategy>(false, false), Row());
    Settle();
    EXPECT_EQ(TakeLines(), std::vector<std::string>{"welldone_ui_10_shown"});
    // The row is New York's tenth of fifteen buildings, so 15 - 10 = 5 are left before London.
    EXPECT_EQ(Text(reward.TextLevel), "Unlock 5 more new buildings");
    EXPECT_EQ(Text(reward.CityName), "London");
    EXPECT_EQ(Picture(reward.CityImage), "City_L_UI_Locked");
    EXPECT_EQ(Text(reward.RewardCoins.Text), "300");
    EXPECT_EQ(Text(reward.RewardBucks.Text), "5");
    EXPECT_EQ(Text(reward.RewardGoldenBoxes.Text), "6");
    EXPECT_EQ(Text(reward.RevenueBucks), "7");
    for (const auto* row : {&reward.RewardCoins, &reward.RewardBucks, &reward.RewardGoldenBoxes}) {
        EXPECT_TRUE(Active(row->Panel));
    }
    CloseButton(reward).Click();
    Settle();

    // No delay, no coins; the fifteenth building's row has its own event.
    Offer(Row(14, 0));
    EXPECT_FALSE(Active(reward.RewardCoins.Panel));
    ads.Sdk->QueueRewarded(Outcome::Completed);
    video->Click();
    Steps(20);
    Settle();
    // The coins stay as they were because the delay is 0, while the row's bucks are still paid: 7
    // + 5 = 12.
    EXPECT_EQ(coins->Value(), BigInteger(1000));
    EXPECT_EQ(buks->Value(), BigInteger(12));
}

// Every script of the stand-in: "rewarded_watched" goes out before the show
// with the row's source, and the reward is paid, and "video" counted, once
// and only when a reward came back. The coins are those the board earned
// when the window opened.
TEST_F(BuildingLevelRewardTest, EachVideoOutcomePaysOnlyARewardAndClosesTheWindow) {
    // Paid and Closes are separate because they differ: a failed video closes the window without
    // paying, while one that is not available leaves it open for another try. Lines holds what is
    // reported after the opening.
    struct Case {
        const char* Name;
        std::optional<Outcome> Script;
        bool Editor;
        int Level;
        bool Paid;
        bool Closes;
        std::vector<std::string> Lines;
    };
    const std::vector<std::string> paid = {"golden:6"};
    const std::vector<Case> cases = {
        {"not available", std::nullopt, false, 9, false, false, {}},
        {"failed", Outcome::Failed, false, 9, false, true, {"rewarded_watched:welldone_10"}},
        {"closed early", Outcome::ClosedEarly, false, 14, false, true, {"rewarded_watched:welldone_20"}},
        {"completed", Outcome::Completed, false, 9, true, true, {"rewarded_watched:welldone_10", "golden:6"}},
        {"late reward",
         Outcome::LateReward,
         false,
         14,
         true,
         true,
         {"rewarded_watched:welldone_20", "golden:6"}},
        {"in the editor", std::nullopt, true, 9, true, true, {"golden:6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The balances and the video count carry over from case to case, so each case starts them
        // afresh.
        coins->SetValue(BigInteger(1000));
        buks->SetValue(BigInteger(7));
        tasks->Videos = 0;
        reward.SetIsEditor(c.Editor);
        // A case without a script has no video in stock. The editor case is one of these and still
        // pays, without a rewarded_watched line.
        ads.Sdk->SetRewardedInStock(c.Script.has_value());
        if (c.Script) {
            ads.Sdk->QueueRewarded(*c.Script);
        }
        Offer(Row(c.Level));
        // The board earns more meanwhile: the offer stands as it was made.
        field->Buildings.push_back(field->Buildings.front());
        video->Click();
        if (c.Script) {
            EXPECT_FALSE(video->IsInteractable()) << "off before the video is awaited";
            // Only the first expected line may be out at this point; for a completed or late
            // video, golden:6 has to wait until the reward is back.
            EXPECT_EQ(out.Lines, std::vector<std::string>{c.Lines.front()}) << "sent before the show";
        }
        // Long enough for the late reward to arrive; the other test with that outcome waits as
        // long.
        Steps(120);
        Settle();
        EXPECT_EQ(TakeLines(), c.Lines);
        // The offer was 2 * 1.5 * 100 = 300 when the window opened. Had the building added since
        // then counted, it would be 450 and the balance 1450.
        EXPECT_EQ(coins->Value(), BigInteger(c.Paid ? 1300 : 1000));
        EXPECT_EQ(buks->Value(), BigInteger(c.Paid ? 12 : 7));
        EXPECT_EQ(tasks->Videos, c.Paid ? 1 : 0);
        EXPECT_EQ(reward.State(), c.Closes ? State::Inactive : State::OnScreen);
        // Only the video that is not available leaves the window open, and it has to go before the
        // next case makes its offer.
        if (!c.Closes) {
            CloseButton(reward).Click();
            Settle();
        }
        // Takes away the building added in this case, so the next offer is 300 coins again.
        field->Buildings.pop_back();
        ads.Sdk->SetRewardedInStock(true);
        Steps(5);
    }
    reward.SetIsEditor(false);
}

// While its video plays the window cannot be closed: neither the close
// button nor the back key takes the reward away, nor can a second tap start
// a second video; the video's reward then pays once.
TEST_F(BuildingLevelRewardTest, NoExitWhileTheVideoPlays) {
    ads.Sdk->QueueRewarded(Outcome::LateReward);
    Offer(Row());
    // The second click arrives while the first video is on. Only one outcome is queued, and the
    // checks below allow for one video.
    video->Click();
    video->Click();
    CloseButton(reward).Click();
    PressBack();
    PressBack();
    // Still on screen and not closing, so neither the close button nor the two back presses began
    // an exit.
    EXPECT_EQ(reward.State(), State::OnScreen);
    Steps(120);
    Settle();
    EXPECT_EQ(coins->Value(), BigInteger(1300));
    // One video counted, one rewarded_watched line and 300 coins added once: the second tap had no
    // effect.
    EXPECT_EQ(tasks->Videos, 1);
    EXPECT_EQ(TakeLines(), (std::vector<std::string>{"rewarded_watched:welldone_10", "golden:6"}));
    // The window has closed by itself after the reward, though the exits tried during the video
    // were refused.
    EXPECT_EQ(reward.State(), State::Inactive);
    EXPECT_EQ(Top(), &hud);
}

} // namespace
