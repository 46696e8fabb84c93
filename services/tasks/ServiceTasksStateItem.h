#pragma once

#include "core/Container.h"
#include "core/storage/ServiceStorage.h"
#include "services/tasks/ServiceTasksState.h"

#include <memory>

namespace Game::Services {

// The task engine's row of the save, "ServiceTasksState".
class ServiceTasksStateItem {
public:
    using Item = ServiceStorage::Storagable<ServiceTasksState>;

    // Loading hands the record to ServiceTasks::SetState, saving takes
    // GetState; the engine is resolved from `container` each time.
    static std::unique_ptr<Item> Prepare(Container& container);
};

} // namespace Game::Services
