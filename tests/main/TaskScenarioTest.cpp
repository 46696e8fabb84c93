// The day's quests, the achievements and the login run over a played game
// and its relaunches, and the HUD's bubbles that announce them, headless with
// a driven clock.
#include "GameRig.h"
#include "ScriptedPlayer.h"
#include "core/Container.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/Scene.h"
#include "engine/Toggle.h"
#include "framework/BigInteger.h"
#include "framework/DateTime.h"
#include "framework/Parameter.h"
#include "main/Main.h"
#include "services/tasks/ServiceTasks.h"
#include "services/tasks/ServiceTasksExtensions.h"
#include "support/LogCapture.h"
#include "ui/UIClaim.h"
#include "ui/UIHud.h"
#include "ui/UITask.h"
#include "ui/UITaskItemQuest.h"
#include "ui/ViewBubbleDaily.h"
#include "ui/ViewBubbleQuest.h"
#include "ui/windows/Popups.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

namespace {

using Game::Services::ServiceTask;
using Game::Services::ServiceTasks;
using Game::Services::ServiceTasksExtensions;
using Game::Utils::BigInteger;
using Game::Utils::DateTime;
using States = ServiceTask::StepStates;

constexpr int BonusAdsQuest = 2;
constexpr int MergeQuest = 1;
constexpr int BuyQuest = 19;
constexpr int BoxQuest = 18;
constexpr int MadMerger = 14;

ServiceTasks& Tasks(Testing::GameRig& rig) {
    return *rig.GetMain().GetContainer()->Resolve<ServiceTasks>();
}

BigInteger Counter(Testing::GameRig& rig, const char* name) {
    return Tasks(rig).FindParameter(name)->Value();
}

BigInteger Buks(Testing::GameRig& rig) {
    return rig.GetMain()
        .GetContainer()
        ->Resolve<Game::Utils::Parameter<BigInteger>>(Game::Main::UserRevenueBucksField)
        ->Value();
}

// The day's quests by Id, with their progress.
std::map<int, BigInteger> Quests(Testing::GameRig& rig) {
    std::map<int, BigInteger> quests;
    for (const auto& task : Tasks(rig).Tasks()) {
        const auto* step = task->CurrentStep.Value();
        if (step && step->Model && step->Model->TaskType == Game::Services::ModelTask::TaskTypeQuest) {
            quests[task->Id()] = task->ProgressCurrent.Value();
        }
    }
    return quests;
}

std::shared_ptr<ServiceTask> Task(Testing::GameRig& rig, int id) {
    for (const auto& task : Tasks(rig).Tasks()) {
        if (task->Id() == id) {
            return task;
        }
    }
    return nullptr;
}

TEST(TaskScenarioTest, QuestsAndTheLoginRunFollowPlayAndComeBackOverRelaunches) {
    Testing::LogCapture log;
    Engine::MemoryPreferenceStore store;
    const std::int64_t morning = DateTime::FromParts(2027, 1, 11, 9).Ticks();
    std::map<int, BigInteger> played;
    std::int64_t leftAt = 0;
    {
        Testing::GameRig rig(store);
        rig.Backend().SetNow(morning);
        ASSERT_TRUE(rig.StartUp());
        std::map<int, BigInteger> quests = Quests(rig);
        ASSERT_EQ(quests.size(), 3u);
        EXPECT_TRUE(quests.contains(BonusAdsQuest));
        EXPECT_EQ(Counter(rig, "day"), 1);
        const auto daily = ServiceTasksExtensions::FindDailyTask(Tasks(rig));
        ASSERT_NE(daily, nullptr);
        EXPECT_EQ(daily->State.Value(), States::Achieved);

        Testing::ScriptedPlayer player(rig);
        player.Play(4 * 60.0);
        ASSERT_FALSE(player.Merges().empty());
        ASSERT_FALSE(player.Purchases().empty());
        EXPECT_EQ(Counter(rig, "merge"), static_cast<int>(player.Merges().size()));
        EXPECT_EQ(Counter(rig, "buy"), static_cast<int>(player.Purchases().size()));
        EXPECT_EQ(Counter(rig, "box"), player.BoxesOpened());
        EXPECT_EQ(Task(rig, MadMerger)->ProgressCurrent.Value(), static_cast<int>(player.Merges().size()));
        if (quests.contains(MergeQuest)) {
            EXPECT_EQ(Quests(rig)[MergeQuest], static_cast<int>(player.Merges().size()));
        }
        if (quests.contains(BuyQuest)) {
            EXPECT_EQ(Quests(rig)[BuyQuest], static_cast<int>(player.Purchases().size()));
        }
        if (quests.contains(BoxQuest)) {
            EXPECT_EQ(Quests(rig)[BoxQuest], player.BoxesOpened());
        }
        // Two of the four drawn beside "Bonus Ads", so one at least counts
        // merges, boxes or purchases, and the relaunch has progress to keep.
        EXPECT_TRUE(quests.contains(MergeQuest) || quests.contains(BoxQuest) || quests.contains(BuyQuest));

        // Day 1 pays its buks once.
        const BigInteger buks = Buks(rig);
        daily->Claim();
        daily->Claim();
        EXPECT_EQ(Buks(rig), buks + 1);
        EXPECT_EQ(daily->GetStepState(0), States::Claimed);

        rig.Backend().Pause();
        // The save holds the tasks' record, dated in its own fixed form.
        const nlohmann::json saved =
            nlohmann::json::parse(store.GetString("ServiceTasksState"), nullptr, false);
        ASSERT_TRUE(saved.is_object());
        EXPECT_EQ(saved["Value"].value("RewardTime", ""), "2027-01-11T09:00:00");
        played = Quests(rig);
        EXPECT_TRUE(
            std::any_of(played.begin(), played.end(), [](const auto& quest) { return quest.second > 0; }));
        leftAt = rig.Backend().NowTicks();
    }
    {
        // Later the same day: the same quests where they were, day 1 claimed.
        Testing::GameRig rig(store);
        rig.Backend().SetNow(leftAt + DateTime::FromParts(1, 1, 1, 3).Ticks());
        ASSERT_TRUE(rig.StartUp());
        EXPECT_EQ(Quests(rig), played);
        EXPECT_EQ(Counter(rig, "day"), 1);
        const auto daily = ServiceTasksExtensions::FindDailyTask(Tasks(rig));
        EXPECT_EQ(daily->ClaimedSteps(), 1);
        EXPECT_EQ(daily->State.Value(), States::Progress);
        rig.Backend().Pause();
        leftAt = rig.Backend().NowTicks();
    }
    // The next morning: new quests counting from now, and day 2 to claim.
    Testing::GameRig rig(store);
    rig.Backend().SetNow(DateTime::FromParts(2027, 1, 12, 8).Ticks());
    ASSERT_TRUE(rig.StartUp());
    const std::map<int, BigInteger> today = Quests(rig);
    ASSERT_EQ(today.size(), 3u);
    for (const auto& [id, progress] : today) {
        EXPECT_EQ(progress, 0) << id;
    }
    EXPECT_EQ(Counter(rig, "day"), 2);
    const auto daily = ServiceTasksExtensions::FindDailyTask(Tasks(rig));
    EXPECT_EQ(daily->ClaimedSteps(), 1);
    EXPECT_EQ(daily->State.Value(), States::Achieved);
    EXPECT_FALSE(log.Contains("Parameter not found"));
}

// A press and a release on a widget as the screen shows it, then the frames
// the window takes to answer.
void Tap(Testing::GameRig& rig, const Engine::Button& button) {
    const Engine::Vector2 at = Testing::GameRig::ScreenPointOf(button);
    rig.Backend().Tap(at.x, at.y);
    rig.Backend().Step();
    rig.Backend().Step();
}

BigInteger Coins(Testing::GameRig& rig) {
    return rig.GetMain()
        .GetContainer()
        ->Resolve<Game::Utils::Parameter<BigInteger>>(Game::Main::UserRevenueCoinsField)
        ->Value();
}

TEST(TaskScenarioTest, TheHudsTaskButtonOpensTheWindowWhereStepsArePaidOnce) {
    Engine::MemoryPreferenceStore store;
    Testing::GameRig rig(store);
    rig.Backend().SetNow(DateTime::FromParts(2027, 1, 11, 9).Ticks());
    ASSERT_TRUE(rig.StartUp());
    Game::UI::UITask& window = *rig.Content().Tasks.Window;
    const BigInteger buks = Buks(rig);

    Tap(rig, *rig.Content().Hud.Tasks);
    EXPECT_EQ(rig.GetMain().GetPopups()->TopWindow(), &window);
    // Day 1 of the login run claims itself shortly after the window is up.
    rig.Backend().Advance(3.0);
    EXPECT_EQ(Buks(rig), buks + 1);
    EXPECT_EQ(ServiceTasksExtensions::FindDailyTask(Tasks(rig))->GetStepState(0), States::Claimed);

    // A quest brought to its target offers its claim; the claim pays once.
    ASSERT_EQ(window.Quests().size(), 3u);
    Game::UI::UITaskItemQuest& row = *window.Quests().front();
    const std::shared_ptr<ServiceTask> quest = row.Task();
    const auto* step = quest->CurrentStep.Value();
    ASSERT_TRUE(step && step->Model);
    const bool paysCoins = step->Model->RewardType() == Game::Services::ModelTask::RewardTypeCoins;
    const BigInteger before = paysCoins ? Coins(rig) : Buks(rig);
    quest->Parameter()->SetValue(quest->Parameter()->Value() + quest->ProgressMax.Value() -
                                 quest->ProgressCurrent.Value());
    ASSERT_EQ(quest->State.Value(), States::Achieved);
    Engine::Button* claim = rig.Backend().GetScene().Resolve(row.ButtonClaim);
    ASSERT_TRUE(claim != nullptr && claim->GetGameObject().ActiveInHierarchy());
    // The row's claim opens the dialog, whose OK pays.
    Tap(rig, *claim);
    rig.Backend().Advance(1.0);
    ASSERT_EQ(rig.GetMain().GetPopups()->TopWindow(), rig.Content().Claim.Window);
    EXPECT_EQ(rig.Content().Claim.Reward->Text(), "X " + step->Model->RewardValue().ToString());
    EXPECT_EQ((paysCoins ? Coins(rig) : Buks(rig)) - before, 0);
    Tap(rig, *rig.Content().Claim.Ok);
    Tap(rig, *rig.Content().Claim.Ok);
    rig.Backend().Advance(1.0);
    const BigInteger paid = (paysCoins ? Coins(rig) : Buks(rig)) - before;
    EXPECT_EQ(paid, step->Model->RewardValue());
    EXPECT_EQ(quest->ClaimedSteps(), 1);
    // Back on the task window, whose row no longer offers the claim.
    ASSERT_EQ(rig.GetMain().GetPopups()->TopWindow(), &window);
    EXPECT_FALSE(claim->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ((paysCoins ? Coins(rig) : Buks(rig)) - before, paid);

    Tap(rig, *rig.Content().Tasks.Close);
    rig.Backend().Advance(0.5);
    EXPECT_EQ(rig.GetMain().GetPopups()->TopWindow(), rig.Content().Hud.Window);
}

TEST(TaskScenarioTest, TheHudsBubblesAnnounceTheQuestsAndTheLoginDayAndOpenTheirTab) {
    Engine::MemoryPreferenceStore store;
    // A player past the first-play tutorial, who has the quests' bubble.
    store.SetInt(Game::Main::TutorialPassedField, 1);
    Testing::GameRig rig(store);
    rig.Backend().SetNow(DateTime::FromParts(2027, 1, 11, 9).Ticks());
    ASSERT_TRUE(rig.StartUp());
    const Game::Scenes::HudFrame::Widgets& hud = rig.Content().Hud;
    const auto shown = [](const Engine::Component* bubble) {
        return bubble->GetGameObject().ActiveInHierarchy();
    };
    // The third user level: the login day's bubble comes after the quests',
    // once the new level's window has paid.
    rig.Content().Hud.Window->City()->ExpAmount->SetValue(BigInteger(20));
    rig.Backend().Advance(0.5);
    Testing::ScriptedPlayer(rig).TakeRewards();

    rig.Backend().Advance(1.5);
    EXPECT_TRUE(shown(hud.BubbleQuest));
    EXPECT_FALSE(shown(hud.BubbleDaily));
    rig.Backend().Advance(7.0);
    EXPECT_FALSE(shown(hud.BubbleQuest));
    ASSERT_TRUE(shown(hud.BubbleDaily));
    EXPECT_EQ(hud.BubbleDailyText->Text(), "Day 1 task completed!");

    Tap(rig, *hud.BubbleDaily->GetGameObject().GetComponent<Engine::Button>());
    rig.Backend().Advance(1.0);
    EXPECT_EQ(rig.GetMain().GetPopups()->TopWindow(), rig.Content().Tasks.Window);
    EXPECT_TRUE(rig.Content().Tasks.TabDaily->IsOn());
}

} // namespace
