#pragma once

#include "core/Container.h"
#include "core/storage/ServiceStorage.h"
#include "services/ServiceNotification.h"

#include <memory>

namespace Game::Services {

// The reminder plan's record of the save, "ScheduledNotificationsState": the
// scheduled notifications with their ids, so a later run can cancel them.
class ScheduledNotificationsState {
public:
    using Item = ServiceStorage::Storagable<ServiceNotification::State>;

    // Loading hands the record to ServiceNotification::SetState, saving takes
    // GetState; the plan is resolved from `container` each time.
    static std::unique_ptr<Item> Prepare(Container& container);
};

} // namespace Game::Services
