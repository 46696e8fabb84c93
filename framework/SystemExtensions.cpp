/*
 * Cuts a time to midnight of its day and adds one day's ticks for the end.
 */
#include "framework/SystemExtensions.h"

namespace Game::Utils {

DateTime SystemExtensions::Morning(DateTime now) {
    return now.Date().WithKind(DateTimeKind::Unspecified);
}

DateTime SystemExtensions::Evening(DateTime now) {
    return Morning(now) + TimeSpan(TimeSpan::TicksPerDay);
}

} // namespace Game::Utils
