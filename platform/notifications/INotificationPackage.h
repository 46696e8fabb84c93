#pragma once

#include "platform/notifications/NotificationParams.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Platform::LocalNotification {

// The desktop's local-notification package: schedules, cancels and tells
// which notification opened the game. Main thread only.
class INotificationPackage {
public:
    virtual ~INotificationPackage() = default;

    // Schedules `params` DelaySec seconds ahead; returns its id, never 0.
    virtual std::int32_t Schedule(const NotificationParams& params) = 0;
    // Nothing happens for an unknown id or one already shown.
    virtual void Cancel(std::int32_t id) = 0;
    // The callback data of the notification that opened the game, once:
    // later calls return nothing, so one opening is reported once.
    virtual std::optional<std::string> TakeLaunchCallbackData() = 0;
};

} // namespace Platform::LocalNotification
