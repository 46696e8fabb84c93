/*
 * Checks a notification's text form and that alias names convert to values and back.
 */
#include "platform/notifications/Notification.h"

#include <gtest/gtest.h>

namespace {

using Platform::LocalNotification::Notification;
using Platform::LocalNotification::NotificationAlias;

TEST(NotificationTest, TextFormAndAliasNames) {
    const Notification n(NotificationAlias::Offline, "Claim", "Come back", 14400);
    EXPECT_EQ(n.ToString(), "Title: Claim, Message: Come back, DelaySec: 14400");
    // A new record holds id 0 until it is sent.
    EXPECT_EQ(n.Id, 0);

    // The name travels as the notification's callback data and must come back.
    for (int i = 0; i <= 9; ++i) {
        const auto alias = static_cast<NotificationAlias>(i);
        EXPECT_EQ(Platform::LocalNotification::ParseNotificationAlias(EnumName(alias)), alias);
    }
    EXPECT_EQ(EnumName(NotificationAlias::ShipDepartured), "ShipDepartured");
    // The defined values run from 0 to 9, so 10 is the first one outside; a new alias moves this
    // bound and the loop's.
    EXPECT_FALSE(IsDefined(static_cast<NotificationAlias>(10)));
    // Parsing is case-sensitive: only "DailyTask" would match.
    EXPECT_FALSE(Platform::LocalNotification::ParseNotificationAlias("dailytask").has_value());
}

} // namespace
