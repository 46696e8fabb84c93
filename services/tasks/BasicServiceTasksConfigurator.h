#pragma once

#include "core/models/ModelBuilding.h"
#include "core/models/ModelTask.h"
#include "framework/BigInteger.h"
#include "framework/BindingContainer.h"
#include "framework/DateTime.h"
#include "framework/IRandom.h"
#include "framework/Parameter.h"
#include "services/tasks/IServiceTaskConfigurator.h"
#include "services/tasks/ServiceTask.h"
#include "services/tasks/ServiceTasksState.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game::Services {

class ServiceTasks;

// Turns the task catalogue and the saved record into the engine's content at
// start-up: the counters with their saved values, the achievement chains
// (activated as the user level reaches them), the day's three quests (kept
// from the save on the day they were drawn, else drawn anew) and the day of
// the seven-day login run.
class BasicServiceTasksConfigurator final : public IServiceTaskConfigurator {
public:
    using Now = std::function<Utils::DateTime()>;
    using Balance = std::shared_ptr<Utils::Parameter<Utils::BigInteger>>;

    // The login day and how many of the run's days are claimed.
    struct Reward {
        bool operator==(const Reward&) const = default;
        int DayIndex = 1;
        int ClaimStep = 0;
    };

    // `models` is the normalised catalogue; `now` the local time.
    BasicServiceTasksConfigurator(Balance coins, Balance bucks,
                                  std::shared_ptr<Utils::Parameter<int>> userLevel,
                                  std::vector<Models::ModelBuilding> buildings, std::vector<ModelTask> models,
                                  Now now, std::shared_ptr<Utils::IRandom> random);
    ~BasicServiceTasksConfigurator() override;
    BasicServiceTasksConfigurator(const BasicServiceTasksConfigurator&) = delete;
    BasicServiceTasksConfigurator& operator=(const BasicServiceTasksConfigurator&) = delete;

    void Configurate(ServiceTasks& tasks) override;

    const std::vector<std::shared_ptr<ServiceTask>>& Quests() const { return mTasksQuests; }
    const std::vector<std::shared_ptr<ServiceTask>>& Achievements() const { return mTasksAchievements; }
    const std::vector<std::shared_ptr<ServiceTask>>& Daily() const { return mTasksDaily; }

    // Up to `wanted` quests for a player of `level`: the always-drawn ones
    // first, the rest by weight; a uniform pick when too many are always drawn.
    static std::vector<std::shared_ptr<const ModelTask>>
    SelectNewQuests(int wanted, const std::vector<std::shared_ptr<const ModelTask>>& rows, int level,
                    Utils::IRandom& random);

private:
    using Row = std::shared_ptr<const ModelTask>;
    struct StateMap;

    bool IsUsable(const ServiceTasks& tasks, const ModelTask& row) const;
    std::vector<Row> RowsOfType(int type) const;
    // Rows grouped by TaskSubtype, groups in order of first appearance.
    static std::vector<std::vector<Row>> Grouped(const std::vector<Row>& rows);
    bool QuestsAreToday(const std::optional<ServiceTasksState>& state) const;
    Reward ProcessRewards(ServiceTasks& tasks, const StateMap& saved,
                          const std::vector<Row>& loginRows) const;
    void ActivateTasks(int level);

    std::shared_ptr<ServiceTask> Make(ServiceTasks& tasks, const std::vector<Row>& rows, int claimed,
                                      bool activated, const std::optional<Utils::BigInteger>& offset) const;
    std::shared_ptr<TaskCounter> GetParameter(const ServiceTasks& tasks, const ModelTask& row) const;
    std::shared_ptr<TaskStep::IReward> GetReward(const ModelTask& row) const;

    Balance mCoins;
    Balance mBucks;
    std::shared_ptr<Utils::Parameter<int>> mUserLevel;
    std::vector<Models::ModelBuilding> mBuildings;
    std::vector<Row> mModels;
    Now mNow;
    std::shared_ptr<Utils::IRandom> mRandom;
    std::vector<std::shared_ptr<ServiceTask>> mTasksQuests;
    std::vector<std::shared_ptr<ServiceTask>> mTasksAchievements;
    std::vector<std::shared_ptr<ServiceTask>> mTasksDaily;
    Utils::BindingContainer Binding;
};

} // namespace Game::Services
