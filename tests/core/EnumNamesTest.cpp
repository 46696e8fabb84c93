#include "core/models/City.h"
#include "core/models/CityAvailableState.h"
#include "core/models/FieldState.h"
#include "core/models/MusicType.h"
#include "core/models/ServiceTimerState.h"
#include "core/models/SoundType.h"

#include <gtest/gtest.h>

namespace {

using Game::Config::City;

TEST(EnumNamesTest, CityNamesAreTheDataFormatsExactCaseNames) {
    for (City city : {City::NewYork, City::London, City::Tokyo, City::ComingSoon}) {
        EXPECT_EQ(Game::Config::ParseCity(Game::Config::EnumName(city)), city);
    }
    EXPECT_EQ(Game::Config::EnumName(City::NewYork), "NewYork");
    EXPECT_FALSE(Game::Config::ParseCity("newyork").has_value());
    EXPECT_FALSE(Game::Config::ParseCity(" London").has_value());
    EXPECT_FALSE(Game::Config::IsDefined(static_cast<City>(4)));
    EXPECT_FALSE(Game::Config::IsDefined(static_cast<City>(-1)));
}

TEST(EnumNamesTest, TimerStatesNameThemselvesAndRejectOutOfRange) {
    using Game::Services::States::ServiceTimerState;
    EXPECT_EQ(EnumName(ServiceTimerState::Cooldown), "Cooldown");
    EXPECT_TRUE(IsDefined(ServiceTimerState::Counting));
    EXPECT_FALSE(IsDefined(static_cast<ServiceTimerState>(3)));
}

// Every value's name reads back to the value, and the first number past the
// enumeration is not defined.
template <class Enum, class Parse> void ExpectRoundTrip(int count, Parse parse) {
    for (int i = 0; i < count; ++i) {
        const Enum value = static_cast<Enum>(i);
        EXPECT_TRUE(IsDefined(value)) << i;
        EXPECT_EQ(parse(EnumName(value)), value) << EnumName(value);
    }
    EXPECT_FALSE(IsDefined(static_cast<Enum>(count)));
    EXPECT_FALSE(IsDefined(static_cast<Enum>(-1)));
    EXPECT_EQ(EnumName(static_cast<Enum>(count)), "?");
}

TEST(EnumNamesTest, DataEnumerationsRoundTripTheirNames) {
    using namespace Game::Config;
    ExpectRoundTrip<CityAvailableState>(5, ParseCityAvailableState);
    ExpectRoundTrip<Game::Models::FieldState>(3, Game::Models::ParseFieldState);
    ExpectRoundTrip<MusicType>(2, ParseMusicType);
    ExpectRoundTrip<SoundType>(22, ParseSoundType);
}

TEST(EnumNamesTest, SoundNamesAreSpelledAsTheDataHasThem) {
    using Game::Config::SoundType;
    EXPECT_EQ(EnumName(SoundType::LevelUpConfeti), "LevelUpConfeti");
    EXPECT_EQ(EnumName(SoundType::CityCompletedFireworks), "CityCompletedFireworks");
    EXPECT_EQ(static_cast<int>(SoundType::VIPTouristsPopup), 17);
    EXPECT_EQ(EnumName(Game::Config::MusicType::AwayWeGo60), "AwayWeGo60");
    EXPECT_EQ(EnumName(Game::Config::CityAvailableState::InDevelopment), "InDevelopment");
    EXPECT_FALSE(Game::Config::ParseSoundType("merge").has_value());
}

} // namespace
