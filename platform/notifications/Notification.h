#pragma once

#include "platform/notifications/NotificationAlias.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Platform::LocalNotification {

// One local notification: the rows of the built-in reminder table and the
// saved schedule are of this kind (the schedule keeps all five fields by name).
class Notification {
public:
    Notification() = default;
    Notification(NotificationAlias alias, std::string title, std::string message, std::int32_t delaySec)
        : Alias(alias), Title(std::move(title)), Message(std::move(message)), DelaySec(delaySec) {}

    // "Title: {0}, Message: {1}, DelaySec: {2}".
    std::string ToString() const;

    bool operator==(const Notification&) const = default;

    NotificationAlias Alias = NotificationAlias::None;
    std::string Title;
    std::string Message;
    // Seconds from scheduling to display.
    std::int32_t DelaySec = 0;
    // 0 until sent; then the id the notifier gave it, which cancelling needs.
    std::int32_t Id = 0;
};

} // namespace Platform::LocalNotification
