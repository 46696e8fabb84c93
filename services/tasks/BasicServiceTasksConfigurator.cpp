/*
 * Builds the whole task list from the catalogue rows and the saved record: counters first, then
 * achievements, quests and login rewards. Counters have to be registered before anything else,
 * because the row filter and the task building both look them up in `tasks`. Saved progress is
 * matched by counter name or position and by task subtype, and whatever has no match starts fresh.
 * Quests last for one local calendar day and login rewards for a run of seven. The binding to the
 * user level comes last and activates achievements as their level is reached.
 */
#include "services/tasks/BasicServiceTasksConfigurator.h"

#include "framework/Binding.h"
#include "framework/EnumerableExtensions.h"
#include "framework/Log.h"
#include "framework/TimeSpan.h"
#include "services/tasks/ServiceTasks.h"
#include "services/tasks/ServiceTasksExtensions.h"
#include "services/tasks/TaskParameterReward.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

namespace Game::Services {

namespace {

// The counters the catalogue may name, in the order they are registered.
constexpr const char* CounterNames[] = {"merge", "box", "buy", "video", "mul", "day"};
constexpr const char* CounterSetName = "get";

// The weighted draw rolls an int; weights that add up past it are scaled
// down in proportion, keeping every positive weight in play.
std::vector<int> DrawableWeights(const std::vector<std::shared_ptr<const ModelTask>>& rows) {
    std::int64_t total = 0;
    for (const auto& row : rows) {
        total += std::max(row->Weight, 0);
    }
    // One unit per row is held back because a tiny weight is raised to 1 below, which can add at
    // most 1 per row. The scaled sum therefore stays within int. Three rows of 2,000,000,000 total
    // 6,000,000,000; each becomes 715,827,881, and together they make 2,147,483,643.
    const std::int64_t limit = INT_MAX - static_cast<std::int64_t>(rows.size());
    std::vector<int> weights;
    for (const auto& row : rows) {
        const std::int64_t weight = std::max(row->Weight, 0);
        weights.push_back(total <= INT_MAX || weight == 0
                              ? static_cast<int>(weight)
                              : static_cast<int>(std::max<std::int64_t>(weight * limit / total, 1)));
    }
    return weights;
}

} // namespace

// The saved record by name and Id.
struct BasicServiceTasksConfigurator::StateMap {
    // Without a saved state the maps stay empty and every lookup falls back to its default.
    // emplace does not overwrite, so of two records with the same name or Id the first one counts.
    explicit StateMap(const std::optional<ServiceTasksState>& state) {
        if (!state) {
            return;
        }
        for (const ServiceTasksState::Parameter& parameter : state->Parameters) {
            Parameters.emplace(parameter.Name, parameter);
        }
        for (const ServiceTasksState::ParameterSet& set : state->ParameterSets) {
            Sets.emplace(set.Name, set);
        }
        for (const ServiceTasksState::Task& task : state->Tasks) {
            Tasks.emplace(task.Id, task);
        }
    }

    Utils::BigInteger FindParameterValue(const std::string& name) const {
        const auto it = Parameters.find(name);
        return it != Parameters.end() ? it->second.ParseValue() : Utils::BigInteger();
    }
    // The index is a position in the saved set, not a name. A position the save does not hold
    // gives zero, so a level beyond the saved list starts counting from nothing.
    Utils::BigInteger FindParameterSetValue(const std::string& name, int index) const {
        const auto it = Sets.find(name);
        if (it == Sets.end() || index < 0 ||
            static_cast<std::size_t>(index) >= it->second.Parameters.size()) {
            return Utils::BigInteger();
        }
        return it->second.Parameters[static_cast<std::size_t>(index)].ParseValue();
    }
    // The pointer leads into this map, so it is valid only while the StateMap lives.
    const ServiceTasksState::Task* FindTask(int id) const {
        const auto it = Tasks.find(id);
        return it != Tasks.end() ? &it->second : nullptr;
    }

    std::map<std::string, ServiceTasksState::Parameter> Parameters;
    std::map<std::string, ServiceTasksState::ParameterSet> Sets;
    std::map<int, ServiceTasksState::Task> Tasks;
};

BasicServiceTasksConfigurator::BasicServiceTasksConfigurator(Balance coins, Balance bucks,
                                                             std::shared_ptr<Utils::Parameter<int>> userLevel,
                                                             std::vector<Models::ModelBuilding> buildings,
                                                             std::vector<ModelTask> models, Now now,
                                                             std::shared_ptr<Utils::IRandom> random)
    : mCoins(std::move(coins)), mBucks(std::move(bucks)), mUserLevel(std::move(userLevel)),
      mBuildings(std::move(buildings)), mNow(std::move(now)), mRandom(std::move(random)) {
    // Rows become shared and const, so the filtered lists, the groups and the task steps all refer
    // to one row instead of copying it.
    for (ModelTask& model : models) {
        mModels.push_back(std::make_shared<const ModelTask>(std::move(model)));
    }
}

BasicServiceTasksConfigurator::~BasicServiceTasksConfigurator() {
    // The bound callback captures `this`, while the user level is shared and may live longer. The
    // binding has to end before the members it reaches are gone.
    Binding.Dispose();
}

// Run once per configurator, with the saved state already in `tasks`: the task lists are appended
// to, not rebuilt.
void BasicServiceTasksConfigurator::Configurate(ServiceTasks& tasks) {
    const StateMap saved(tasks.State());
    for (const char* name : CounterNames) {
        tasks.Add(std::make_shared<TaskCounter>(name, saved.FindParameterValue(name)));
    }
    std::vector<std::shared_ptr<TaskCounter>> levels;
    for (const Models::ModelBuilding& building : mBuildings) {
        levels.push_back(std::make_shared<TaskCounter>(
            std::to_string(building.Level), saved.FindParameterSetValue(CounterSetName, building.Level)));
    }
    tasks.Add(std::make_shared<TaskCounterSet>(CounterSetName, std::move(levels)));

    // A row whose counter does not exist would make a task that can never
    // move; it is left out, with the line that names it.
    std::erase_if(mModels, [&](const Row& row) { return !IsUsable(tasks, *row); });

    // One chain is one achievement, its rows being the successive steps. An achievement with no
    // saved record starts inactive and with a zero offset, not the counter's present value;
    // ActivateTasks switches it on later.
    for (const std::vector<Row>& chain : Grouped(RowsOfType(ModelTask::TaskTypeAchievement))) {
        const ServiceTasksState::Task* task = saved.FindTask(chain.front()->TaskSubtype);
        mTasksAchievements.push_back(
            task ? Make(tasks, chain, task->ClaimedSteps, task->IsActivated, task->ParseActivationOffset())
                 : Make(tasks, chain, 0, false, Utils::BigInteger()));
    }
    tasks.Add(mTasksAchievements);

    const std::vector<Row> questRows = RowsOfType(ModelTask::TaskTypeQuest);
    std::vector<Row> quests;
    const bool restore = QuestsAreToday(tasks.State());
    if (restore) {
        // The user level is not checked again for quests already drawn. A saved quest whose row
        // has left the catalogue simply drops out, so fewer than three may come back.
        std::copy_if(questRows.begin(), questRows.end(), std::back_inserter(quests),
                     [&](const Row& row) { return saved.FindTask(row->TaskSubtype) != nullptr; });
    }
    // This covers both a new day and a save from today of which no quest row remains. A missing
    // user level draws as level 0.
    if (quests.empty()) {
        quests = SelectNewQuests(3, questRows, mUserLevel ? mUserLevel->Value() : 0, *mRandom);
        tasks.SetQuestsTime(mNow());
    } else {
        // Restored quests keep the moment of their draw; stamping them with the present would lose
        // it. This branch is reached only when `restore` held, so the state exists.
        tasks.SetQuestsTime(tasks.State()->QuestsTime.empty()
                                ? tasks.State()->ParsedUpdateTime().ToLocalTime()
                                : tasks.State()->ParsedQuestsTime());
    }
    for (const Row& row : quests) {
        // Records from an earlier day are ignored, so a quest drawn again starts with no claimed
        // steps. After a redraw on the same day the lookup finds nothing, since any row with a
        // record would have been restored above.
        const ServiceTasksState::Task* task = restore ? saved.FindTask(row->TaskSubtype) : nullptr;
        mTasksQuests.push_back(
            task ? Make(tasks, {row}, task->ClaimedSteps, task->IsActivated, task->ParseActivationOffset())
                 : Make(tasks, {row}, 0, true, std::nullopt));
    }
    tasks.Add(mTasksQuests);

    const std::vector<std::vector<Row>> login = Grouped(RowsOfType(ModelTask::TaskTypeDailyReward));
    if (!login.empty()) {
        // The first group's record speaks for the whole run: every login task receives the same
        // claimed count.
        const Reward reward = ProcessRewards(tasks, saved, login.front());
        ServiceTasksExtensions::Day(tasks, reward.DayIndex);
        for (const std::vector<Row>& group : login) {
            mTasksDaily.push_back(Make(tasks, group, reward.ClaimStep, true, Utils::BigInteger()));
        }
        tasks.Add(mTasksDaily);
    } else {
        Utils::Log::Error("[ServiceTasks] The task catalogue has no login-reward days");
    }

    // Bound after the achievements are built, because the callback walks that list.
    if (mUserLevel) {
        Binding.Add(Utils::Bind(mUserLevel, [this](const int& level) { ActivateTasks(level); }));
    }
}

std::vector<std::shared_ptr<const ModelTask>>
BasicServiceTasksConfigurator::SelectNewQuests(int wanted, const std::vector<Row>& rows, int level,
                                               Utils::IRandom& random) {
    // Rows of infinite weight take their places before the weighted draw. With 3 wanted, one such
    // row and five others, the draw is asked for 2; with exactly three such rows it is asked for
    // 0.
    std::vector<Row> sure;
    std::vector<Row> others;
    for (const Row& row : rows) {
        if (row->AcceptLevel <= level) {
            (row->IsWeightInfinite() ? sure : others).push_back(row);
        }
    }
    using Platform::Utils::EnumerableExtensions;
    // Only a surplus of guaranteed rows needs a choice among them, and that choice ignores
    // weights.
    if (static_cast<int>(sure.size()) > wanted) {
        return EnumerableExtensions::GetRandom(sure, wanted, random);
    }
    const std::vector<Row> drawn = EnumerableExtensions::GetRandom(
        others, DrawableWeights(others), wanted - static_cast<int>(sure.size()), random);
    sure.insert(sure.end(), drawn.begin(), drawn.end());
    return sure;
}

// Uses the same lookup as Make, so a row is kept exactly when its counter can be found. The lookup
// also writes the log line for a rejected row.
bool BasicServiceTasksConfigurator::IsUsable(const ServiceTasks& tasks, const ModelTask& row) const {
    return GetParameter(tasks, row) != nullptr;
}

std::vector<std::shared_ptr<const ModelTask>> BasicServiceTasksConfigurator::RowsOfType(int type) const {
    std::vector<Row> rows;
    std::copy_if(mModels.begin(), mModels.end(), std::back_inserter(rows),
                 [type](const Row& row) { return row->TaskType == type; });
    return rows;
}

// Groups follow the first appearance of their subtype and rows keep their order inside, even when
// they are not adjacent: subtypes 5, 7, 5 give {5, 5} and {7}. No group is ever empty, which is
// what lets callers use front().
std::vector<std::vector<std::shared_ptr<const ModelTask>>>
BasicServiceTasksConfigurator::Grouped(const std::vector<Row>& rows) {
    std::vector<std::vector<Row>> groups;
    for (const Row& row : rows) {
        const auto group = std::find_if(groups.begin(), groups.end(), [&](const std::vector<Row>& g) {
            return g.front()->TaskSubtype == row->TaskSubtype;
        });
        if (group != groups.end()) {
            group->push_back(row);
        } else {
            groups.push_back({row});
        }
    }
    return groups;
}

bool BasicServiceTasksConfigurator::QuestsAreToday(const std::optional<ServiceTasksState>& state) const {
    if (!state) {
        return false;
    }
    // Local calendar dates, year included, on both sides. Saves from before
    // the draw's own moment was kept only have the UTC snapshot time.
    const Utils::DateTime drawn =
        state->QuestsTime.empty() ? state->ParsedUpdateTime().ToLocalTime() : state->ParsedQuestsTime();
    // Equality of dates means a draw at 23:50 is stale at 00:10, and a draw dated in the future,
    // after the clock is set back, is stale too. MinValue counts as no draw at all.
    return drawn != Utils::DateTime::MinValue() && drawn.Date() == mNow().Date();
}

BasicServiceTasksConfigurator::Reward
BasicServiceTasksConfigurator::ProcessRewards(ServiceTasks& tasks, const StateMap& saved,
                                              const std::vector<Row>& loginRows) const {
    // On zero-based day d the claimed count must be d (today's reward still open) or d + 1
    // (already taken); anything else restarts the run. Two days after the start, 2 claimed gives
    // {3, 2} and 3 claimed gives {3, 3}, while 1 claimed means a missed day and gives {1, 0}.
    const Utils::DateTime now = mNow();
    const std::optional<ServiceTasksState>& state = tasks.State();
    const Utils::DateTime start = state && !state->RewardTime.empty() ? state->ParsedRewardTime() : now;
    const ServiceTasksState::Task* task = saved.FindTask(loginRows.front()->TaskSubtype);
    const int claimed = task ? task->ClaimedSteps : 0;

    // The run is seven local calendar days from the start's midnight.
    std::optional<int> day;
    // A clock set back before the start date leaves `day` empty, which restarts the run just as
    // the eighth day does.
    if (now >= start.Date()) {
        // Midnights are compared, not moments, so a start at 23:50 is already one day old at
        // 00:10.
        const std::int64_t days = (now.Date() - start.Date()).Ticks() / Utils::TimeSpan::TicksPerDay;
        if (days < 7) {
            day = static_cast<int>(days);
        }
    }
    const bool wasClaimed = day && claimed == *day + 1;
    const bool reset = !day || (claimed != *day && !wasClaimed);
    // A new run starts now. The start is kept from here on, so a first
    // session that crosses midnight before it saves does not lose its day.
    tasks.SetRewardTime(reset ? now : start);
    if (reset) {
        day = 0;
    }
    // DayIndex counts from 1 and ClaimStep is the number of rewards taken. After a reset
    // `wasClaimed` is necessarily false, so the result is {1, 0}.
    return {*day + 1, wasClaimed ? *day + 1 : *day};
}

// Only the current step's level matters, so a later step with a higher level does not hold the
// task back. Quests and login tasks are left out, as their active state is set when they are made.
void BasicServiceTasksConfigurator::ActivateTasks(int level) {
    for (const std::shared_ptr<ServiceTask>& task : mTasksAchievements) {
        const TaskStep* step = task->CurrentStep.Value();
        if (step && step->Model && step->Model->AcceptLevel <= level) {
            task->Activate();
        }
    }
}

std::shared_ptr<ServiceTask>
BasicServiceTasksConfigurator::Make(ServiceTasks& tasks, const std::vector<Row>& rows, int claimed,
                                    bool activated, const std::optional<Utils::BigInteger>& offset) const {
    // The first row picks the counter for the whole chain, so `rows` must not be empty and its
    // rows are expected to share one counter.
    std::shared_ptr<TaskCounter> counter = GetParameter(tasks, *rows.front());
    std::vector<TaskStep> steps;
    for (const Row& row : rows) {
        steps.push_back({row, row->CompleteConditionValue(), GetReward(*row)});
    }
    // A new quest counts from the moment it is drawn.
    const Utils::BigInteger start = offset ? *offset : (counter ? counter->Value() : Utils::BigInteger());
    return std::make_shared<ServiceTask>(rows.front()->TaskSubtype, std::move(counter), claimed, activated,
                                         start, std::move(steps), tasks.Hooks());
}

std::shared_ptr<TaskCounter> BasicServiceTasksConfigurator::GetParameter(const ServiceTasks& tasks,
                                                                         const ModelTask& row) const {
    // A single counter takes precedence over a set of the same name. For a set, the row's
    // condition index chooses the member.
    if (std::shared_ptr<TaskCounter> counter = tasks.FindParameter(row.Param)) {
        return counter;
    }
    if (const std::shared_ptr<TaskCounterSet> set = tasks.FindParameterSet(row.Param)) {
        if (std::shared_ptr<TaskCounter> counter = set->FindParameter(row.CompleteConditionIndex())) {
            return counter;
        }
        Utils::Log::Error("[ServiceTasks] Parameter not found: '" + row.Param + ":" +
                          std::to_string(row.CompleteConditionIndex()) + "'!");
        return nullptr;
    }
    Utils::Log::Error("[ServiceTasks] Parameter not found: '" + row.Param + "'!");
    return nullptr;
}

std::shared_ptr<TaskStep::IReward> BasicServiceTasksConfigurator::GetReward(const ModelTask& row) const {
    switch (row.RewardType()) {
    case ModelTask::RewardTypeBucks:
        return std::make_shared<TaskParameterReward>(mBucks, row.RewardValue());
    case ModelTask::RewardTypeCoins:
        return std::make_shared<TaskParameterReward>(mCoins, row.RewardValue());
    default:
        // Any other reward type yields a step without a reward object, so code that pays out a
        // step must expect null.
        return nullptr;
    }
}

} // namespace Game::Services
