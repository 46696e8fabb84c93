/*
 * Checks that Morning gives the midnight at or before a date-time and Evening the midnight that
 * follows it. A table covers calendar edges such as leap days and year ends, and further tests
 * cover the kind of the result and the last day that can be represented.
 */
#include "framework/SystemExtensions.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using Game::Utils::DateTime;
using Game::Utils::DateTimeKind;
using Game::Utils::SystemExtensions;

// One row of the table: the moment asked about and the two midnights expected around it.
struct DayCase {
    const char* Name;
    DateTime Now;
    DateTime Morning;
    DateTime Evening;
};

// The time of day defaults to midnight, so At with a date alone is itself an expected morning or
// evening.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateTime::FromParts(year, month, day, hour, minute, second);
}

TEST(SystemExtensionsTest, MorningAndEveningAreTheMidnightsAroundNow) {
    const DayCase cases[] = {
        {"afternoon at a month end", At(2020, 3, 31, 15), At(2020, 3, 31), At(2020, 4, 1)},
        {"into a leap day", At(2020, 2, 28, 12), At(2020, 2, 28), At(2020, 2, 29)},
        {"out of a leap day", At(2020, 2, 29, 8), At(2020, 2, 29), At(2020, 3, 1)},
        {"February of a common year", At(2021, 2, 28, 8), At(2021, 2, 28), At(2021, 3, 1)},
        {"last tick of a year", At(2021, 1, 1).AddTicks(-1), At(2020, 12, 31), At(2021, 1, 1)},
        {"midnight exactly is its own morning", At(2021, 1, 1), At(2021, 1, 1), At(2021, 1, 2)},
        {"first tick after midnight", At(2021, 1, 1).AddTicks(1), At(2021, 1, 1), At(2021, 1, 2)},
        {"a spring-forward day is still 24 hours", At(2021, 3, 28, 23, 30), At(2021, 3, 28), At(2021, 3, 29)},
        {"the unset date-time", DateTime(), DateTime(), At(1, 1, 2)},
    };
    for (const DayCase& c : cases) {
        // Adds the row's name to a failure message, since each row goes through the same two
        // checks.
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(SystemExtensions::Morning(c.Now), c.Morning);
        EXPECT_EQ(SystemExtensions::Evening(c.Now), c.Evening);
    }
}

TEST(SystemExtensionsTest, TheResultIsUnspecifiedWhateverTheKindOfNow) {
    for (DateTimeKind kind : {DateTimeKind::Local, DateTimeKind::Utc, DateTimeKind::Unspecified}) {
        // 22:15 is late enough that a shift of a few hours could move the date, which would show
        // in the comparisons below.
        const DateTime now = At(2024, 6, 11, 22, 15).WithKind(kind);
        const DateTime morning = SystemExtensions::Morning(now);
        const DateTime evening = SystemExtensions::Evening(now);
        EXPECT_EQ(morning.Kind(), DateTimeKind::Unspecified);
        EXPECT_EQ(evening.Kind(), DateTimeKind::Unspecified);
        // Civil fields only: no time-zone shift for a Local or Utc now.
        EXPECT_EQ(morning, At(2024, 6, 11));
        EXPECT_EQ(evening, At(2024, 6, 12));
    }
}

TEST(SystemExtensionsTest, TheLastDayHasAMorningButNoEvening) {
    const DateTime lastDay = At(9999, 12, 31, 12);
    EXPECT_EQ(SystemExtensions::Morning(lastDay), At(9999, 12, 31));
    // The next midnight would fall in the year 10000, past the end of the range, so Evening throws
    // while Morning still works.
    EXPECT_THROW(SystemExtensions::Evening(lastDay), std::out_of_range);
}

} // namespace
