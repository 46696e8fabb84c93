/*
 * Checks how the task catalogue becomes running quests, achievement chains and the login reward,
 * and what a relaunch keeps of them. Each launch builds a fresh configurator and engine over a
 * clock the test can move; the state saved by one launch is handed to the next to play a restart.
 * Counters run on across launches, while a task's progress is counted from the offset it was
 * activated at. Most expectations therefore come down to which calendar day it is and which offset
 * was stored.
 */
#include "services/tasks/BasicServiceTasksConfigurator.h"

#include "core/config/ServiceConf.h"
#include "core/models/ModelBuilding.h"
#include "core/models/ModelTask.h"
#include "framework/BigInteger.h"
#include "framework/DateTime.h"
#include "framework/Parameter.h"
#include "framework/SystemRandom.h"
#include "services/tasks/ServiceTasks.h"
#include "services/tasks/ServiceTasksExtensions.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Game::Services::BasicServiceTasksConfigurator;
using Game::Services::ModelTask;
using Game::Services::ServiceConf;
using Game::Services::ServiceTask;
using Game::Services::ServiceTasks;
using Game::Services::ServiceTasksExtensions;
using Game::Services::ServiceTasksState;
using Game::Utils::BigInteger;
using Game::Utils::DateTime;
using States = ServiceTask::StepStates;

// The login reward's task id; the tests also write it into saved states to stand for an earlier
// claim.
constexpr int LoginTaskId = 40;
// Building levels run from 0 to 39, so a task that counts level 40 has no counter to attach to.
constexpr int LadderSize = 40;

std::vector<ModelTask> BuiltInCatalogue() {
    std::vector<ModelTask> rows = ServiceConf::GetDefaultModelTasks();
    return Game::Services::Normalize(rows);
}

// One launch of the game's task set-up over a fake calendar: a new engine and
// configurator for the catalogue, handed the record of the launch before.
struct TasksLaunch {
    // The order matters: the configurator comes first because the engine takes it, and a saved
    // state goes in before Initialize, which then works from the restored record. The clock
    // lambdas hold this object's address, so a launch must stay where it was built.
    TasksLaunch(DateTime now, std::optional<ServiceTasksState> saved,
                std::vector<ModelTask> rows = BuiltInCatalogue(), std::uint32_t seed = 7, int level = 0)
        : Now(now), Level(std::make_shared<Game::Utils::Parameter<int>>(level)) {
        std::vector<Game::Models::ModelBuilding> ladder(LadderSize);
        for (int i = 0; i < LadderSize; ++i) {
            ladder[static_cast<std::size_t>(i)].Level = i;
        }
        Configurator = std::make_shared<BasicServiceTasksConfigurator>(
            Coins, Buks, Level, ladder, std::move(rows), [this] { return Now; },
            std::make_shared<Game::Utils::SystemRandom>(seed));
        Engine = std::make_unique<ServiceTasks>(Configurator, nullptr, [this] { return Now; });
        if (saved) {
            // Through the save's own form, as a relaunch reads it.
            const nlohmann::json text = *saved;
            Engine->SetState(text.get<ServiceTasksState>());
        }
        Engine->Initialize();
    }

    std::vector<int> QuestIds() const {
        std::vector<int> ids;
        for (const auto& task : Configurator->Quests()) {
            ids.push_back(task->Id());
        }
        return ids;
    }
    // Searches the engine's whole task list, quests, chains and login reward alike, and gives null
    // for an id that was dropped or not drawn.
    std::shared_ptr<ServiceTask> Task(int id) const {
        for (const auto& task : Engine->Tasks()) {
            if (task->Id() == id) {
                return task;
            }
        }
        return nullptr;
    }

    // Read anew at each clock call, so a test moves time for a running launch just by assigning
    // it.
    DateTime Now;
    std::shared_ptr<Game::Utils::Parameter<BigInteger>> Coins =
        std::make_shared<Game::Utils::Parameter<BigInteger>>();
    std::shared_ptr<Game::Utils::Parameter<BigInteger>> Buks =
        std::make_shared<Game::Utils::Parameter<BigInteger>>();
    std::shared_ptr<Game::Utils::Parameter<int>> Level;
    std::shared_ptr<BasicServiceTasksConfigurator> Configurator;
    std::unique_ptr<ServiceTasks> Engine;
};

const DateTime DayD = DateTime::FromParts(2026, 3, 7, 10, 0, 0, 0, Game::Utils::DateTimeKind::Local);

TEST(TaskCatalogueTest, EveryBuiltInRowFindsItsCounterAndTheChainsAreWhole) {
    // Has to exist before the launch, since the messages it looks for are written during set-up.
    Testing::LogCapture log;
    const TasksLaunch launch(DayD, std::nullopt);
    EXPECT_FALSE(log.Contains("Parameter not found"));
    ASSERT_EQ(launch.Configurator->Achievements().size(), 14u);
    std::set<int> chainIds;
    for (const auto& chain : launch.Configurator->Achievements()) {
        chainIds.insert(chain->Id());
        const auto& steps = chain->Steps();
        for (std::size_t i = 1; i < steps.size(); ++i) {
            // Steps of one chain have row ids 10 apart, so a missing or misplaced row shows up as
            // a break in the sequence.
            EXPECT_EQ(steps[i].Model->Id, steps[i - 1].Model->Id + 10) << chain->Id();
        }
    }
    EXPECT_EQ(*chainIds.begin(), 3);
    EXPECT_EQ(*chainIds.rbegin(), 16);
    for (const ModelTask& row : BuiltInCatalogue()) {
        if (row.TaskType == ModelTask::TaskTypeQuest) {
            // A quest's subtype becomes its task id, so sharing one with a chain or the login
            // reward would make a lookup by id ambiguous.
            EXPECT_FALSE(chainIds.contains(row.TaskSubtype) || row.TaskSubtype == LoginTaskId) << row.Id;
        }
    }
}

TEST(TaskCatalogueTest, ANewGameDrawsBonusAdsAndTwoOthersAndOffersDayOne) {
    TasksLaunch launch(DayD, std::nullopt);
    const std::vector<int> quests = launch.QuestIds();
    ASSERT_EQ(quests.size(), 3u);
    // Quest 2 takes the first place in the draw; the other two places go to different quests out
    // of 1, 18, 19 and 20.
    EXPECT_EQ(quests[0], 2);
    for (int id : {quests[1], quests[2]}) {
        EXPECT_TRUE(id == 1 || id == 18 || id == 19 || id == 20) << id;
    }
    EXPECT_NE(quests[1], quests[2]);
    for (const auto& chain : launch.Configurator->Achievements()) {
        EXPECT_EQ(chain->IsActivated(), chain->Steps().front().Model->AcceptLevel == 0) << chain->Id();
        EXPECT_EQ(chain->ActivationOffset(), 0);
    }
    const auto daily = ServiceTasksExtensions::FindDailyTask(*launch.Engine);
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->Id(), LoginTaskId);
    EXPECT_EQ(daily->State.Value(), States::Achieved);
    EXPECT_EQ(daily->ClaimedSteps(), 0);

    // The run's start is kept from the start: a first save after midnight
    // still says the run began on day D.
    launch.Now = DayD.AddDays(1).Date().AddMinutes(30);
    EXPECT_EQ(launch.Engine->GetState().RewardTime, ServiceTasksState::FormatDateTime(DayD));
}

TEST(TaskCatalogueTest, QuestsStayForTheDayTheyWereDrawnOn) {
    TasksLaunch first(DayD, std::nullopt);
    for (int i = 0; i < 2; ++i) {
        ServiceTasksExtensions::Video(*first.Engine);
    }
    std::vector<int> drawn = first.QuestIds();
    // A restore keeps the catalogue's order.
    std::sort(drawn.begin(), drawn.end());
    const ServiceTasksState sameDay = first.Engine->GetState();

    const TasksLaunch again(DayD.AddHours(5), sameDay);
    EXPECT_EQ(again.QuestIds(), drawn);
    EXPECT_EQ(again.Task(2)->ProgressCurrent.Value(), 2);

    // Still running past midnight, and saved then: the quests were drawn
    // yesterday, so the next launch that day draws new ones.
    first.Now = DayD.AddDays(1).Date().AddMinutes(10);
    // This save and the next launch both fall on 8 March, at 00:10 and 12:00. Comparing only the
    // save's date with today would wrongly keep the quests drawn on 7 March.
    const ServiceTasksState afterMidnight = first.Engine->GetState();
    const TasksLaunch nextDay(DayD.AddDays(1).AddHours(2), afterMidnight);
    ASSERT_NE(nextDay.Task(2), nullptr);
    EXPECT_EQ(nextDay.Task(2)->ProgressCurrent.Value(), 0);
    // The video counter keeps its 2 from yesterday and the new quest starts at offset 2, so its
    // progress is 2 - 2 = 0.
    EXPECT_EQ(nextDay.Task(2)->ActivationOffset(), 2);
    EXPECT_EQ(nextDay.Engine->FindParameter("video")->Value(), 2);
}

TEST(TaskCatalogueTest, ASaveFromAnotherYearOnTheSameDayOfTheYearIsNotToday) {
    TasksLaunch first(DayD, std::nullopt);
    ServiceTasksExtensions::Video(*first.Engine);
    // 7 March 2026 plus 365 days is 7 March 2027, with no leap day between, so the day of the year
    // is the same and only the year differs.
    const TasksLaunch yearOn(DayD.AddDays(365), first.Engine->GetState());
    EXPECT_EQ(yearOn.Task(2)->ProgressCurrent.Value(), 0);
}

// The first fields describe the saved run: days since it began, steps claimed, and whether its
// start can be parsed. DayIndex, counted from 1, and ClaimStep are what the launch should show.
struct LoginCase {
    const char* Name;
    int DaysSinceStart;
    int Claimed;
    bool UnreadableStart;
    int DayIndex;
    int ClaimStep;
};

class LoginTableTest : public ::testing::TestWithParam<LoginCase> {};

TEST_P(LoginTableTest, TheDayFollowsTheRunOfSevenCalendarDays) {
    const LoginCase& c = GetParam();
    ServiceTasksState saved;
    saved.RewardTime = c.UnreadableStart ? "someday" : ServiceTasksState::FormatDateTime(DayD);
    saved.UpdateTime = ServiceTasksState::FormatDateTime(DayD.ToUniversalTime());
    saved.Tasks.push_back({LoginTaskId, c.Claimed, true, "0"});
    // Late in the evening, so calendar days, not 24-hour spans, are counted.
    const DateTime now = DayD.Date().AddDays(c.DaysSinceStart).AddHours(23);
    TasksLaunch launch(now, saved);
    const auto daily = launch.Task(LoginTaskId);
    EXPECT_EQ(launch.Engine->FindParameter("day")->Value(), c.DayIndex);
    EXPECT_EQ(daily->ClaimedSteps(), c.ClaimStep);
    // Day 1 with nothing claimed means the run began again, so its start moves to now.
    // SameDayClaimed is also on day 1 but has a claimed step, so it keeps the old start.
    const bool reset = c.DayIndex == 1 && c.ClaimStep == 0;
    EXPECT_EQ(launch.Engine->GetState().RewardTime, ServiceTasksState::FormatDateTime(reset ? now : DayD));
}

// A run goes on only while claims keep up with the days. One day on with one claim gives day 2;
// two days on with one claim starts over, as do a full seven days. The names become test name
// suffixes, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Days, LoginTableTest,
                         ::testing::Values(LoginCase{"NextDay", 1, 1, false, 2, 1},
                                           LoginCase{"SameDayClaimed", 0, 1, false, 1, 1},
                                           LoginCase{"MissedADay", 2, 1, false, 1, 0},
                                           LoginCase{"RunCompleted", 7, 7, false, 1, 0},
                                           LoginCase{"ClockBeforeTheStart", -1, 1, false, 1, 0},
                                           LoginCase{"UnreadableStart", 1, 1, true, 1, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(TaskCatalogueTest, DayOneClaimedTodayLeavesDayTwoWaitingAtZero) {
    ServiceTasksState saved;
    saved.RewardTime = ServiceTasksState::FormatDateTime(DayD);
    saved.Tasks.push_back({LoginTaskId, 1, true, "0"});
    const TasksLaunch launch(DayD.AddHours(3), saved);
    const auto daily = launch.Task(LoginTaskId);
    EXPECT_EQ(daily->GetStepState(0), States::Claimed);
    EXPECT_EQ(daily->State.Value(), States::Progress);
    EXPECT_EQ(daily->ProgressCurrent.Value(), 0);
}

TEST(TaskCatalogueTest, AChainOpensAtItsLevelAndCountsOnlyLaterBuildings) {
    TasksLaunch launch(DayD, std::nullopt);
    const auto chain = launch.Task(7); // "Get 10 Lv.19 buildings" from level 11
    // These four come before the chain opens and must not count towards it. Level 18 here is the
    // building shown as Lv.19, since levels count from 0.
    for (int i = 0; i < 4; ++i) {
        ServiceTasksExtensions::Get(*launch.Engine, 18);
    }
    launch.Level->SetValue(9);
    EXPECT_FALSE(chain->IsActivated());
    launch.Level->SetValue(10);
    EXPECT_TRUE(chain->IsActivated());
    // The counter stood at 4 when the chain opened, so the next building makes 5 and the progress
    // is 5 - 4 = 1.
    EXPECT_EQ(chain->ActivationOffset(), 4);
    ServiceTasksExtensions::Get(*launch.Engine, 18);
    EXPECT_EQ(chain->ProgressCurrent.Value(), 1);
}

TEST(TaskCatalogueTest, EachWeightedQuestIsDrawnAboutHalfTheTime) {
    std::map<int, int> seen;
    constexpr int Runs = 2000;
    for (int seed = 0; seed < Runs; ++seed) {
        Game::Utils::SystemRandom random(static_cast<std::uint32_t>(seed));
        std::vector<std::shared_ptr<const ModelTask>> rows;
        for (const ModelTask& row : BuiltInCatalogue()) {
            if (row.TaskType == ModelTask::TaskTypeQuest) {
                rows.push_back(std::make_shared<const ModelTask>(row));
            }
        }
        // Quest 2 fills one of the three places, leaving two for four quests, hence the expected
        // half. Seeds are fixed, so the counts repeat from run to run; the tolerance allows 100
        // either way in 2000.
        for (const auto& row : BasicServiceTasksConfigurator::SelectNewQuests(3, rows, 0, random)) {
            ++seen[row->TaskSubtype];
        }
    }
    EXPECT_EQ(seen[2], Runs);
    for (int id : {1, 18, 19, 20}) {
        EXPECT_NEAR(seen[id] / double(Runs), 0.5, 0.05) << id;
    }
}

TEST(TaskCatalogueTest, RowsWithoutACounterAreDroppedAndHugeWeightsStillDraw) {
    Testing::LogCapture log;
    // The goal 41 counts from 1 and asks for counter 40, past the ladder's last level, 39. Four
    // usable quests remain, and their weights add up to 8000000000, more than 32 bits hold, so the
    // draw must sum them in a wider type.
    std::vector<ModelTask> rows = {
        {1, "merge", 1, 1, "a", "a", 1, "5", 2000000000, "1|10"},
        {2, "box", 1, 2, "b", "b", 1, "5", 2000000000, "1|10"},
        {3, "buy", 1, 3, "c", "c", 1, "5", 2000000000, "1|10"},
        {4, "jump", 1, 4, "d", "d", 1, "5", 2000000000, "1|10"},
        {5, "get", 2, 5, "e", "e", 1, "41|3", ModelTask::InfiniteWeight, "2|1"},
        {6, "merge", 1, 6, "f", "f", 1, "5", 2000000000, "1|10"},
    };
    TasksLaunch launch(DayD, std::nullopt, Game::Services::Normalize(rows));
    EXPECT_TRUE(log.Contains("[ServiceTasks] Parameter not found: 'jump'!"));
    EXPECT_TRUE(log.Contains("[ServiceTasks] Parameter not found: 'get:40'!"));
    EXPECT_TRUE(log.Contains("[ServiceTasks] The task catalogue has no login-reward days"));
    EXPECT_EQ(launch.QuestIds().size(), 3u);
    EXPECT_EQ(launch.Task(4), nullptr);
    EXPECT_EQ(launch.Task(5), nullptr);
    EXPECT_EQ(ServiceTasksExtensions::FindDailyTask(*launch.Engine), nullptr);
}

TEST(TaskCatalogueTest, AClaimedQuestPaysIntoItsBalance) {
    TasksLaunch launch(DayD, std::nullopt);
    for (int i = 0; i < 3; ++i) {
        ServiceTasksExtensions::Video(*launch.Engine);
    }
    // Each call claims one step; three videos are enough for both, and together they pay 3 into
    // Buks and complete the quest.
    launch.Task(2)->Claim();
    launch.Task(2)->Claim();
    EXPECT_EQ(launch.Buks->Value(), 3);
    EXPECT_TRUE(launch.Task(2)->IsCompleted.Value());
}

} // namespace
