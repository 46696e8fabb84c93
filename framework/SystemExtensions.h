#pragma once

#include "framework/DateTime.h"

namespace Game::Utils {

// The edges of a calendar day, for daily rewards and the evening reminder.
// Both work on the civil fields alone, so a daylight-saving change never moves
// them: a day is always 24 hours of ticks here.
class SystemExtensions {
public:
    SystemExtensions() = delete;

    // 00:00:00 of now's day. The result is Unspecified whatever now's kind,
    // because it names a wall-clock time rather than an instant.
    static DateTime Morning(DateTime now);
    // Morning(now) plus 24 hours: 00:00 of the next day. Throws
    // std::out_of_range on the last day a DateTime can hold.
    static DateTime Evening(DateTime now);
};

} // namespace Game::Utils
