#pragma once

#include "platform/notifications/Notification.h"

#include <optional>
#include <string>

namespace Platform::LocalNotification {

// The device's local notifications, as the game's reminder plan uses them.
// Each notification carries its alias name as callback data, so the game
// learns which one opened it.
class INotificator {
public:
    virtual ~INotificator() = default;

    // Schedules `notification` DelaySec seconds ahead with its title and
    // message, and stores the id it was given in its Id (never 0, which
    // stands for "not sent").
    virtual void Send(Notification& notification) = 0;
    // Cancels the scheduled notification with the record's Id; nothing
    // happens if it was never sent or has been shown.
    virtual void Cancel(const Notification& notification) = 0;
    // The alias name of the notification that opened the game, or nothing
    // when it was not opened from one.
    virtual std::optional<std::string> GetNotificationCallback() = 0;
};

} // namespace Platform::LocalNotification
