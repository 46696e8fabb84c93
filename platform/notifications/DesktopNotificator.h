#pragma once

#include "platform/notifications/INotificationPackage.h"
#include "platform/notifications/INotificator.h"

#include <memory>

namespace Platform::LocalNotification {

// Turns a reminder into a scheduled desktop notification: the title and
// message, the message again as ticker, sound, vibration and light on, the
// clock icon with no colour of its own, inexact timing, no large icon, the
// alias name as callback data and the default importance. The id the package
// returns is kept in the record, so the reminder can be cancelled after a
// restart too.
class DesktopNotificator final : public INotificator {
public:
    explicit DesktopNotificator(std::shared_ptr<INotificationPackage> package);

    static NotificationParams ParamsOf(const Notification& notification);

    void Send(Notification& notification) override;
    // A record with Id 0 was never sent, and nothing is cancelled: an id 0
    // passed on could only ever name someone else's notification.
    void Cancel(const Notification& notification) override;
    std::optional<std::string> GetNotificationCallback() override;

private:
    std::shared_ptr<INotificationPackage> mPackage;
};

} // namespace Platform::LocalNotification
