/*
 * Converts reminder aliases to names and back by searching one table, so both directions agree.
 */
#include "platform/notifications/NotificationAlias.h"

#include <array>
#include <utility>

namespace Platform::LocalNotification {

namespace {

// IsDefined takes the table's size as its upper bound, so the values must run from 0 without gaps
// and each needs a row here.
constexpr std::array<std::pair<NotificationAlias, std::string_view>, 10> Names{{
    {NotificationAlias::None, "None"},
    {NotificationAlias::NoTutorial, "NoTutorial"},
    {NotificationAlias::TutorialFinished, "TutorialFinished"},
    {NotificationAlias::Offline, "Offline"},
    {NotificationAlias::EndedX, "EndedX"},
    {NotificationAlias::NoSpace, "NoSpace"},
    {NotificationAlias::FirstStart1, "FirstStart1"},
    {NotificationAlias::FirstStart2, "FirstStart2"},
    {NotificationAlias::DailyTask, "DailyTask"},
    {NotificationAlias::ShipDepartured, "ShipDepartured"},
}};

} // namespace

// The views point at string literals and stay valid for the whole run. The "?" fallback has no
// row, so parsing it gives nothing.
std::string_view EnumName(NotificationAlias alias) {
    for (const auto& [value, name] : Names) {
        if (value == alias) {
            return name;
        }
    }
    return "?";
}

std::optional<NotificationAlias> ParseNotificationAlias(std::string_view name) {
    for (const auto& [value, text] : Names) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

// With ten rows, 0 to 9 are defined, while -1 and 10 are not.
bool IsDefined(NotificationAlias alias) {
    const int n = static_cast<int>(alias);
    return n >= 0 && n < static_cast<int>(Names.size());
}

} // namespace Platform::LocalNotification
