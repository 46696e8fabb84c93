#pragma once

#include "platform/notifications/INotificator.h"

#include <memory>

namespace Platform::LocalNotification {

// The game's one way to the device's notifications: forwards every call to
// the notifier it was given (the desktop's, or a recording one in tests).
class PushSender final : public INotificator {
public:
    explicit PushSender(std::unique_ptr<INotificator> notificator);

    void Send(Notification& notification) override { mNotificator->Send(notification); }
    void Cancel(const Notification& notification) override { mNotificator->Cancel(notification); }
    std::optional<std::string> GetNotificationCallback() override { return mNotificator->GetNotificationCallback(); }

private:
    std::unique_ptr<INotificator> mNotificator;
};

} // namespace Platform::LocalNotification
