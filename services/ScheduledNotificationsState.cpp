/*
 * Ties the reminder plan to its key in the save, with SetState receiving the loaded record and
 * GetState supplying the one to write.
 */
#include "services/ScheduledNotificationsState.h"

#include "core/storage/StoredKeys.h"
#include "services/ServiceStateItem.h"

namespace Game::Services {

std::unique_ptr<ScheduledNotificationsState::Item>
ScheduledNotificationsState::Prepare(Container& container) {
    return ServiceStateItem::Prepare(container, StoredKeys::ScheduledNotificationsStateKey,
                                     &ServiceNotification::SetState, &ServiceNotification::GetState);
}

} // namespace Game::Services
