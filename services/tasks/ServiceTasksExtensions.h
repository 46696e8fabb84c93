#pragma once

#include "services/tasks/ServiceTasks.h"

#include <memory>
#include <vector>

namespace Game::Services {

// The game's counters by name, as gameplay advances them.
class ServiceTasksExtensions {
public:
    ServiceTasksExtensions() = delete;

    static void Merge(ServiceTasks& tasks) { tasks.IncrementParameter("merge"); }
    static void Box(ServiceTasks& tasks) { tasks.IncrementParameter("box"); }
    static void Buy(ServiceTasks& tasks) { tasks.IncrementParameter("buy"); }
    // A building of this 0-based global level was obtained.
    static void Get(ServiceTasks& tasks, int level) { tasks.IncrementParameter("get", level); }
    static void Video(ServiceTasks& tasks) { tasks.IncrementParameter("video"); }
    static void Mul(ServiceTasks& tasks) { tasks.IncrementParameter("mul"); }
    // The login day is set, not counted.
    static void Day(ServiceTasks& tasks, int day) { tasks.SetParameter("day", Utils::BigInteger(day)); }

    // The first task, by Id, whose current step is a login day; none without one.
    static std::shared_ptr<ServiceTask> FindDailyTask(const ServiceTasks& tasks);
    // Completed tasks first, then by progress, highest first; equal tasks
    // keep their order.
    static std::vector<std::shared_ptr<ServiceTask>>&
    SortByProgress(std::vector<std::shared_ptr<ServiceTask>>& list);
};

} // namespace Game::Services
