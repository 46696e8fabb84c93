/*
 * Checks the container of named values that the game shares by key: the key texts, types and
 * defaults, which values are saved, and which keys lead to the same object. NamedValues::Register
 * adds the general values with a clock passed in, and RegisterConfigurationValues adds those that
 * depend on the configuration. Table describes the expected result of both, and the first test
 * walks it, then compares the rows marked as saved with the keys StoredKeys gives to the storage.
 * The other tests build their own containers to control the configuration or the clock.
 */
#include "core/NamedValues.h"

#include "core/MainFields.h"
#include "core/models/City.h"
#include "core/models/ServiceTimerState.h"
#include "core/storage/ServiceStorage.h"
#include "core/storage/StoredKeys.h"
#include "engine/MemoryPreferenceStore.h"
#include "framework/BigDecimal.h"
#include "framework/BigInteger.h"
#include "framework/DateTime.h"
#include "framework/Event.h"
#include "framework/Parameter.h"
#include "framework/TimeSpan.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Game::Container;
using Game::Config::City;
using Game::Services::NamedValues;
using Game::Services::States::ServiceTimerState;
using Game::Utils::BigInteger;
using Game::Utils::DateTime;
using Game::Utils::Parameter;
using Game::Utils::TimeSpan;
using F = Game::MainFields;

// A fixed moment stands in for the clock, so the default of SaveTime can be compared exactly.
const DateTime Launched = DateTime::FromParts(2024, 3, 1, 9, 30, 0);

// One expected entry of the container. Check hides the value's C++ type behind a plain function,
// which lets rows of different types share one vector. Type is only a label for failure messages;
// the real type test is the Resolve call inside Check.
struct Row {
    const char* Constant;
    const char* Key;
    const char* Type;
    // Resolves the key as its type (a wrong type is a cast error) and checks its default.
    std::function<void(Container&)> Check;
    // True if the key belongs to the save. The order of such rows in Table is then the expected
    // order of the save.
    bool Saved;
};

// `constant` is Main's constant for `key`, written out here so that a changed
// constant cannot quietly move a saved value to another key.
template <class T>
Row Value(const char* constant, const char* key, const char* type, T expected, bool saved) {
    // The lambda copies the expected value but only the pointer to the key, so key must outlive
    // the row. The string literals in Table do.
    return {constant, key, type,
            [key, expected](Container& c) {
                // A null result ends only this lambda, not the test, so the remaining rows are
                // still checked.
                std::shared_ptr<Parameter<T>> value = c.Resolve<Parameter<T>>(key);
                ASSERT_NE(value, nullptr);
                EXPECT_TRUE(value->Value() == expected) << value->ToString();
            },
            saved};
}

// Lists the whole expected content. A new saved value must be inserted where the save puts it,
// since the order of the S rows is compared; among the M rows the order has no effect. The groups
// hold 30 saved, 14 in-memory and 10 configuration values, 54 in all.
std::vector<Row> Table() {
    const bool S = true;
    const bool M = false;
    // The default of both XSpan and XTimerCooldown, which are separate keys that happen to start
    // equal.
    const TimeSpan threeMinutes = TimeSpan::FromMinutes(3);
    return {
        // Saved, in the save's order.
        Value(F::ActiveCityField, "CurrentCity", "City", City::NewYork, S),
        Value(F::UserRevenueCoinsField, "UserRevenueCoins", "big integer", BigInteger(0), S),
        Value(F::UserRevenueBucksField, "UserRevenueBucks", "big integer", BigInteger(0), S),
        Value(F::XTimerStateField, "XTimerWasEnabled", "ServiceTimerState", ServiceTimerState::Idle, S),
        Value(F::SessionNumberField, "SessionNumber", "int", 0, S),
        Value(F::LastAdWatchedAtField, "LastAdWatchedAt", "text", std::string(), S),
        Value(F::TutorialPassedField, "TutorialPassed", "bool", false, S),
        Value(F::IsDailyShownOnceField, "IsDailyShownOnce", "bool", false, S),
        Value(F::TutorialMoveToTrashPassedField, "TutorialMoveToTrashPassed", "bool", false, S),
        Value(F::TutorialMapIntroducePassedField, "TutorialMapIntroducePassed", "bool", false, S),
        Value(F::TutorialCityAvailabledPassedField, "TutorialCityAvailabledPassed", "bool", false, S),
        Value(F::TutorialFirstOfflinePassedField, "TutorialFirstOfflinePassed", "bool", false, S),
        Value(F::TutorialSecondShipSendDoneField, "TutorialSecondShipSendDone", "bool", false, S),
        Value(F::TutorialXSpeedPassedField, "TutorialXSpeedPassed", "bool", false, S),
        Value(F::XCountdownField, "XCountdown", "time span", TimeSpan::Zero(), S),
        Value(F::SaveTimeField, "SaveTime", "date-time", Launched, S),
        Value(F::IsSoundEnabledField, "IsSoundEnabled", "bool", true, S),
        Value(F::IsMusicEnabledField, "IsMusicEnabled", "bool", true, S),
        Value(F::IsFirstSessionField, "IsFirstSession", "bool", true, S),
        Value(F::FirstTimeLondonOpenedField, "FirstTimeLondonOpened", "bool", false, S),
        Value(F::FirstTimeTokyoOpenedField, "FirstTimeTokyoOpened", "bool", false, S),
        Value(F::TutorialShopPassedField, "TutorialShopPassed", "bool", false, S),
        Value(F::TutorialFirstMergeDoneField, "TutorialFirstMergeDone", "bool", false, S),
        Value(F::TutorialFirstTouristArrivedDoneField, "TutorialFirstTouristArrivedDone", "bool", false, S),
        Value(F::ShipDepartureTimeField, "ShipDepartureTime", "date-time", DateTime::MinValue(), S),
        Value(F::ShipJourneyCountField, "ShipJourneyCount", "int", 0, S),
        Value(F::TouristsOnShipAmountField, "TouristsOnShipAmount", "big integer", BigInteger(0), S),
        Value(F::BuildingLevelField, "BuildingLevel", "int", 0, S),
        Value(F::IsOfflineTouristIconClickedField, "IsOfflineTouristIconClicked", "bool", false, S),
        Value(F::GlobalBuildingLevelField, "GlobalBuildingLeve", "int", 0, S),
        // In memory only.
        Value(F::TimeCoefField, "TimeCoef", "float", 1.0f, M),
        Value(F::OnStartCountingTimeCoefField, "OnStart", "float", 100.0f, M),
        Value(F::XSpanField, "XSpan", "time span", threeMinutes, M),
        Value(F::XTimerCooldownField, "XTimerCooldown", "time span", threeMinutes, M),
        Value(F::UserBuildingLevelMaxOffsetField, "UserBuildingLevelMaxOffset", "int", -2, M),
        Value(F::MinUserLevelForAllowedAdsField, "MinUserLevelForAllowedAds", "int", 5, M),
        Value(F::MinUserLevelMapAllowedField, "MinUserLevelMapAllowed", "int", 5, M),
        Value(F::TutorialActiveField, "TutorialActive", "bool", false, M),
        Value(F::UserRevenueCoinsSecField, "UserRevenueCoinsSec", "big decimal", Platform::Utils::BigDecimal(), M),
        Value(F::FreeFieldAmountField, "FreeFieldAmount", "int", 0, M),
        Value(F::ShipArrivalSpanField, "ShipArrivalSpan", "time span", TimeSpan::Zero(), M),
        Value(F::TouristsUnloadRevenueField, "TouristsUnloadRevenue", "big integer", BigInteger(0), M),
        Value(F::OfflineEarningsRewardField, "OfflineEarningsReward", "big decimal", Platform::Utils::BigDecimal(), M),
        {F::OnApplyXField, "OnApplyX", "event of bool",
         [](Container& c) {
             // An event holds no value to compare, so this row cannot use the Value helper. Its
             // default state is having no handlers.
             std::shared_ptr<Game::Utils::Event<bool>> event =
                 c.Resolve<Game::Utils::Event<bool>>(F::OnApplyXField);
             ASSERT_NE(event, nullptr);
             EXPECT_EQ(event->Count(), 0u);
         },
         M},
        // From the configuration, with its defaults.
        Value(F::TimeoutBetweenAdsField, "TimeoutBetweenAds", "int", 0, M),
        Value(F::InterStartLevelField, "InterStartLevel", "int", 4, M),
        Value(F::InterBoxOpenChanceField, "InterBoxOpenChance", "float", 0.f, M),
        Value(F::InterShopChanceField, "InterShopChance", "float", 0.f, M),
        Value(F::InterDeleteChanceField, "InterDeleteChance", "float", 0.f, M),
        Value(F::InterNewHouseChanceField, "InterNewHouseChance", "float", 0.f, M),
        Value(F::InterMergeChanceField, "InterMergeChance", "float", 0.f, M),
        Value(F::StartUserCoinsBalanceField, "StartUserCoinsBalance", "big integer", BigInteger(0), M),
        Value(F::RewLevelUpStartLevelField, "RewLevelUpStartLevel", "int", 5, M),
        Value(F::BuksGoldenBoxesCostField, "BuksGoldenBoxesCost", "int", 5, M),
    };
}

// Gives each test a container filled by both registration steps with the default configuration.
// GoogleTest builds a new fixture per test, so a value resolved or changed in one is not seen by
// another.
class NamedValuesTest : public ::testing::Test {
protected:
    NamedValuesTest() {
        NamedValues::Register(values, [] { return Launched; });
        // The empty braces select the default configuration, which the last ten rows of Table
        // expect. Without this call those keys, and the coin balance tied to one of them, would
        // have no configuration behind them.
        NamedValues::RegisterConfigurationValues(values, {});
    }
    Container values;
};

TEST_F(NamedValuesTest, EveryKeyHasItsTypeAndDefaultAndTheSavedOnesAreTheSaveInItsOrder) {
    const std::vector<Row> table = Table();
    std::vector<std::string> saved;
    for (const Row& row : table) {
        SCOPED_TRACE(std::string(row.Key) + " (" + row.Type + ")");
        // Compares the characters, not the pointers. The constant comes from MainFields and the
        // key is spelled out in the table, so a renamed constant fails here before it can make an
        // existing save unreadable.
        EXPECT_STREQ(row.Constant, row.Key);
        row.Check(values);
        if (row.Saved) {
            saved.push_back(row.Key);
        }
    }
    // The values built later ("UpdatedFields", "ShopState", "ShipState",
    // "ShipUpgrade", "AtlasMega") join this table with their types.
    EXPECT_EQ(table.size(), 54u);

    // Keeps the test away from real preferences. It is declared before the storage that is built
    // on it, so it is also destroyed after it.
    Engine::MemoryPreferenceStore store;
    Game::Services::ServiceStorage storage(store);
    Game::Services::StoredKeys::AddTo(storage, values, [] { return Launched; });
    // Comparing the vectors as they are catches a key that is missing, added or out of place.
    EXPECT_EQ(storage.Keys(), saved);
}

TEST_F(NamedValuesTest, TheCoinBalanceIsTheStartBalanceObjectItself) {
    // The fixture's container already has a start balance of 0, so a separate one is filled with
    // 500.
    Container c;
    NamedValues::Register(c, [] { return Launched; });
    NamedValues::ConfigurationValues configuration;
    configuration.StartUserCoinsBalance = 500;
    NamedValues::RegisterConfigurationValues(c, configuration);

    std::shared_ptr<Parameter<BigInteger>> coins = c.Resolve<Parameter<BigInteger>>(F::UserRevenueCoinsField);
    std::shared_ptr<Parameter<BigInteger>> start =
        c.Resolve<Parameter<BigInteger>>(F::StartUserCoinsBalanceField);
    ASSERT_NE(coins, nullptr);
    // The addresses must match; two separate objects both holding 500 would pass a check of the
    // values alone. Since coins is known not to be null, this also rules out null for start.
    EXPECT_EQ(coins.get(), start.get());
    EXPECT_EQ(coins->Value(), 500);

    // Two users of one key hold one object: a change by one reaches the other's bindings.
    BigInteger heard;
    // The listener is attached under one key and the change made under the other, so 750 can
    // arrive only through a shared object.
    start->Subscribe([&heard](const BigInteger& value) { heard = value; });
    c.Resolve<Parameter<BigInteger>>(F::UserRevenueCoinsField)->SetValue(BigInteger(750));
    EXPECT_EQ(heard, 750);
}

TEST_F(NamedValuesTest, ConfigurationValuesTakeTheGivenNumbers) {
    Container c;
    // The braces fill the members by position, so reordering ConfigurationValues changes what each
    // number means. All ten numbers differ, which makes two swapped members visible. The fractions
    // are exact in binary, so the float checks can use plain equality.
    NamedValues::ConfigurationValues configuration{7, 3, 0.25f, 0.5f, 0.125f, 0.75f, 1.0f, 42, 9, 11};
    // Register is not called here: the configuration values must resolve without the general ones.
    NamedValues::RegisterConfigurationValues(c, configuration);
    const auto integer = [&c](const char* key) { return c.Resolve<Parameter<int>>(key)->Value(); };
    const auto chance = [&c](const char* key) { return c.Resolve<Parameter<float>>(key)->Value(); };
    EXPECT_EQ(integer(F::TimeoutBetweenAdsField), 7);
    EXPECT_EQ(integer(F::InterStartLevelField), 3);
    EXPECT_EQ(chance(F::InterBoxOpenChanceField), 0.25f);
    EXPECT_EQ(chance(F::InterShopChanceField), 0.5f);
    EXPECT_EQ(chance(F::InterDeleteChanceField), 0.125f);
    EXPECT_EQ(chance(F::InterNewHouseChanceField), 0.75f);
    EXPECT_EQ(chance(F::InterMergeChanceField), 1.0f);
    // The configuration takes this as a plain number but the container holds a big integer, so
    // neither helper above fits.
    EXPECT_EQ(c.Resolve<Parameter<BigInteger>>(F::StartUserCoinsBalanceField)->Value(), 42);
    EXPECT_EQ(integer(F::RewLevelUpStartLevelField), 9);
    EXPECT_EQ(integer(F::BuksGoldenBoxesCostField), 11);
}

TEST_F(NamedValuesTest, SaveTimeIsTheMomentItIsFirstResolved) {
    Container c;
    DateTime now = Launched;
    // The clock reads now by reference, so moving now later changes what it reports. At this point
    // it would say 9:30.
    NamedValues::Register(c, [&now] { return now; });
    now = Launched.AddMinutes(5);
    // 9:35 shows that the clock is read when the value is first resolved, not when it is
    // registered.
    EXPECT_EQ(c.Resolve<Parameter<DateTime>>(F::SaveTimeField)->Value(), Launched.AddMinutes(5));
    now = Launched.AddMinutes(10);
    // At 9:40 the answer is still 9:35: the first Resolve created the object and later ones return
    // it without reading the clock again.
    EXPECT_EQ(c.Resolve<Parameter<DateTime>>(F::SaveTimeField)->Value(), Launched.AddMinutes(5));
}

} // namespace
