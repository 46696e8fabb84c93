// The level-up window as the scene builds it: what it shows from the level's
// row, what each exit pays, once, and what it leaves in the statistics and
// the analytics, on a driven clock with the ads' stand-in scripts.

#include "core/models/ModelExperience.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "framework/BigInteger.h"
#include "framework/Parameter.h"
#include "framework/Task.h"
#include "framework/TaskCompletionSource.h"
#include "scene/ConfettiShower.h"
#include "scene/LevelUpFrame.h"
#include "services/ModelPlayerStatLevel.h"
#include "services/WorldRig.h"
#include "support/AdRig.h"
#include "support/PendingRewardedAd.h"
#include "ui/IHudTaskCounters.h"
#include "ui/ILevelUpAnalytics.h"
#include "ui/ILevelUpTutorial.h"
#include "ui/IShopRewardedAd.h"
#include "ui/RewardedPlacement.h"
#include "ui/UIExperience.h"
#include "ui/WindowFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Game::Models::ModelExperience;
using Game::UI::UIExperience;
using Game::Utils::BigInteger;
using Game::Utils::Parameter;
using Outcome = Platform::Advertise::StandInAdSdk::Outcome;
using State = Game::UI::Windows::WindowState;
using Testing::City;

// The window's events and the tutorial's start, in one list with the ads'.
struct Recorder final : Game::UI::ILevelUpAnalytics, Game::UI::ILevelUpTutorial, Game::UI::IHudTaskCounters {
    void OnLevelUp(const Game::Services::ModelPlayerStatLevel& stats, int level) override {
        Events->push_back("level_up:" + std::to_string(level) + " buildings " +
                          stats.ReceivedCoinsBuilding.ToString() + " level " +
                          stats.ReceivedCoinsLevel.ToString());
    }
    void OnLevelUpX2() override { Events->push_back("level_up_x2"); }
    void OnTutorialTourist1() override { Events->push_back("tutorial_tourist_1"); }
    void RunTutorialLevel2() override { Events->push_back("RunTutorialLevel2"); }
    void Get(int) override {}
    void Buy() override {}
    void Video() override { Events->push_back("video"); }
    std::vector<std::string>* Events = nullptr;
};

class LevelUpWindowTest : public Testing::WindowFixture {
protected:
    LevelUpWindowTest() : w(Game::Scenes::LevelUpFrame::Build(runtime, nullptr)), window(*w.Window) {
        world.World->Initialize();
        recorder->Events = &ads.Analytics->Events;
        window.SetSoundsPlayer(&player);
        window.SetUserRevenueCoins(coins);
        window.SetUserRevenueBucks(bucks);
        window.SetWorldService(world.World.get());
        window.SetPlayerStatLevel(stats);
        window.SetRewLevelUpStartLevel(startLevel);
        window.SetAnalytics(recorder);
        window.SetTasks(recorder);
        window.SetTutorial(recorder.get());
        window.SetRewardedAd(&placement);
        capacity()->SetValue(4);
    }

    std::shared_ptr<Parameter<int>> capacity() { return world.World->GetBuildingCountMax(); }
    // The active city's row of that shown level, with its reward.
    ModelExperience Row(int shownLevel, int coinsReward = 100, int bucksReward = 2) {
        ModelExperience row = world.World->GetModelExperiences().at(static_cast<std::size_t>(shownLevel - 1));
        row.LevelUpRewardCoins = BigInteger(coinsReward);
        row.LevelUpRewardBucks = BigInteger(bucksReward);
        return row;
    }
    void Open(const ModelExperience& row) {
        window.Show(row);
        Settle();
        ads.Analytics->Events.clear();
    }
    bool Active(const Engine::Component* widget) const {
        return widget != nullptr && widget->GetGameObject().ActiveInHierarchy();
    }
    std::string Text(Engine::ComponentHandle<Engine::Label> handle) {
        const Engine::Label* label = scene.Resolve(handle);
        return label != nullptr ? label->Text() : "?";
    }
    bool Active(Engine::ObjectHandle handle) {
        const Engine::GameObject* object = scene.Resolve(handle);
        return object != nullptr && object->ActiveInHierarchy();
    }
    void Reset() {
        coins->SetValue(BigInteger(0));
        bucks->SetValue(BigInteger(0));
        capacity()->SetValue(4);
        *stats = {};
        stats->ReceivedCoinsBuilding = BigInteger(70);
        ads.Analytics->Events.clear();
    }

    Testing::WorldRig world;
    Game::Scenes::LevelUpFrame::Widgets w;
    UIExperience& window;
    Testing::AdRig ads{backend};
    Game::UI::RewardedPlacement placement{ads.Factory.RewardedAdMediator(), ads.Analytics, "levle_up"};
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::shared_ptr<Parameter<BigInteger>> coins = std::make_shared<Parameter<BigInteger>>(BigInteger(0));
    std::shared_ptr<Parameter<BigInteger>> bucks = std::make_shared<Parameter<BigInteger>>(BigInteger(0));
    std::shared_ptr<Game::Services::ModelPlayerStatLevel> stats =
        std::make_shared<Game::Services::ModelPlayerStatLevel>();
    std::shared_ptr<Parameter<int>> startLevel = std::make_shared<Parameter<int>>(5);
};

struct ButtonsCase {
    City Where;
    int ShownLevel;
    bool Video;
};

// With "RewLevelUpStartLevel" at 5: the free x5 below it in New York, the
// video from it on and everywhere else.
TEST_F(LevelUpWindowTest, TheVideoOrTheFreeButtonByCityAndLevel) {
    const std::vector<ButtonsCase> cases = {
        {City::NewYork, 2, false}, {City::NewYork, 4, false}, {City::NewYork, 5, true},
        {City::London, 2, true},   {City::London, 4, true},
    };
    for (const ButtonsCase& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.Where)) + " level " + std::to_string(c.ShownLevel));
        world.CurrentCity->SetValue(c.Where);
        ASSERT_EQ(world.World->ActiveCity()->CityAlias, c.Where);
        window.Show(Row(c.ShownLevel));
        Settle();
        EXPECT_EQ(Active(w.Video), c.Video);
        EXPECT_EQ(Active(w.X2), !c.Video);
        EXPECT_FALSE(Active(w.Ok));
        EXPECT_TRUE((c.Video ? w.Video : w.X2)->IsInteractable());
        w.Close->Click();
        Settle();
    }
}

struct ExitCase {
    const char* Name;
    // Which exit: "close", "back", "x2" or "video".
    std::string Exit;
    std::optional<Outcome> Script;
    // The reward paid, in times the row's; 0: nothing, the window stays.
    int Times;
    std::vector<std::string> Events;
};

// Level 3 pays 100 coins and 2 buks and opens 5 plots where 4 are open.
// Each exit pays once, whatever else is pressed during the exit animation,
// and the statistics of level 3 start with what was paid.
TEST_F(LevelUpWindowTest, EachExitPaysTheRewardAndThePlotsOnce) {
    const std::string levelUp = "level_up:3 buildings 70 level 0";
    const std::vector<std::string> watched = {"rewarded_started", "rewarded_watched:levle_up"};
    const std::vector<ExitCase> cases = {
        {"close button", "close", std::nullopt, 1, {levelUp}},
        {"back key", "back", std::nullopt, 1, {levelUp}},
        {"free x5", "x2", std::nullopt, 5, {"level_up_x2", levelUp}},
        {"video rewarded",
         "video",
         Outcome::Completed,
         5,
         {"rewarded_started", "rewarded_watched:levle_up", "ce_watchend", "video", levelUp}},
        {"video rewarded late",
         "video",
         Outcome::LateReward,
         5,
         {"rewarded_started", "rewarded_watched:levle_up", "ce_watchend", "video", levelUp}},
        {"video closed early",
         "video",
         Outcome::ClosedEarly,
         1,
         {"rewarded_started", "rewarded_watched:levle_up", levelUp}},
        {"video failed",
         "video",
         Outcome::Failed,
         1,
         {"rewarded_started", "rewarded_watched:levle_up", levelUp}},
        {"no video", "video", std::nullopt, 0, {}},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Reset();
        startLevel->SetValue(c.Exit == "x2" ? 5 : 1);
        ads.Sdk->SetRewardedInStock(c.Exit != "video" || c.Script.has_value());
        if (c.Script) {
            ads.Sdk->QueueRewarded(*c.Script);
        }
        Open(Row(3));
        if (c.Exit == "close") {
            w.Close->Click();
        } else if (c.Exit == "back") {
            PressBack();
        } else if (c.Exit == "x2") {
            w.X2->Click();
        } else {
            w.Video->Click();
            w.Video->Click();
            Steps(120);
        }
        if (c.Times == 0) {
            Settle();
            EXPECT_EQ(window.State(), State::OnScreen);
            EXPECT_EQ(coins->Value(), BigInteger(0));
            EXPECT_EQ(capacity()->Value(), 4);
            EXPECT_EQ(ads.Analytics->Events, c.Events);
            // Closing it still pays the plain reward.
            w.Close->Click();
            Settle();
            EXPECT_EQ(coins->Value(), BigInteger(100));
            continue;
        }
        // Everything again while the window goes.
        w.Close->Click();
        w.X2->Click();
        PressBack();
        Settle();
        EXPECT_EQ(coins->Value(), BigInteger(100 * c.Times));
        EXPECT_EQ(bucks->Value(), BigInteger(2 * c.Times));
        EXPECT_EQ(capacity()->Value(), 5);
        EXPECT_EQ(ads.Analytics->Events, c.Events);
        EXPECT_EQ(window.State(), State::Inactive);
        EXPECT_EQ(stats->ReceivedCoinsBuilding, BigInteger(0));
        EXPECT_EQ(stats->ReceivedCoinsLevel, BigInteger(100 * c.Times));
        EXPECT_EQ(stats->ReceivedBuksLevel, BigInteger(2 * c.Times));
    }
}

// An ad that does not cover the game (the desktop's stand-in) leaves the
// window's buttons and the back key in reach while the video plays.
TEST_F(LevelUpWindowTest, NothingElseIsTakenWhileTheVideoPlays) {
    Testing::PendingRewardedAd ad;
    window.SetRewardedAd(&ad);
    startLevel->SetValue(1);
    Open(Row(3));
    w.Video->Click();
    ASSERT_TRUE(ad.End);
    EXPECT_FALSE(w.Video->IsInteractable());
    w.Close->Click();
    PressBack();
    window.ClickX2();
    window.ClickOk();
    Steps(5);
    EXPECT_EQ(window.State(), State::OnScreen);
    EXPECT_EQ(coins->Value(), BigInteger(0));

    ad.Finish(true);
    Settle();
    EXPECT_EQ(coins->Value(), BigInteger(500));
    EXPECT_EQ(bucks->Value(), BigInteger(10));
    EXPECT_EQ(window.State(), State::Inactive);
}

// The window taken away under a playing video (a city change, a relaunch
// of the queue): the video's end pays nothing and counts nothing.
TEST_F(LevelUpWindowTest, AVideoEndingAfterTheWindowWentPaysNothing) {
    Testing::PendingRewardedAd ad;
    window.SetRewardedAd(&ad);
    startLevel->SetValue(1);
    Open(Row(3));
    w.Video->Click();
    ASSERT_TRUE(ad.End);
    window.Close();
    Settle();
    ad.Finish(true);
    Steps(3);
    EXPECT_EQ(coins->Value(), BigInteger(0));
    EXPECT_EQ(capacity()->Value(), 4);
    EXPECT_EQ(ads.Analytics->Events, std::vector<std::string>{"level_up:3 buildings 0 level 0"});
    // Nothing was paid, so the new level starts with nothing.
    EXPECT_EQ(stats->ReceivedCoinsLevel, BigInteger(0));
}

// The rig's rows: New York's level 3 holds 300 tourists, level 4 400; each
// opens 3 + its index plots.
TEST_F(LevelUpWindowTest, ShowsTheLevelTheTouristGrowthAndTheNewPlots) {
    Open(Row(4));
    EXPECT_EQ(Text(window.LevelText), "4");
    EXPECT_EQ(Text(window.Title), "New level");
    EXPECT_EQ(Text(window.RewardCoins.Text), "100");
    EXPECT_EQ(Text(window.TextMaxTouristCount), "300+");
    EXPECT_EQ(Text(window.TextTouristCountAddon), "100");
    EXPECT_TRUE(Active(window.IconTourists));
    EXPECT_TRUE(Active(window.RewardField.Panel));
    EXPECT_TRUE(Active(window.TextReward));
    EXPECT_TRUE(w.Confetti->IsPlaying());
    w.Close->Click();
    Settle();
    EXPECT_EQ(capacity()->Value(), 6);

    // Already 8 plots: the level opens none and takes none away; no tourists
    // more, and no buks.
    capacity()->SetValue(8);
    ModelExperience flat = Row(3, 100, 0);
    flat.MaximumToursistsCount = world.World->GetModelExperiences()[1].MaximumToursistsCount;
    Open(flat);
    EXPECT_FALSE(Active(window.RewardField.Panel));
    EXPECT_FALSE(Active(window.RewardBucks.Panel));
    EXPECT_FALSE(Active(window.IconTourists));
    w.Close->Click();
    Settle();
    EXPECT_EQ(capacity()->Value(), 8);
}

// A level without coins and buks has nothing to multiply: OK alone, which
// still opens the new plots.
TEST_F(LevelUpWindowTest, ALevelWithoutARewardOffersOkOnly) {
    startLevel->SetValue(1);
    Open(Row(3));
    ASSERT_TRUE(Active(w.Video));
    w.Close->Click();
    Settle();
    Reset();

    Open(Row(4, 0, 0));
    EXPECT_FALSE(Active(w.Video));
    EXPECT_FALSE(Active(w.X2));
    EXPECT_TRUE(Active(w.Ok));
    EXPECT_FALSE(Active(window.RewardCoins.Panel));
    EXPECT_FALSE(Active(window.RewardBucks.Panel));
    w.Ok->Click();
    w.Ok->Click();
    Settle();
    EXPECT_EQ(window.State(), State::Inactive);
    EXPECT_EQ(coins->Value(), BigInteger(0));
    EXPECT_EQ(capacity()->Value(), 6);
}

struct TutorialCase {
    City Where;
    int ShownLevel;
    bool Starts;
};

TEST_F(LevelUpWindowTest, TheSecondLevelInNewYorkStartsTheVisitorsTutorial) {
    const std::vector<TutorialCase> cases = {
        {City::NewYork, 2, true}, {City::NewYork, 3, false}, {City::London, 2, false}};
    for (const TutorialCase& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.Where)) + " level " + std::to_string(c.ShownLevel));
        world.CurrentCity->SetValue(c.Where);
        ads.Analytics->Events.clear();
        window.Show(Row(c.ShownLevel));
        Settle();
        const std::vector<std::string> expected =
            c.Starts ? std::vector<std::string>{"tutorial_tourist_1", "RunTutorialLevel2"}
                     : std::vector<std::string>{};
        EXPECT_EQ(ads.Analytics->Events, expected);
        w.Close->Click();
        Settle();
    }
    // Without a director the event still goes, and nothing breaks.
    world.CurrentCity->SetValue(City::NewYork);
    window.SetTutorial(nullptr);
    ads.Analytics->Events.clear();
    window.Show(Row(2));
    Settle();
    EXPECT_EQ(ads.Analytics->Events, std::vector<std::string>{"tutorial_tourist_1"});
}

} // namespace
