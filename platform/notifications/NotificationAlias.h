#pragma once

#include <optional>
#include <string_view>

namespace Platform::LocalNotification {

// Which reminder a notification is. The name travels as the notification's
// callback data and comes back when the player opens the game from it.
enum class NotificationAlias {
    None = 0,
    NoTutorial = 1,
    TutorialFinished = 2,
    Offline = 3,
    EndedX = 4,
    NoSpace = 5,
    FirstStart1 = 6,
    FirstStart2 = 7,
    DailyTask = 8,
    ShipDepartured = 9,
};

// "NoTutorial", ...; "?" for a value outside the enumeration.
std::string_view EnumName(NotificationAlias alias);
// Exact-case names only.
std::optional<NotificationAlias> ParseNotificationAlias(std::string_view name);
bool IsDefined(NotificationAlias alias);

} // namespace Platform::LocalNotification
