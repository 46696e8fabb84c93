#pragma once

#include "platform/notifications/INotificator.h"
#include "platform/notifications/Notification.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform::LocalNotification {

// The desktop's notifications until they are delivered for real: every
// scheduling and cancelling is kept in memory and logged ("[LocalNotification]
// Scheduled Offline as 3 in 14400 s", "[LocalNotification] Cancelled 3"), so a
// run shows what the player would have been reminded of.
//
// Ids count up from the first one and skip 0 (and negatives) when they wrap:
// 0 means "never sent", and an id 0 handed out would let the plan cancel a
// notification it never scheduled.
class LoggingNotificator final : public INotificator {
public:
    // A first id below 1 starts at 1.
    explicit LoggingNotificator(std::int32_t firstId = 1);

    void Send(Notification& notification) override;
    // A record with Id 0 was never sent: nothing is cancelled.
    void Cancel(const Notification& notification) override;
    std::optional<std::string> GetNotificationCallback() override { return mOpenedFrom; }

    // The game was opened from the notification with this alias name.
    void SetOpenedFrom(std::optional<std::string> aliasName) { mOpenedFrom = std::move(aliasName); }

    // Everything sent, with the ids given, in order.
    const std::vector<Notification>& Scheduled() const { return mScheduled; }
    // The ids cancelled, in order.
    const std::vector<std::int32_t>& Cancelled() const { return mCancelled; }

private:
    std::int32_t mNextId;
    std::optional<std::string> mOpenedFrom;
    std::vector<Notification> mScheduled;
    std::vector<std::int32_t> mCancelled;
};

} // namespace Platform::LocalNotification
