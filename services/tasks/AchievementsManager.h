#pragma once

#include "framework/Parameter.h"
#include "services/tasks/ServiceTask.h"

#include <map>
#include <memory>

namespace Game::Services {

// The badge: whether any task has a step waiting to be claimed.
enum class AchievementsStates { Unknown = 0, Available = 1, Unavailable = 2 };

// Counts the tasks whose current step is achieved and keeps the badge.
class AchievementsManager {
public:
    AchievementsManager() = default;
    ~AchievementsManager();
    AchievementsManager(const AchievementsManager&) = delete;
    AchievementsManager& operator=(const AchievementsManager&) = delete;

    // Starts watching a task, in place of an earlier task of its Id.
    void Watch(const std::shared_ptr<ServiceTask>& task);

    int AchievedTasksCount() const { return mAchievedTasksCount; }
    // Refreshes the badge.
    void SetAchievedTasksCount(int count);

    // Unknown until the count first changes.
    Utils::Parameter<AchievementsStates> HasAchievements;

private:
    struct TaskInfo {
        std::shared_ptr<ServiceTask> Task;
        ServiceTask::StepStates PreviousState = ServiceTask::StepStates::Unknown;
        Utils::SubscriptionId Subscription = 0;
    };

    void OnStateChanged(TaskInfo& info, ServiceTask::StepStates state);
    void Forget(TaskInfo& info);

    int mAchievedTasksCount = 0;
    std::map<int, TaskInfo> mPreviousTaskState;
};

} // namespace Game::Services
