/*
 * Translates the game's reminder records into package requests. Send writes the package's id into
 * the record, and Cancel later depends on that same id.
 */
#include "platform/notifications/DesktopNotificator.h"

#include <utility>

namespace Platform::LocalNotification {

DesktopNotificator::DesktopNotificator(std::shared_ptr<INotificationPackage> package)
    : mPackage(std::move(package)) {}

// The alias goes out as its EnumName text. Fields not set here, such as the icon and sound, keep
// the defaults of NotificationParams.
NotificationParams DesktopNotificator::ParamsOf(const Notification& notification) {
    NotificationParams params;
    params.DelaySec = notification.DelaySec;
    params.Title = notification.Title;
    params.Message = notification.Message;
    params.Ticker = notification.Message;
    params.CallbackData = std::string(EnumName(notification.Alias));
    return params;
}

void DesktopNotificator::Send(Notification& notification) {
    notification.Id = mPackage->Schedule(ParamsOf(notification));
}

void DesktopNotificator::Cancel(const Notification& notification) {
    if (notification.Id != 0) {
        mPackage->Cancel(notification.Id);
    }
}

std::optional<std::string> DesktopNotificator::GetNotificationCallback() {
    return mPackage->TakeLaunchCallbackData();
}

} // namespace Platform::LocalNotification
