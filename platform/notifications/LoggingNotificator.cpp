/*
 * Stands in for real delivery by recording and logging what is sent and cancelled.
 */
#include "platform/notifications/LoggingNotificator.h"

#include "framework/Log.h"

#include <limits>

namespace Platform::LocalNotification {

LoggingNotificator::LoggingNotificator(std::int32_t firstId) : mNextId(firstId < 1 ? 1 : firstId) {}

void LoggingNotificator::Send(Notification& notification) {
    notification.Id = mNextId;
    // The limit is tested before adding, since signed overflow is undefined: after 2147483647
    // comes 1.
    mNextId = mNextId == std::numeric_limits<std::int32_t>::max() ? 1 : mNextId + 1;
    // Copied after the Id is set, so the record kept carries it.
    mScheduled.push_back(notification);
    Game::Utils::Log::Info("[LocalNotification] Scheduled " + std::string(EnumName(notification.Alias)) +
                           " as " + std::to_string(notification.Id) + " in " +
                           std::to_string(notification.DelaySec) + " s: " + notification.ToString());
}

void LoggingNotificator::Cancel(const Notification& notification) {
    if (notification.Id == 0) {
        return;
    }
    // The id is not looked up in mScheduled, which keeps its entry; cancelling twice records the
    // id twice.
    mCancelled.push_back(notification.Id);
    Game::Utils::Log::Info("[LocalNotification] Cancelled " + std::to_string(notification.Id));
}

} // namespace Platform::LocalNotification
