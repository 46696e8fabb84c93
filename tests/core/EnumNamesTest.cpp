/*
 * Checks that enum values and their names convert exactly and that numbers outside an enum are
 * rejected.
 */
#include "core/models/City.h"
#include "core/models/ServiceTimerState.h"

#include <gtest/gtest.h>

namespace {

using Game::Config::City;

TEST(EnumNamesTest, CityNamesAreTheDataFormatsExactCaseNames) {
    for (City city : {City::NewYork, City::London, City::Tokyo, City::ComingSoon}) {
        EXPECT_EQ(Game::Config::ParseCity(Game::Config::EnumName(city)), city);
    }
    EXPECT_EQ(Game::Config::EnumName(City::NewYork), "NewYork");
    // Parsing neither folds case nor trims spaces; a text that does not match gives an empty
    // optional instead of a default city.
    EXPECT_FALSE(Game::Config::ParseCity("newyork").has_value());
    EXPECT_FALSE(Game::Config::ParseCity(" London").has_value());
    // 4 is the first number past the four cities and -1 lies just below them, so both ends are
    // covered.
    EXPECT_FALSE(Game::Config::IsDefined(static_cast<City>(4)));
    EXPECT_FALSE(Game::Config::IsDefined(static_cast<City>(-1)));
}

TEST(EnumNamesTest, TimerStatesNameThemselvesAndRejectOutOfRange) {
    using Game::Services::States::ServiceTimerState;
    EXPECT_EQ(EnumName(ServiceTimerState::Cooldown), "Cooldown");
    EXPECT_TRUE(IsDefined(ServiceTimerState::Counting));
    EXPECT_FALSE(IsDefined(static_cast<ServiceTimerState>(3)));
}

} // namespace
