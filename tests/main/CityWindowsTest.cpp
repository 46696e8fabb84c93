// The city map, the city windows and the two offers in the running game:
// opened from where the player opens them, headless, with a video the test
// decides the end of.
#include "GameRig.h"
#include "ScriptedPlayer.h"
#include "support/PendingRewardedAd.h"
#include "core/MainFields.h"
#include "core/models/ModelCity.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/SqlitePreferenceStore.h"
#include "engine/TempFolder.h"
#include "engine/ScrollRect.h"
#include "field/ViewBuilding.h"
#include "field/ViewField.h"
#include "field/ViewLevel.h"
#include "framework/BigInteger.h"
#include "framework/DateTime.h"
#include "framework/Parameter.h"
#include "framework/Task.h"
#include "framework/TaskCompletionSource.h"
#include "framework/TimeSpan.h"
#include "main/Main.h"
#include "services/ServiceTourist.h"
#include "services/WorldService.h"
#include "services/tasks/ServiceTasks.h"
#include "services/tasks/TaskCounter.h"
#include "ui/IShopRewardedAd.h"
#include "ui/UIBuilding.h"
#include "ui/UICityCompleted.h"
#include "ui/HudShipControls.h"
#include "ui/UIEarnings.h"
#include "ui/UIHud.h"
#include "ui/UIMap.h"
#include "ui/UIMapCity.h"
#include "ui/UIMessage.h"
#include "ui/UINewCityReward.h"
#include "ui/UINotEnoughCoins.h"
#include "ui/UIPremiumTourists.h"
#include "ui/UIShop.h"
#include "ui/windows/LastPresentationStrategy.h"
#include "ui/windows/Popups.h"
#include "ui/windows/PresentationQueue.h"

#include <algorithm>
#include "ui/UITutorial.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Game::Config::City;
using Game::Config::CityAvailableState;
using Game::Models::ModelCity;
using Game::Utils::BigInteger;
using Game::Utils::TimeSpan;
using Testing::GameRig;

using PendingAd = Testing::PendingRewardedAd;

const Game::UI::Windows::IWindow* AsWindow(const Game::UI::Windows::IWindow* window) { return window; }

bool Shown(const Engine::Component* widget) {
    return widget != nullptr && widget->GetGameObject().ActiveInHierarchy();
}

class CityWindowsTest : public ::testing::Test {
protected:
    CityWindowsTest() {
        store.SetInt(Game::MainFields::TutorialPassedField, 1);
        store.SetString(Game::MainFields::UserRevenueBucksField, "5");
        // The quick-build button offers the boxes once its hints were seen.
        store.SetInt(Game::MainFields::TutorialShopPassedField, 1);
        store.SetInt(Game::MainFields::TutorialXSpeedPassedField, 1);
    }
    void SetUp() override { Launch(store); }
    // A launch over `preferences`, as the player starts the game.
    void Launch(Engine::IPreferenceStore& preferences) {
        rig.reset();
        rig.emplace(preferences);
        ASSERT_TRUE(rig->StartUp());
        for (Game::UI::OfferWindow* window :
             std::initializer_list<Game::UI::OfferWindow*>{Content().NewCityReward.Window, Content().NotEnoughCoins.Window,
                                                           Content().PremiumTourists.Window}) {
            window->SetRewardedAd(&ad);
        }
    }

    Game::Scenes::SceneContent& Content() { return rig->Content(); }
    Game::Container& Services() { return *rig->GetMain().GetContainer(); }
    Game::Services::WorldService& World() { return *Services().Resolve<Game::Services::WorldService>(); }
    ModelCity& CityOf(City alias) { return *World().GetModelCity(alias); }
    const Game::UI::Windows::IWindow* Top() { return rig->GetMain().GetPopups()->TopWindow(); }
    std::shared_ptr<Game::Utils::Parameter<BigInteger>> Value(const char* field) {
        return Services().Resolve<Game::Utils::Parameter<BigInteger>>(field);
    }
    BigInteger Counter(const char* name) {
        return Services().Resolve<Game::Services::ServiceTasks>()->FindParameter(name)->Value();
    }
    void Tap(const Engine::Button& button) {
        const Engine::Vector2 at = GameRig::ScreenPointOf(button);
        rig->Backend().Tap(at.x, at.y);
        rig->Backend().Step();
        rig->Backend().Step();
    }
    void Settle() { rig->Backend().Advance(1.0); }
    // The secretary's panel, once her line is typed, tapped away.
    void DismissSecretary(Game::UI::UITutorial::Panel panel) {
        Game::UI::UITutorial& tutorial = *Content().Tutorial.Tutorial;
        for (int frame = 0; frame < 60 * 20 && tutorial.IsTyping(panel)->Value(); ++frame) {
            rig->Backend().Step();
        }
        ASSERT_FALSE(tutorial.IsTyping(panel)->Value()) << "her line was not typed";
        Tap(*Content().Tutorial.Taps[static_cast<std::size_t>(panel)]);
        Settle();
    }
    // London unlocked and waiting its time, as a completion leaves it.
    void LondonWaits(TimeSpan wait) {
        ModelCity& london = CityOf(City::London);
        london.CityAvailableState = CityAvailableState::Pending;
        london.TimeSpan->SetValue(wait);
        for (const std::shared_ptr<ModelCity>& city : World().Cities()) {
            if (city.get() == &london) {
                World().InitializeTimer(city);
            }
        }
    }
    void OpenMap() {
        Tap(*Content().Hud.Map);
        Settle();
        ASSERT_EQ(Top(), AsWindow(Content().Map.Window));
    }
    Game::UI::UIMapCity* Card(City alias) {
        for (Game::UI::UIMapCity* card : Content().Map.Window->Cards()) {
            if (card->Model()->CityAlias == alias) {
                return card;
            }
        }
        return nullptr;
    }
    // Its choose or locked-card button, as the player reaches it.
    void Choose(City alias) {
        Content().Map.Window->ScrollToCity(CityOf(alias));
        Settle();
        Game::UI::UIMapCity* card = Card(alias);
        ASSERT_NE(card, nullptr);
        const bool open = card->IsOpen();
        Tap(*rig->Backend().GetScene().Resolve(open ? card->ChooseButton : card->UnlockButton));
        Settle();
    }
    std::string Text(const Engine::Label* label) { return label != nullptr ? label->Text() : "?"; }
    std::string Text(Engine::ComponentHandle<Engine::Label> handle) {
        return Text(rig->Backend().GetScene().Resolve(handle));
    }

    Engine::MemoryPreferenceStore store;
    std::optional<GameRig> rig;
    PendingAd ad;
};

TEST_F(CityWindowsTest, TheCardsShowEachCityLastOnTopOpenOrLocked) {
    struct Case {
        CityAvailableState London;
        bool LondonOpen;
    };
    for (const Case& c : {Case{CityAvailableState::NotAvailable, false}, Case{CityAvailableState::Pending, true},
                          Case{CityAvailableState::Available, true}}) {
        CityOf(City::London).CityAvailableState = c.London;
        OpenMap();
        std::vector<std::string> names;
        std::vector<bool> open;
        for (const Game::UI::UIMapCity* card : Content().Map.Window->Cards()) {
            names.push_back(card->Model()->Name);
            open.push_back(card->IsOpen());
            EXPECT_EQ(Shown(rig->Backend().GetScene().Resolve(card->ChooseButton)), card->IsOpen());
        }
        EXPECT_EQ(names, (std::vector<std::string>{"Locked", "Tokyo", "London", "New York City"}));
        EXPECT_EQ(open, (std::vector<bool>{false, false, c.LondonOpen, true}));
        // The first city is the bottom card, the last the top one.
        EXPECT_EQ(Content().Map.Window->CardIndex(CityOf(City::NewYork)), 3);
        EXPECT_EQ(Content().Map.Window->CardIndex(CityOf(City::ComingSoon)), 0);
        Tap(*Content().Map.Close);
        Settle();
        EXPECT_EQ(Top(), AsWindow(Content().Hud.Window));
    }
}

TEST_F(CityWindowsTest, OpeningTheMapKeepsTheBoardAsItStandsWithTheCity) {
    Game::Views::ViewLevel& level = rig->Level();
    level.GenerateBuilding(World().ModelBuildings().at(2), Game::Models::ModelPacking::ShopPacking(), false);
    ASSERT_FALSE(level.GetState().empty());
    EXPECT_NE(World().GetCityLayout(City::NewYork), level.GetState());
    OpenMap();
    EXPECT_EQ(World().GetCityLayout(City::NewYork), level.GetState());
}

TEST_F(CityWindowsTest, ChoosingAnOpenCityPlaysThereAndATapOnALockedOneSaysWhatOpensIt) {
    const auto firstLondon = Services().Resolve<Game::Utils::Parameter<bool>>(Game::MainFields::FirstTimeLondonOpenedField);
    CityOf(City::London).CityAvailableState = CityAvailableState::Available;
    OpenMap();
    Choose(City::NewYork);
    EXPECT_EQ(Top(), AsWindow(Content().Hud.Window));
    EXPECT_EQ(World().ActiveCity(), &CityOf(City::NewYork));
    EXPECT_FALSE(firstLondon->Value());

    OpenMap();
    Choose(City::London);
    EXPECT_EQ(Top(), AsWindow(Content().Hud.Window));
    EXPECT_EQ(World().ActiveCity(), &CityOf(City::London));
    EXPECT_EQ(Content().Hud.Window->City(), &CityOf(City::London));
    EXPECT_TRUE(firstLondon->Value());

    // Tokyo is locked until London is complete.
    OpenMap();
    Choose(City::Tokyo);
    EXPECT_EQ(Top(), AsWindow(Content().Map.Window));
    const std::string hint = "Complete London by reaching " + std::to_string(CityOf(City::London).BuildingsLevel()) +
                             "th building, and start your Tokyo journey!";
    EXPECT_EQ(Text(Content().Toast.Text), hint);
}

TEST_F(CityWindowsTest, AWaitingCityShowsItsCountdownAndRewardAndAVideoOpensItAtOnce) {
    LondonWaits(TimeSpan::FromSeconds(20 * 60));
    OpenMap();
    Choose(City::London);
    Game::UI::UINewCityReward& window = *Content().NewCityReward.Window;
    ASSERT_EQ(Top(), AsWindow(&window));
    EXPECT_EQ(Text(window.CityName), "London");
    // The label follows the wait, minutes and seconds, as it runs down.
    CityOf(City::London).TimeSpan->SetValue(TimeSpan::FromSeconds(14 * 60 + 5.5));
    EXPECT_EQ(Text(window.TextTimer), "14:05");
    rig->Backend().Advance(10.0);
    EXPECT_EQ(Text(window.TextTimer), "13:55");
    EXPECT_TRUE(Shown(rig->Backend().GetScene().Resolve(window.RewardCoins.Text)));
    EXPECT_TRUE(Shown(rig->Backend().GetScene().Resolve(window.RewardBucks.Text)));

    // A video that ends without its reward only closes; the map comes back.
    Tap(*Content().NewCityReward.Video);
    ASSERT_TRUE(ad.End);
    ad.Finish(false);
    Settle();
    EXPECT_EQ(Top(), AsWindow(Content().Map.Window));
    EXPECT_EQ(CityOf(City::London).CityAvailableState, CityAvailableState::Pending);

    // A rewarded one pays, opens London and plays there, with the map (now
    // hidden under the window) gone from the queue as well.
    const BigInteger coins = Value(Game::MainFields::UserRevenueCoinsField)->Value();
    const BigInteger buks = Value(Game::MainFields::UserRevenueBucksField)->Value();
    const BigInteger videos = Counter("video");
    Choose(City::London);
    ASSERT_EQ(Top(), AsWindow(&window));
    Tap(*Content().NewCityReward.Video);
    ASSERT_TRUE(ad.End);
    ad.Finish(true);
    Settle();
    EXPECT_EQ(CityOf(City::London).CityAvailableState, CityAvailableState::Available);
    EXPECT_EQ(World().ActiveCity(), &CityOf(City::London));
    EXPECT_EQ(Top(), AsWindow(Content().Hud.Window));
    EXPECT_EQ(rig->GetMain().GetPopups()->Queue().Size(), 2u);
    EXPECT_EQ(Value(Game::MainFields::UserRevenueBucksField)->Value(), buks + BigInteger(10));
    EXPECT_GE(Value(Game::MainFields::UserRevenueCoinsField)->Value(), coins + BigInteger(1000000));
    EXPECT_EQ(Counter("video"), videos + BigInteger(1));
}

TEST_F(CityWindowsTest, OnceTheWaitRunsOutTheWindowOffersNoVideo) {
    LondonWaits(TimeSpan::FromSeconds(60.0));
    OpenMap();
    Choose(City::London);
    ASSERT_EQ(Top(), AsWindow(Content().NewCityReward.Window));
    EXPECT_TRUE(Shown(Content().NewCityReward.Video));
    rig->Backend().Advance(60.0);
    EXPECT_EQ(CityOf(City::London).CityAvailableState, CityAvailableState::Available);
    EXPECT_EQ(Text(Content().NewCityReward.Timer), "00:00");
    EXPECT_FALSE(Shown(Content().NewCityReward.Video));
}

// A remote table may lack a city's row: the window opens with no reward
// rather than reading past the table.
TEST_F(CityWindowsTest, ACityWithoutARewardRowOpensWithNone) {
    Content().Map.Window->SetNewCityRewards({Game::Models::ModelNewCityReward(City::Tokyo, BigInteger(5), BigInteger(0))});
    LondonWaits(TimeSpan::FromSeconds(600.0));
    OpenMap();
    Choose(City::London);
    const Game::UI::UINewCityReward& window = *Content().NewCityReward.Window;
    ASSERT_EQ(Top(), AsWindow(&window));
    EXPECT_FALSE(Shown(rig->Backend().GetScene().Resolve(window.RewardCoins.Text)));
    EXPECT_FALSE(Shown(rig->Backend().GetScene().Resolve(window.RewardBucks.Text)));
    EXPECT_TRUE(Shown(Content().NewCityReward.Video));
}

TEST_F(CityWindowsTest, ACompletedCityIsCelebratedBehindTheHudAndOkShowsTheNextOnTheMap) {
    // Over another window the celebration waits for the HUD to be on top.
    Tap(*Content().Hud.Shop);
    Settle();
    World().ActivateNextCity();
    Settle();
    EXPECT_EQ(Top(), AsWindow(Content().Shop.Window));
    Tap(*Content().Shop.Close);
    Settle();
    Game::UI::UICityCompleted& window = *Content().CityCompleted.Window;
    ASSERT_EQ(Top(), AsWindow(&window));
    EXPECT_EQ(Text(rig->Backend().GetScene().Resolve(window.HeaderText)), "New York City completed!");

    Tap(*Content().CityCompleted.Ok);
    rig->Backend().Advance(0.5);
    ASSERT_EQ(Top(), AsWindow(Content().Map.Window));
    rig->Backend().Advance(1.0);
    Game::UI::UIMapCity* london = Card(City::London);
    ASSERT_NE(london, nullptr);
    EXPECT_TRUE(london->IsOpen());
    // The list has scrolled where London's card shows whole.
    const Engine::RectTransform* view = Content().Map.List->Viewport() != nullptr
                                            ? Content().Map.List->Viewport()
                                            : Content().Map.List->GetGameObject().GetRectTransform();
    const auto inView = view->GetWorldCorners();
    const auto card = london->GetGameObject().GetRectTransform()->GetWorldCorners();
    EXPECT_GE(card[0].y, inView[0].y - 0.5f) << "its bottom";
    EXPECT_LE(card[1].y, inView[1].y + 0.5f) << "its top";
}

TEST_F(CityWindowsTest, ThreeBoxesForBuksOrAVideoWhenTheCoinsRunShort) {
    struct Case {
        const char* Name;
        int Cost;
        int Buks;
        int BuksAfter;
        int Boxes;
    };
    const auto cost = Services().Resolve<Game::Utils::Parameter<int>>(Game::MainFields::BuksGoldenBoxesCostField);
    const auto buks = Value(Game::MainFields::UserRevenueBucksField);
    Game::Views::ViewLevel& level = rig->Level();
    // The shop's boxes, told from the generator's by their wrapping; those
    // without a plot wait in the build queue.
    const auto boxes = [&] {
        int count = static_cast<int>(level.BuildingTasks().size());
        for (const Game::Views::ViewField* field : level.ViewFields()) {
            const Game::Views::ViewBuilding* standing = field->Building();
            count += standing != nullptr && !standing->IsUnpacked() &&
                     standing->Packing().SpritePacking() == std::string(Game::Models::ModelPacking::SpritePackingShop);
        }
        return count;
    };
    const auto openOffer = [&] {
        Value(Game::MainFields::UserRevenueCoinsField)->SetValue(BigInteger(0));
        Tap(*Content().Hud.QuickBuild);
        Settle();
    };
    for (const Case& c : {Case{"the price", 5, 5, 0, 3}, Case{"one buk short", 5, 4, 4, 0},
                          Case{"a damaged negative price costs one", -3, 5, 4, 3}}) {
        SCOPED_TRACE(c.Name);
        cost->SetValue(c.Cost);
        buks->SetValue(BigInteger(c.Buks));
        const int before = boxes();
        const BigInteger bought = Counter("buy");
        openOffer();
        ASSERT_EQ(Top(), AsWindow(Content().NotEnoughCoins.Window));
        EXPECT_EQ(Text(Content().NotEnoughCoins.BuksCost), std::to_string(std::max(1, c.Cost)));
        Tap(*Content().NotEnoughCoins.Bucks);
        Settle();
        EXPECT_EQ(buks->Value(), BigInteger(c.BuksAfter));
        EXPECT_EQ(boxes() - before, c.Boxes);
        EXPECT_EQ(Counter("buy"), bought + BigInteger(c.Boxes));
        if (c.Boxes == 0) {
            EXPECT_EQ(Top(), AsWindow(Content().NotEnoughCoins.Window));
            Tap(*Content().NotEnoughCoins.Close);
            Settle();
        }
        EXPECT_EQ(Top(), AsWindow(Content().Hud.Window));
    }

    // A rewarded video: the same three boxes, and one video counted.
    const BigInteger videos = Counter("video");
    const BigInteger bought = Counter("buy");
    const int before = boxes();
    openOffer();
    Tap(*Content().NotEnoughCoins.Video);
    ASSERT_TRUE(ad.End);
    ad.Finish(true);
    Settle();
    EXPECT_EQ(Top(), AsWindow(Content().Hud.Window));
    EXPECT_EQ(Counter("video"), videos + BigInteger(1));
    EXPECT_EQ(Counter("buy"), bought + BigInteger(3));
    EXPECT_EQ(boxes() - before, 3);
}

// The first ship sails from global building level 3; it is sent out, so the
// countdown button offers the VIP service.
class PremiumTouristsTest : public CityWindowsTest {
protected:
    PremiumTouristsTest() {
        store.SetInt(Game::MainFields::BuildingLevelField, 3);
        store.SetInt(Game::MainFields::GlobalBuildingLevelField, 3);
    }
    void SetUp() override {
        CityWindowsTest::SetUp();
        const Game::UI::HudShipControls& ship = Content().Hud.Window->Ship;
        ASSERT_TRUE(Shown(ship.ButtonShip()));
        Tap(*ship.ButtonShip());
        rig->Backend().Advance(5.0);
        ASSERT_TRUE(Shown(ship.ShipTimer()));
    }
    TimeSpan ArrivalIn() {
        return Services().Resolve<Game::Utils::Parameter<TimeSpan>>(Game::MainFields::ShipArrivalSpanField)->Value();
    }
    void OpenOffer() {
        Tap(*Content().Hud.Window->Ship.ShipTimer());
        rig->Backend().Advance(0.5);
        ASSERT_EQ(Top(), AsWindow(Content().PremiumTourists.Window));
    }
};

TEST_F(PremiumTouristsTest, TheTripStandsStillWhileTheOfferIsShown) {
    OpenOffer();
    EXPECT_EQ(Text(Content().PremiumTourists.Description),
              "Give your visitors a VIP service and earn X1 more coins.");
    const TimeSpan shown = ArrivalIn();
    rig->Backend().Advance(10.0);
    Tap(*Content().PremiumTourists.Close);
    Settle();
    EXPECT_EQ(Top(), AsWindow(Content().Hud.Window));
    EXPECT_LT((ArrivalIn() - shown).TotalSeconds(), 0.0);
    EXPECT_GT((ArrivalIn() - shown).TotalSeconds(), -2.5);
}

TEST_F(PremiumTouristsTest, AVideoWithoutItsRewardChangesNothing) {
    const auto revenue = Value(Game::MainFields::TouristsUnloadRevenueField);
    const BigInteger before = revenue->Value();
    OpenOffer();
    Tap(*Content().PremiumTourists.Video);
    ASSERT_TRUE(ad.End);
    ad.Finish(false);
    Settle();
    EXPECT_EQ(Top(), AsWindow(Content().Hud.Window));
    EXPECT_EQ(revenue->Value(), before);
    EXPECT_GT(ArrivalIn(), TimeSpan::FromSeconds(60.0));
}

// Releasing the frozen trip once the ship is back must not start a trip
// again: a save in that gap would bring a phantom trip back at the next
// launch, and lose the VIP pay.
TEST_F(PremiumTouristsTest, TheVipReturnBringsTheShipBackAndLeavesNoTripToRestore) {
    const auto departure =
        Services().Resolve<Game::Utils::Parameter<Game::Utils::DateTime>>(Game::MainFields::ShipDepartureTimeField);
    OpenOffer();
    const BigInteger vip = Content().PremiumTourists.Window->VipRevenue();
    Tap(*Content().PremiumTourists.Video);
    ASSERT_TRUE(ad.End);
    ad.Finish(true);
    rig->Backend().Step();
    EXPECT_EQ(departure->Value(), Game::Utils::DateTime::MinValue());
    Settle();
    EXPECT_EQ(Top(), AsWindow(Content().Hud.Window));
    EXPECT_EQ(departure->Value(), Game::Utils::DateTime::MinValue());
    EXPECT_EQ(Value(Game::MainFields::TouristsUnloadRevenueField)->Value(), vip);
    rig->Backend().Pause();
    EXPECT_EQ(store.GetString(Game::MainFields::ShipDepartureTimeField),
              Game::Utils::DateTime::MinValue().ToInvariantString());
    rig->Backend().Resume();
    rig->Backend().Advance(4.0);
    EXPECT_TRUE(Shown(Content().Hud.Window->Ship.ButtonTourists()));
}

// From a save in which New York is one merge from complete, over the store
// on disk: the merge completes it, London waits its time, the map plays
// there on a board of its own and back in New York on the board it left, and
// a relaunch brings both boards back.
class CityScenarioTest : public CityWindowsTest {
protected:
    void SetUp() override {
        Engine::SqlitePreferenceStore::Result opened = Engine::SqlitePreferenceStore::Open(folder.File("preferences.sqlite"));
        ASSERT_TRUE(opened.Ok()) << opened.Error;
        disk = std::move(opened.Store);
        // A player past the first-play tutorial who has seen the daily tasks.
        for (const char* field : {Game::MainFields::TutorialPassedField, Game::MainFields::TutorialShopPassedField,
                                  Game::MainFields::IsDailyShownOnceField}) {
            disk->SetInt(field, 1);
        }
    }
    // Relaunches over the same store, as the player comes back right away.
    void Relaunch() {
        rig->Backend().Pause();
        const std::int64_t leftAt = rig->Backend().NowTicks();
        rig.reset();
        rig.emplace(*disk);
        rig->Backend().SetNow(leftAt);
        ASSERT_TRUE(rig->StartUp());
    }
    std::vector<Game::Models::ViewLevelState> Board() { return rig->Level().GetState(); }
    // Every placement of `layout` stands on the board (boxes may have landed since).
    static bool Holds(const std::vector<Game::Models::ViewLevelState>& board,
                      const std::vector<Game::Models::ViewLevelState>& layout) {
        return std::all_of(layout.begin(), layout.end(), [&board](const Game::Models::ViewLevelState& placed) {
            return std::find(board.begin(), board.end(), placed) != board.end();
        });
    }

    Testing::TempFolder folder;
    std::unique_ptr<Engine::IPreferenceStore> disk;
};

TEST_F(CityScenarioTest, NewYorkCompletedLondonOpensAndEachCityKeepsItsBoard) {
    // The save: two buildings of New York's last level but one.
    Launch(*disk);
    const std::vector<Game::Models::ModelBuilding>& newYork = CityOf(City::NewYork).ModelBuildings;
    ASSERT_GE(newYork.size(), 2u);
    const int topLevel = newYork.back().Level;
    const Game::Models::ModelBuilding twin = newYork[newYork.size() - 2];
    for (int i = 0; i < 2; ++i) {
        rig->Level().GenerateBuilding(twin, Game::Models::ModelPacking::ShopPacking(), false);
    }
    Relaunch();

    // The merge completes New York: the last building's own window, the
    // city's celebration behind it, then the map at London.
    std::optional<Testing::ScriptedPlayer::Merge> pair;
    {
        Testing::ScriptedPlayer player(*rig);
        pair = player.MergeAPair();
        EXPECT_TRUE(player.Failures().empty());
        Settle();
        // The last building's own window and the user levels the merge
        // reached come first, each in turn.
        player.SettleWindows();
        EXPECT_EQ(player.Celebrations(), 1);
    }
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->Level + 1, topLevel);
    Settle();
    ASSERT_EQ(Top(), AsWindow(Content().CityCompleted.Window));
    EXPECT_EQ(CityOf(City::London).CityAvailableState, CityAvailableState::Pending);
    EXPECT_GT(CityOf(City::London).TimeSpan->Value(), CityOf(City::London).ActivateTimeSpan - TimeSpan::FromSeconds(5.0));
    Tap(*Content().CityCompleted.Ok);
    Settle();
    ASSERT_EQ(Top(), AsWindow(Content().Map.Window));
    // The secretary announces London over the map, once.
    DismissSecretary(Game::UI::UITutorial::Panel::CityAvailable);
    EXPECT_TRUE(Services().Resolve<Game::Utils::Parameter<bool>>(Game::MainFields::TutorialCityAvailabledPassedField)->Value());
    const std::vector<Game::Models::ViewLevelState> newYorkBoard = World().GetCityLayout(City::NewYork);
    EXPECT_TRUE(Holds(newYorkBoard, {{rig->Level().ViewFields()[static_cast<std::size_t>(pair->To)]->GetGameObject().Name(), topLevel}}));
    Choose(City::London);
    ASSERT_EQ(Top(), AsWindow(Content().NewCityReward.Window));
    Tap(*Content().NewCityReward.Close);
    Settle();
    ASSERT_EQ(Top(), AsWindow(Content().Map.Window));
    Tap(*Content().Map.Close);
    Settle();
    ASSERT_EQ(Top(), AsWindow(Content().Hud.Window));

    // Fifteen minutes away: London has opened by the time the player is back
    // (and the income earned away is collected).
    rig->Backend().Pause();
    rig->Backend().SetNow(rig->Backend().NowTicks() + (CityOf(City::London).ActivateTimeSpan + TimeSpan::FromSeconds(1.0)).Ticks());
    rig->Backend().Resume();
    Settle();
    EXPECT_EQ(CityOf(City::London).CityAvailableState, CityAvailableState::Available);
    if (Top() == AsWindow(Content().Earnings.Window)) {
        Tap(*Content().Earnings.Collect);
        Settle();
    }
    ASSERT_EQ(Top(), AsWindow(Content().Hud.Window))
        << dynamic_cast<const Game::UI::Windows::WindowAnimated*>(Top())->Name();

    // London on the map: its own board, empty until its first building.
    OpenMap();
    Choose(City::London);
    ASSERT_EQ(Top(), AsWindow(Content().Hud.Window));
    EXPECT_EQ(World().ActiveCity(), &CityOf(City::London));
    EXPECT_FALSE(Holds(Board(), newYorkBoard));
    const Game::Models::ModelBuilding& first = CityOf(City::London).ModelBuildings.front();
    rig->Level().GenerateBuilding(first, Game::Models::ModelPacking::ShopPacking(), false);
    for (const Game::Models::ViewLevelState& placed : Board()) {
        EXPECT_GE(placed.BuildingLevel, first.Level);
    }

    // Back in New York, on the board it left; London keeps its own.
    OpenMap();
    const std::vector<Game::Models::ViewLevelState> londonBoard = World().GetCityLayout(City::London);
    EXPECT_FALSE(londonBoard.empty());
    Choose(City::NewYork);
    EXPECT_EQ(World().ActiveCity(), &CityOf(City::NewYork));
    EXPECT_TRUE(Holds(Board(), newYorkBoard));

    // A relaunch brings both back.
    const std::vector<Game::Models::ViewLevelState> newYorkLeft = Board();
    Relaunch();
    EXPECT_EQ(World().ActiveCity(), &CityOf(City::NewYork));
    EXPECT_EQ(CityOf(City::London).CityAvailableState, CityAvailableState::Available);
    EXPECT_TRUE(Holds(Board(), newYorkLeft));
    EXPECT_TRUE(Holds(World().GetCityLayout(City::London), londonBoard));
}

} // namespace
