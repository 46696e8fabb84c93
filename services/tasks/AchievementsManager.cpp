#include "services/tasks/AchievementsManager.h"

namespace Game::Services {

using StepStates = ServiceTask::StepStates;

AchievementsManager::~AchievementsManager() {
    for (auto& [id, info] : mPreviousTaskState) {
        info.Task->State.Unsubscribe(info.Subscription);
    }
}

void AchievementsManager::Watch(const std::shared_ptr<ServiceTask>& task) {
    if (!task) {
        return;
    }
    const auto earlier = mPreviousTaskState.find(task->Id());
    if (earlier != mPreviousTaskState.end()) {
        Forget(earlier->second);
        mPreviousTaskState.erase(earlier);
    }
    TaskInfo& info = mPreviousTaskState[task->Id()];
    info.Task = task;
    info.PreviousState = task->State.Value();
    if (info.PreviousState == StepStates::Achieved) {
        SetAchievedTasksCount(mAchievedTasksCount + 1);
    }
    // The entry stays put in the map until the task is replaced, so the
    // reference outlives the subscription.
    info.Subscription =
        task->State.Subscribe([this, &info](const StepStates& state) { OnStateChanged(info, state); });
}

void AchievementsManager::SetAchievedTasksCount(int count) {
    mAchievedTasksCount = count;
    const AchievementsStates state =
        count > 0 ? AchievementsStates::Available : AchievementsStates::Unavailable;
    HasAchievements.SetValue(state);
}

void AchievementsManager::OnStateChanged(TaskInfo& info, StepStates state) {
    if (state == info.PreviousState) {
        return;
    }
    // Leaving Achieved in any way gives the count back, a claim or not: an
    // activation that re-counts a full step would otherwise leave the badge
    // lit for the rest of the run.
    if (info.PreviousState == StepStates::Achieved) {
        SetAchievedTasksCount(mAchievedTasksCount - 1);
    } else if (state == StepStates::Achieved) {
        SetAchievedTasksCount(mAchievedTasksCount + 1);
    }
    info.PreviousState = state;
}

void AchievementsManager::Forget(TaskInfo& info) {
    info.Task->State.Unsubscribe(info.Subscription);
    if (info.PreviousState == StepStates::Achieved) {
        SetAchievedTasksCount(mAchievedTasksCount - 1);
    }
}

} // namespace Game::Services
