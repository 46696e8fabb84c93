/*
 * Passes each counter event straight to the matching ServiceTasksExtensions function on the one
 * shared ServiceTasks; every method dereferences that pointer, so the constructor must be given a
 * non-null one.
 */
#include "scene/TaskCountersAdapter.h"

#include "services/tasks/ServiceTasksExtensions.h"

namespace Game::Scenes {

using Services::ServiceTasksExtensions;

void TaskCountersAdapter::Merge() {
    ServiceTasksExtensions::Merge(*mTasks);
}

void TaskCountersAdapter::Get(int level) {
    ServiceTasksExtensions::Get(*mTasks, level);
}

void TaskCountersAdapter::Box() {
    ServiceTasksExtensions::Box(*mTasks);
}

void TaskCountersAdapter::Buy() {
    ServiceTasksExtensions::Buy(*mTasks);
}

void TaskCountersAdapter::Video() {
    ServiceTasksExtensions::Video(*mTasks);
}

void TaskCountersAdapter::Mul() {
    ServiceTasksExtensions::Mul(*mTasks);
}

} // namespace Game::Scenes
