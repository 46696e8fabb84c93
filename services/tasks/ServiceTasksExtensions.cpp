/*
 * Finds the daily-reward task and sorts task lists, both by reading the values each task
 * publishes.
 */
#include "services/tasks/ServiceTasksExtensions.h"

#include "core/models/ModelTask.h"

#include <algorithm>

namespace Game::Services {

std::shared_ptr<ServiceTask> ServiceTasksExtensions::FindDailyTask(const ServiceTasks& tasks) {
    for (const std::shared_ptr<ServiceTask>& task : tasks.Tasks()) {
        // A fully claimed task still matches, because its last step stays current. Among several
        // matches the lowest Id wins, as Tasks() is sorted.
        const TaskStep* step = task->CurrentStep.Value();
        if (step && step->Model && step->Model->TaskType == ModelTask::TaskTypeDailyReward) {
            return task;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<ServiceTask>>&
ServiceTasksExtensions::SortByProgress(std::vector<std::shared_ptr<ServiceTask>>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const std::shared_ptr<ServiceTask>& a, const std::shared_ptr<ServiceTask>& b) {
                         // Completed tasks lead whatever their progress; the others follow from
                         // fullest to emptiest, and ties keep their order.
                         if (a->IsCompleted.Value() != b->IsCompleted.Value()) {
                             return a->IsCompleted.Value();
                         }
                         return a->Progress.Value() > b->Progress.Value();
                     });
    return list;
}

} // namespace Game::Services
