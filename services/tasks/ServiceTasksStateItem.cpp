/*
 * Ties the task engine's state to its row of the save, handing the stored key and the ServiceTasks
 * setter and getter to ServiceStateItem::Prepare.
 */
#include "services/tasks/ServiceTasksStateItem.h"

#include "core/storage/StoredKeys.h"
#include "services/ServiceStateItem.h"
#include "services/tasks/ServiceTasks.h"

namespace Game::Services {

std::unique_ptr<ServiceTasksStateItem::Item> ServiceTasksStateItem::Prepare(Container& container) {
    return ServiceStateItem::Prepare(container, StoredKeys::ServiceTasksStateKey, &ServiceTasks::SetState,
                                     &ServiceTasks::GetState);
}

} // namespace Game::Services
