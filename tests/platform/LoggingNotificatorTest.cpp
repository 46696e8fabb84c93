/*
 * Checks the notificator that only logs and records: how it numbers reminders, which cancellations
 * it accepts, and how it reports the reminder that opened the game.
 */
#include "platform/notifications/LoggingNotificator.h"

#include "support/LogCapture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

using Platform::LocalNotification::LoggingNotificator;
using Platform::LocalNotification::Notification;
using Platform::LocalNotification::NotificationAlias;

TEST(LoggingNotificatorTest, IdsNeverComeOutAsZeroAndAreLoggedWithTheirReminder) {
    Testing::LogCapture log;
    // Starting at the largest id forces the step past it: the next id comes out as 1, not as an
    // overflow or 0.
    LoggingNotificator notificator(std::numeric_limits<std::int32_t>::max());
    Notification first(NotificationAlias::Offline, "Claim", "Come back", 14400);
    Notification second(NotificationAlias::DailyTask, "Prize", "Come back", 60);
    notificator.Send(first);
    notificator.Send(second);
    EXPECT_EQ(first.Id, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(second.Id, 1);
    EXPECT_TRUE(log.Contains("[LocalNotification] Scheduled Offline as 2147483647 in 14400 s"));

    Notification fresh(NotificationAlias::EndedX, "X", "ended", 180);
    // A starting value of 0 is replaced by 1, because 0 in a record means it was never sent.
    LoggingNotificator(0).Send(fresh);
    EXPECT_EQ(fresh.Id, 1);
}

TEST(LoggingNotificatorTest, CancellingARecordNeverSentCancelsNothing) {
    LoggingNotificator notificator;
    Notification sent(NotificationAlias::Offline, "Claim", "Come back", 14400);
    notificator.Send(sent);
    notificator.Cancel(Notification(NotificationAlias::NoTutorial, "t", "m", 3600));
    notificator.Cancel(sent);
    // Only the sent record's id is listed; default numbering starts at 1.
    EXPECT_EQ(notificator.Cancelled(), (std::vector<std::int32_t>{1}));
    // Cancelling leaves the Scheduled record in place, so it is a history and not a list of
    // pending reminders.
    EXPECT_EQ(notificator.Scheduled().size(), 1u);
}

TEST(LoggingNotificatorTest, TheOpeningNotificationComesBackByName) {
    LoggingNotificator notificator;
    EXPECT_FALSE(notificator.GetNotificationCallback().has_value());
    notificator.SetOpenedFrom("DailyTask");
    EXPECT_EQ(notificator.GetNotificationCallback(), "DailyTask");
}

} // namespace
