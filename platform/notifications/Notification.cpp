/*
 * Renders a reminder's title, message and delay as text, without alias or id.
 */
#include "platform/notifications/Notification.h"

namespace Platform::LocalNotification {

std::string Notification::ToString() const {
    return "Title: " + Title + ", Message: " + Message + ", DelaySec: " + std::to_string(DelaySec);
}

} // namespace Platform::LocalNotification
