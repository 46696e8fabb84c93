#pragma once

#include "framework/BigInteger.h"
#include "framework/DateTime.h"
#include "services/tasks/AchievementsManager.h"
#include "services/tasks/IServiceTaskConfigurator.h"
#include "services/tasks/IServiceTaskHooks.h"
#include "services/tasks/ServiceTask.h"
#include "services/tasks/ServiceTasksState.h"
#include "services/tasks/TaskCounter.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Services {

// The task engine: named counters, counter sets addressed by position, and
// the tasks that follow them. It knows no catalogue; its configurator fills
// it at start-up from the catalogue and the saved record. Gameplay advances
// the counters through ServiceTasksExtensions. Main thread only.
class ServiceTasks {
public:
    using Now = std::function<Utils::DateTime()>;

    // Hooks none: a do-nothing set. `now` gives the local time.
    ServiceTasks(std::shared_ptr<IServiceTaskConfigurator> configurator,
                 std::shared_ptr<IServiceTaskHooks> hooks, Now now);

    // The record the save store loaded; none on a new game.
    const std::optional<ServiceTasksState>& State() const { return mState; }
    void SetState(const ServiceTasksState& state) { mState = state; }

    // Start-up: lets the configurator fill the engine.
    void Initialize();

    // Each replaces a namesake (a task: one of its Id) in its place.
    void Add(std::shared_ptr<TaskCounter> counter);
    void Add(std::shared_ptr<TaskCounterSet> set);
    void Add(const std::shared_ptr<ServiceTask>& task);
    void Add(const std::vector<std::shared_ptr<ServiceTask>>& tasks);

    std::shared_ptr<TaskCounter> FindParameter(std::string_view name) const;
    std::shared_ptr<TaskCounterSet> FindParameterSet(std::string_view name) const;
    // Unregistered names and indices outside a set do nothing.
    void SetParameter(std::string_view name, const Utils::BigInteger& value);
    void IncrementParameter(std::string_view name);
    void IncrementParameter(std::string_view name, int index);

    // The snapshot the save writes; it also becomes State.
    ServiceTasksState GetState() const;
    // The login run's start as GetState writes it.
    std::string GetRewardTime() const;
    // The configurator's moments: when the login run started and when the
    // day's quests were drawn. Kept from start-up on, so the first save of a
    // new game already holds them.
    void SetRewardTime(const Utils::DateTime& time) { mRewardTime = time; }
    void SetQuestsTime(const Utils::DateTime& time) { mQuestsTime = time; }

    // By ascending Id.
    std::vector<std::shared_ptr<ServiceTask>> Tasks() const;
    Utils::Parameter<AchievementsStates>& HasAchievements() { return mAchievementsManager.HasAchievements; }
    const std::shared_ptr<IServiceTaskHooks>& Hooks() const { return mHooks; }

private:
    std::shared_ptr<IServiceTaskConfigurator> mConfigurator;
    // GetState keeps its snapshot here, as the record the next save starts from.
    mutable std::optional<ServiceTasksState> mState;
    std::vector<std::shared_ptr<TaskCounter>> mParameters;
    std::vector<std::shared_ptr<TaskCounterSet>> mParametersSet;
    std::vector<std::shared_ptr<ServiceTask>> mTasks;
    AchievementsManager mAchievementsManager;
    std::shared_ptr<IServiceTaskHooks> mHooks;
    Now mNow;
    std::optional<Utils::DateTime> mRewardTime;
    std::optional<Utils::DateTime> mQuestsTime;
};

} // namespace Game::Services
