/*
 * Exercises chains of task steps fed by a counter, and the engine that holds the tasks and
 * counters. A counter change updates the steps of the tasks listening to it and then calls their
 * hooks; Claim pays the current step once it is achieved and moves on to the next. From its tasks
 * the engine derives the badge for claimable rewards, and it writes everything into a state
 * record. Tasks made by the TasksTest fixture share one counter, one reward balance and one hook
 * recorder, so a single counter change moves them all.
 */
#include "services/tasks/ServiceTasks.h"

#include "framework/BigInteger.h"
#include "framework/DateTime.h"
#include "framework/Parameter.h"
#include "services/tasks/ServiceTask.h"
#include "services/tasks/ServiceTasksExtensions.h"
#include "services/tasks/ServiceTasksState.h"
#include "services/tasks/TaskParameterReward.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Game::Services::AchievementsStates;
using Game::Services::IServiceTaskHooks;
using Game::Services::ServiceTask;
using Game::Services::ServiceTasks;
using Game::Services::ServiceTasksExtensions;
using Game::Services::ServiceTasksState;
using Game::Services::TaskCounter;
using Game::Services::TaskCounterSet;
using Game::Services::TaskParameterReward;
using Game::Services::TaskStep;
using Game::Utils::BigInteger;
using Game::Utils::DateTime;
using States = ServiceTask::StepStates;

// Writes every hook call as "<hook> <task id>".
struct HookRecorder : IServiceTaskHooks {
    void OnAchieved(ServiceTask& task) override { Calls.push_back("achieved " + std::to_string(task.Id())); }
    void OnClaimed(ServiceTask& task) override { Calls.push_back("claimed " + std::to_string(task.Id())); }
    void OnComplete(ServiceTask& task) override { Calls.push_back("complete " + std::to_string(task.Id())); }
    std::vector<std::string> Calls;
};

// Fails only in OnAchieved, the hook that a counter reaching its target sets off.
struct ThrowingHooks : IServiceTaskHooks {
    void OnAchieved(ServiceTask&) override { throw std::runtime_error("bubble gone"); }
    void OnClaimed(ServiceTask&) override {}
    void OnComplete(ServiceTask&) override {}
};

struct TasksTest : ::testing::Test {
    // Each step pays its position + 1 buks.
    std::shared_ptr<ServiceTask> MakeTask(std::vector<int> targets, bool activated = true, int claimed = 0,
                                          BigInteger offset = BigInteger(), int id = 1) {
        // Because the step at position i pays i + 1, the balance tells which steps were paid: 1 +
        // 2 means the first two, once each.
        std::vector<TaskStep> steps;
        for (std::size_t i = 0; i < targets.size(); ++i) {
            steps.push_back(
                {nullptr, BigInteger(targets[i]),
                 std::make_shared<TaskParameterReward>(Buks, BigInteger(static_cast<int>(i) + 1))});
        }
        return std::make_shared<ServiceTask>(id, Counter, claimed, activated, offset, std::move(steps),
                                             Hooks);
    }

    std::shared_ptr<TaskCounter> Counter = std::make_shared<TaskCounter>("merge");
    std::shared_ptr<Game::Utils::Parameter<BigInteger>> Buks =
        std::make_shared<Game::Utils::Parameter<BigInteger>>();
    // Handed to every task MakeTask builds, so it is their first hook, ahead of those a test adds.
    // Calls of several tasks land in one list and are told apart by the id.
    std::shared_ptr<HookRecorder> Hooks = std::make_shared<HookRecorder>();
};

TEST_F(TasksTest, StepsCountCumulativelyFromTheActivation) {
    // The counter is already at 5 when the task is activated, and the activation takes that as its
    // starting point.
    Counter->SetValue(BigInteger(5));
    const auto task = MakeTask({10, 20, 40}, false);
    task->Activate();
    Counter->SetValue(BigInteger(30));

    const auto& steps = task->StepsProgress();
    // A step begins where the one before it ends: 5, then 5 + 10 = 15, then 15 + 20 = 35.
    EXPECT_EQ(steps[0].Offset, 5);
    EXPECT_EQ(steps[1].Offset, 15);
    EXPECT_EQ(steps[2].Offset, 35);
    EXPECT_EQ(steps[0].State, States::Achieved);
    // Waits because the first step is unclaimed, although it already shows 30 - 15 = 15 of its 20.
    EXPECT_EQ(steps[1].State, States::Wait);
    EXPECT_EQ(steps[1].ValueCurrent, 15);
    // The counter is still 5 short of this step's offset, and the progress stops at 0 instead of
    // going negative.
    EXPECT_EQ(steps[2].ValueCurrent, 0);
    EXPECT_EQ(task->State.Value(), States::Achieved);
    // The task as a whole shows its current step, so its maximum is that step's target of 10 and
    // not the sum of the chain.
    EXPECT_EQ(task->ProgressMax.Value(), 10);
    EXPECT_EQ(Hooks->Calls, std::vector<std::string>{"achieved 1"});
}

TEST_F(TasksTest, AClaimPaysOnceThenTheNextFullStepIsAchieved) {
    const auto task = MakeTask({10, 20, 40});
    Counter->SetValue(BigInteger(5));
    task->Claim(); // in progress: nothing
    EXPECT_EQ(Buks->Value(), 0);

    Counter->SetValue(BigInteger(40));
    // Drops the call made when the counter reached the first target, so only those made by the
    // claims are compared.
    Hooks->Calls.clear();
    task->Claim();
    task->Claim(); // step 1 is achieved at once, so this pays it, not step 0 again
    EXPECT_EQ(Buks->Value(), 1 + 2);
    EXPECT_EQ(Hooks->Calls, (std::vector<std::string>{"claimed 1", "achieved 1", "claimed 1"}));
    EXPECT_EQ(task->ClaimedSteps(), 2);
    EXPECT_EQ(task->State.Value(), States::Progress);
    // The third step starts at 10 + 20 = 30, so a counter of 40 leaves it at 10 of 40.
    EXPECT_EQ(task->ProgressCurrent.Value(), 10);
}

TEST_F(TasksTest, TheLastClaimCompletesAndCompleteRunsAtEveryLaterChange) {
    const auto task = MakeTask({1, 1});
    // Enough for both steps at once: the first needs 1, the second another 1 from its offset of 1.
    Counter->SetValue(BigInteger(2));
    task->Claim();
    task->Claim();
    EXPECT_TRUE(task->IsCompleted.Value());
    EXPECT_EQ(task->State.Value(), States::Claimed);
    // With nothing left to claim, the current step stays on the last one instead of running past
    // the end, so readers still find a valid step.
    EXPECT_EQ(task->CurrentStep.Value(), &task->Steps().back());
    Hooks->Calls.clear();
    Counter->Increment();
    Counter->Increment();
    // Hooks that act on completion must cope with being called again and again: two increments
    // give two calls.
    EXPECT_EQ(Hooks->Calls, (std::vector<std::string>{"complete 1", "complete 1"}));
}

TEST_F(TasksTest, StepStateIndexesClampBelowAndWrapAbove) {
    const auto task = MakeTask({1, 1, 1, 1, 1, 1, 1}, true, 2);
    // Two of the seven steps are claimed, so step 2 is the current one. Index -3 is read as step
    // 0, which is claimed, and index 9 wraps to 9 - 7 = 2.
    EXPECT_EQ(task->GetStepState(-3), States::Claimed);
    EXPECT_EQ(task->GetStepState(9), States::Progress);
    EXPECT_EQ(task->GetStepState(3), States::Wait);
}

TEST_F(TasksTest, AThrowingHookIsLoggedAndStopsOnlyTheHooksAfterIt) {
    Testing::LogCapture log;
    const auto task = MakeTask({3});
    // Hooks run in the order they were added: the recorder from MakeTask, this one, then the later
    // recorder. The first has been called by the time of the exception and the last is skipped.
    task->Add(std::make_shared<ThrowingHooks>());
    const auto later = std::make_shared<HookRecorder>();
    task->Add(later);
    Counter->SetValue(BigInteger(3));
    EXPECT_EQ(Hooks->Calls, std::vector<std::string>{"achieved 1"});
    EXPECT_TRUE(later->Calls.empty());
    EXPECT_TRUE(log.Contains("[Task.HookOnAchieved] Exception found: bubble gone!"));
    // The exception does not undo the step: the state still changes, so the reward can be claimed.
    EXPECT_EQ(task->State.Value(), States::Achieved);
}

TEST_F(TasksTest, AHookAddedAgainIsCalledOnce) {
    const auto task = MakeTask({1});
    // MakeTask has already given the task this recorder, so both calls add one it knows.
    task->Add(Hooks);
    task->Add(Hooks);
    Counter->Increment();
    EXPECT_EQ(Hooks->Calls, std::vector<std::string>{"achieved 1"});
}

TEST_F(TasksTest, AStepIsAchievedAtItsTargetExactlyAndATargetOfZeroNever) {
    // A target this large tests the rounding: 99999999 / 100000000 as a float is exactly 1, so the
    // progress has to be held below 1 until the target is really reached.
    const auto chain = MakeTask({100000000});
    const auto empty = MakeTask({0}, true, 0, BigInteger(), 2);
    Counter->SetValue(BigInteger(99999999));
    EXPECT_EQ(chain->State.Value(), States::Progress);
    EXPECT_LT(chain->Progress.Value(), 1.f);
    Counter->Increment();
    EXPECT_EQ(chain->State.Value(), States::Achieved);
    EXPECT_EQ(chain->Progress.Value(), 1.f);
    // A counter at or above 0 would satisfy a target of 0 at once. Such a step stays in progress
    // instead and shows 0, with no division by its target.
    EXPECT_EQ(empty->State.Value(), States::Progress);
    EXPECT_EQ(empty->Progress.Value(), 0.f);
}

TEST_F(TasksTest, ATaskNotActivatedShowsProgressButOffersNothing) {
    // A restored chain whose counter is already past its first target.
    Counter->SetValue(BigInteger(50));
    ServiceTasks engine(nullptr, nullptr, [] { return DateTime::FromParts(2026, 3, 7, 12); });
    const auto task = MakeTask({10, 100}, false);
    engine.Add(task);
    // The counter stands at 50, but the progress shown stops at the step's target of 10.
    EXPECT_EQ(task->ProgressCurrent.Value(), 10);
    EXPECT_EQ(task->State.Value(), States::Progress);
    // Pays nothing although the target is met, because the task is not activated.
    task->Claim();
    EXPECT_EQ(Buks->Value(), 0);

    task->Activate();
    // Activating moves the start to 50, so the earlier count is worth nothing and no step is
    // claimable. The badge stays Unknown until a first step can be claimed.
    EXPECT_EQ(engine.HasAchievements().Value(), AchievementsStates::Unknown);
    Counter->SetValue(BigInteger(60));
    EXPECT_EQ(engine.HasAchievements().Value(), AchievementsStates::Available);
    task->Claim();
    // The next step starts at 60 and needs 100 more, so nothing is left to claim.
    EXPECT_EQ(engine.HasAchievements().Value(), AchievementsStates::Unavailable);
}

TEST_F(TasksTest, TheBadgeFollowsEveryClaimableStep) {
    ServiceTasks engine(nullptr, nullptr, [] { return DateTime::FromParts(2026, 3, 7, 12); });
    const auto first = MakeTask({1}, true, 0, BigInteger(), 1);
    const auto second = MakeTask({2}, true, 0, BigInteger(), 2);
    engine.Add({first, second});
    EXPECT_EQ(engine.HasAchievements().Value(), AchievementsStates::Unknown);
    // Puts both tasks at their targets with one change, so claiming the first leaves the badge on
    // for the second.
    Counter->SetValue(BigInteger(2));
    first->Claim();
    EXPECT_EQ(engine.HasAchievements().Value(), AchievementsStates::Available);
    second->Claim();
    EXPECT_EQ(engine.HasAchievements().Value(), AchievementsStates::Unavailable);
    // A replaced task takes its count with it.
    Counter->Increment();
    // The counter is at 3 by now, so this task is claimable the moment it is added, without a
    // further change.
    engine.Add(MakeTask({1}, true, 0, BigInteger(), 3));
    EXPECT_EQ(engine.HasAchievements().Value(), AchievementsStates::Available);
    // The same id replaces the claimable task. The new one starts from 3 and has done 0 of 100, so
    // the badge must go off; a count kept from the old task would leave it on.
    engine.Add(MakeTask({100}, true, 0, BigInteger(3), 3));
    EXPECT_EQ(engine.HasAchievements().Value(), AchievementsStates::Unavailable);
}

TEST(ServiceTasksEngine, CountersIgnoreUnknownNamesAndIndexesOutsideTheirSet) {
    ServiceTasks engine(nullptr, nullptr, [] { return DateTime::FromParts(2026, 3, 7, 12); });
    engine.Add(std::make_shared<TaskCounter>("merge"));
    engine.Add(std::make_shared<TaskCounterSet>(
        "get", std::vector<std::shared_ptr<TaskCounter>>{std::make_shared<TaskCounter>("0"),
                                                         std::make_shared<TaskCounter>("1")}));
    ServiceTasksExtensions::Merge(engine);
    ServiceTasksExtensions::Get(engine, 1);
    // The set holds indexes 0 and 1, so 2 and -1 lie just outside either end. Both are ignored and
    // change neither counter.
    ServiceTasksExtensions::Get(engine, 2);
    ServiceTasksExtensions::Get(engine, -1);
    ServiceTasksExtensions::Box(engine);
    // Names a plain counter as though it were a set. Nothing is counted, which is why the value
    // stays at the 1 from Merge.
    engine.IncrementParameter("merge", 0);
    EXPECT_EQ(engine.FindParameter("merge")->Value(), 1);
    EXPECT_EQ(engine.FindParameterSet("get")->FindParameter(0)->Value(), 0);
    EXPECT_EQ(engine.FindParameterSet("get")->FindParameter(1)->Value(), 1);
    // Counting an unknown name does not create a counter for it.
    EXPECT_EQ(engine.FindParameter("box"), nullptr);
}

TEST(ServiceTasksEngine, TheRecordListsEverythingInOrderWithFixedFormDates) {
    DateTime now = DateTime::FromParts(2026, 3, 7, 16, 5, 9, 0, Game::Utils::DateTimeKind::Utc);
    // The clock captures the variable by reference, so moving it later moves the engine's time.
    ServiceTasks engine(nullptr, nullptr, [&now] { return now; });
    engine.Add(std::make_shared<TaskCounter>("merge", BigInteger(7)));
    engine.Add(std::make_shared<TaskCounter>("box"));
    // A replacement keeps the first one's place.
    engine.Add(std::make_shared<TaskCounter>("merge", BigInteger(8)));
    const ServiceTasksState first = engine.GetState();
    // Three counters were added but two share a name, and the later one takes over the entry
    // instead of adding a third.
    ASSERT_EQ(first.Parameters.size(), 2u);
    EXPECT_EQ(first.Parameters[0], (ServiceTasksState::Parameter{"merge", "8"}));
    EXPECT_EQ(first.UpdateTime, "2026-03-07T16:05:09");
    now = now.AddDays(1);
    // The update time comes from the clock, but a day later the reward time is still the same:
    // writing a record does not move it.
    EXPECT_EQ(engine.GetState().RewardTime, first.RewardTime);

    // Sends the record through JSON and back, and the result has to equal the one it came from.
    const nlohmann::json saved = first;
    EXPECT_EQ(saved.get<ServiceTasksState>(), first);
}

TEST(ServiceTasksEngine, TextsThatDoNotReadGiveZeroAndTheEarliestDate) {
    ServiceTasksState state;
    // A real date in another form than the fixed one, so it is not read.
    state.RewardTime = "3/7/2026 4:05:09 PM";
    // The form is right but February has no 30th day. The leap day at the end of this test is
    // read, so the check follows the calendar.
    state.UpdateTime = "2026-02-30T10:00:00";
    EXPECT_EQ(state.ParsedRewardTime(), DateTime::MinValue());
    EXPECT_EQ(state.ParsedUpdateTime(), DateTime::MinValue());
    EXPECT_EQ((ServiceTasksState::Parameter{"merge", "many"}).ParseValue(), 0);
    EXPECT_EQ((ServiceTasksState::Task{1, 0, true, ""}).ParseActivationOffset(), 0);
    EXPECT_EQ(ServiceTasksState::ParseDateTime("2024-02-29T23:59:58"),
              DateTime::FromParts(2024, 2, 29, 23, 59, 58));
}

TEST_F(TasksTest, SortingPutsCompletedTasksFirstThenMostProgressKeepingTies) {
    // With the counter at 5, tasks 1 and 3 are at 5 of 100 and task 2 is at 5 of 10. Task 4 has
    // its only step claimed and counts as completed, so it comes first.
    Counter->SetValue(BigInteger(5));
    std::vector<std::shared_ptr<ServiceTask>> tasks = {
        MakeTask({100}, true, 0, BigInteger(), 1), MakeTask({10}, true, 0, BigInteger(), 2),
        MakeTask({100}, true, 0, BigInteger(), 3), MakeTask({1}, true, 1, BigInteger(), 4)};
    ServiceTasksExtensions::SortByProgress(tasks);
    std::vector<int> ids;
    for (const auto& task : tasks) {
        ids.push_back(task->Id());
    }
    // Tasks 1 and 3 have equal progress and must keep the order they came in, which needs a stable
    // sort.
    EXPECT_EQ(ids, (std::vector<int>{4, 2, 1, 3}));
}

} // namespace
