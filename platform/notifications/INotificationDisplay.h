#pragma once

#include "platform/notifications/NotificationSchedule.h"

namespace Platform::LocalNotification {

// Puts a notification that has fallen due on the desktop. Called from the
// notification package's own thread only.
class INotificationDisplay {
public:
    virtual ~INotificationDisplay() = default;

    // False when the desktop has no notification service to show it.
    virtual bool Show(const ScheduledNotification& notification) = 0;
};

} // namespace Platform::LocalNotification
