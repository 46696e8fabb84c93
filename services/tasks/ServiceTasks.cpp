/*
 * Holds the counters, counter sets and tasks in lists of shared pointers, finds them by name or
 * Id, and turns them into the record to be saved. The configurator fills the lists through the Add
 * overloads during Initialize. Gameplay calls then change a counter, and the tasks following it
 * react through their own subscriptions. GetState reads everything back and keeps the result in
 * mState, which later snapshots use for times not set in this session.
 */
#include "services/tasks/ServiceTasks.h"

#include <algorithm>
#include <utility>

namespace Game::Services {

namespace {

// Replaces the entry with the same key in its place, or appends.
template <class T, class Key>
void Put(std::vector<std::shared_ptr<T>>& entries, std::shared_ptr<T> entry, Key key) {
    // A linear search by key. Replacing in place keeps the entry's position, and with it the order
    // in which GetState writes the lists.
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const std::shared_ptr<T>& other) { return key(*other) == key(*entry); });
    if (it != entries.end()) {
        *it = std::move(entry);
    } else {
        entries.push_back(std::move(entry));
    }
}

template <class T>
std::shared_ptr<T> FindNamed(const std::vector<std::shared_ptr<T>>& entries, std::string_view name) {
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const std::shared_ptr<T>& entry) { return entry->Name() == name; });
    return it != entries.end() ? *it : nullptr;
}

} // namespace

// mHooks is never null after this, so Hooks() can be handed to tasks as it is. The lists stay
// empty until Initialize.
ServiceTasks::ServiceTasks(std::shared_ptr<IServiceTaskConfigurator> configurator,
                           std::shared_ptr<IServiceTaskHooks> hooks, Now now)
    : mConfigurator(std::move(configurator)),
      mHooks(hooks ? std::move(hooks) : std::make_shared<ServiceTaskHooksDefault>()), mNow(std::move(now)) {}

void ServiceTasks::Initialize() {
    // The saved record has to be set before this call, because the configurator fills the engine
    // from it.
    if (mConfigurator) {
        mConfigurator->Configurate(*this);
    }
}

void ServiceTasks::Add(std::shared_ptr<TaskCounter> counter) {
    if (counter) {
        Put(mParameters, std::move(counter), [](const TaskCounter& c) { return c.Name(); });
    }
}

void ServiceTasks::Add(std::shared_ptr<TaskCounterSet> set) {
    if (set) {
        Put(mParametersSet, std::move(set), [](const TaskCounterSet& s) { return s.Name(); });
    }
}

void ServiceTasks::Add(const std::shared_ptr<ServiceTask>& task) {
    // Turned away here because Put reads the Id through the pointer.
    if (!task) {
        return;
    }
    Put(mTasks, task, [](const ServiceTask& t) { return t.Id(); });
    mAchievementsManager.Watch(task);
}

void ServiceTasks::Add(const std::vector<std::shared_ptr<ServiceTask>>& tasks) {
    // Each entry takes the single-task path, so null entries are skipped and a later duplicate Id
    // replaces the earlier task.
    for (const std::shared_ptr<ServiceTask>& task : tasks) {
        Add(task);
    }
}

std::shared_ptr<TaskCounter> ServiceTasks::FindParameter(std::string_view name) const {
    return FindNamed(mParameters, name);
}

std::shared_ptr<TaskCounterSet> ServiceTasks::FindParameterSet(std::string_view name) const {
    return FindNamed(mParametersSet, name);
}

void ServiceTasks::SetParameter(std::string_view name, const Utils::BigInteger& value) {
    if (const std::shared_ptr<TaskCounter> counter = FindParameter(name)) {
        counter->SetValue(value);
    }
}

void ServiceTasks::IncrementParameter(std::string_view name) {
    if (const std::shared_ptr<TaskCounter> counter = FindParameter(name)) {
        counter->Increment();
    }
}

void ServiceTasks::IncrementParameter(std::string_view name, int index) {
    // Looks only among the sets, while the overload without an index looks only among the single
    // counters. The same name may therefore exist in both without a clash.
    if (const std::shared_ptr<TaskCounterSet> set = FindParameterSet(name)) {
        set->Increment(index);
    }
}

ServiceTasksState ServiceTasks::GetState() const {
    ServiceTasksState state;
    for (const std::shared_ptr<TaskCounter>& counter : mParameters) {
        // Values are saved as text, so a number of any size survives without being cut to a
        // built-in integer.
        state.Parameters.push_back({counter->Name(), counter->Value().ToString()});
    }
    for (const std::shared_ptr<TaskCounterSet>& set : mParametersSet) {
        ServiceTasksState::ParameterSet saved{set->Name(), {}};
        for (const std::shared_ptr<TaskCounter>& counter : set->Parameters()) {
            saved.Parameters.push_back({counter->Name(), counter->Value().ToString()});
        }
        state.ParameterSets.push_back(std::move(saved));
    }
    for (const std::shared_ptr<ServiceTask>& task : mTasks) {
        state.Tasks.push_back(
            {task->Id(), task->ClaimedSteps(), task->IsActivated(), task->ActivationOffset().ToString()});
    }
    // Converted to universal time, unlike the reward and quest times, which are formatted as they
    // were given.
    state.UpdateTime = ServiceTasksState::FormatDateTime(mNow().ToUniversalTime());
    // This and the quest time below may fall back on the previous record, so both must be read
    // before mState is overwritten.
    state.RewardTime = GetRewardTime();
    if (mQuestsTime) {
        state.QuestsTime = ServiceTasksState::FormatDateTime(*mQuestsTime);
    } else if (mState) {
        // Without a new draw this session, the saved text is carried over unchanged.
        state.QuestsTime = mState->QuestsTime;
    }
    mState = state;
    return state;
}

std::string ServiceTasks::GetRewardTime() const {
    if (mRewardTime) {
        return ServiceTasksState::FormatDateTime(*mRewardTime);
    }
    // A saved time that parses to MinValue is passed over, so the run then starts from the
    // present.
    if (mState && mState->ParsedRewardTime() != Utils::DateTime::MinValue()) {
        return mState->RewardTime;
    }
    // Nothing is stored here: called alone, this gives a new time on each call until GetState has
    // put one into mState.
    return ServiceTasksState::FormatDateTime(mNow());
}

std::vector<std::shared_ptr<ServiceTask>> ServiceTasks::Tasks() const {
    // Sorts a copy. Tasks added as 7 then 3 come back as 3, 7, while mTasks and the saved record
    // keep 7, 3.
    std::vector<std::shared_ptr<ServiceTask>> tasks = mTasks;
    std::stable_sort(tasks.begin(), tasks.end(),
                     [](const std::shared_ptr<ServiceTask>& a, const std::shared_ptr<ServiceTask>& b) {
                         return a->Id() < b->Id();
                     });
    return tasks;
}

} // namespace Game::Services
