#include "core/NamedValues.h"

#include "core/MainFields.h"
#include "core/models/City.h"
#include "core/models/ServiceTimerState.h"
#include "framework/BigDecimal.h"
#include "framework/BigInteger.h"
#include "framework/Event.h"
#include "framework/Parameter.h"
#include "framework/TimeSpan.h"

#include <memory>
#include <string>
#include <utility>

namespace Game::Services {

namespace {

using Config::City;
using States::ServiceTimerState;
using Utils::BigInteger;
using Utils::DateTime;
using Utils::Parameter;
using Utils::TimeSpan;
using F = MainFields;

// A value made on first resolve, starting at `initial`.
template <class T> void Lazy(Container& container, const char* key, T initial) {
    container.Register<Parameter<T>>(
        key, [initial = std::move(initial)](Container&) { return std::make_shared<Parameter<T>>(initial); });
}

// A value that exists from registration on.
template <class T> void Made(Container& container, const char* key, T initial) {
    container.Register<Parameter<T>>(key, std::make_shared<Parameter<T>>(std::move(initial)));
}

} // namespace

void NamedValues::Register(Container& container, Now now) {
    const TimeSpan threeMinutes = TimeSpan::FromMinutes(3);

    // Saved (the save store keeps them in this order).
    Lazy(container, F::ActiveCityField, City::NewYork);
    // The balance starts as the configured start balance by being that very
    // object: a saved balance overwrites it at load.
    container.Register<Parameter<BigInteger>>(F::UserRevenueCoinsField, [](Container& c) {
        return c.Resolve<Parameter<BigInteger>>(F::StartUserCoinsBalanceField);
    });
    Made(container, F::UserRevenueBucksField, BigInteger(0));
    Lazy(container, F::XTimerStateField, ServiceTimerState::Idle);
    Lazy(container, F::SessionNumberField, 0);
    Lazy(container, F::LastAdWatchedAtField, std::string());
    for (const char* key : {F::TutorialPassedField, F::IsDailyShownOnceField,
                            F::TutorialMoveToTrashPassedField, F::TutorialMapIntroducePassedField,
                            F::TutorialCityAvailabledPassedField, F::TutorialFirstOfflinePassedField,
                            F::TutorialSecondShipSendDoneField, F::TutorialXSpeedPassedField}) {
        Lazy(container, key, false);
    }
    Lazy(container, F::XCountdownField, TimeSpan::Zero());
    container.Register<Parameter<DateTime>>(F::SaveTimeField, [now = std::move(now)](Container&) {
        return std::make_shared<Parameter<DateTime>>(now());
    });
    for (const char* key : {F::IsSoundEnabledField, F::IsMusicEnabledField, F::IsFirstSessionField}) {
        Lazy(container, key, true);
    }
    for (const char* key :
         {F::FirstTimeLondonOpenedField, F::FirstTimeTokyoOpenedField, F::TutorialShopPassedField,
          F::TutorialFirstMergeDoneField, F::TutorialFirstTouristArrivedDoneField}) {
        Lazy(container, key, false);
    }
    Lazy(container, F::ShipDepartureTimeField, DateTime::MinValue());
    Lazy(container, F::ShipJourneyCountField, 0);
    Lazy(container, F::TouristsOnShipAmountField, BigInteger(0));
    Lazy(container, F::BuildingLevelField, 0);
    Lazy(container, F::IsOfflineTouristIconClickedField, false);
    Lazy(container, F::GlobalBuildingLevelField, 0);

    // In memory only.
    Lazy(container, F::TimeCoefField, 1.0f);
    Lazy(container, F::OnStartCountingTimeCoefField, 100.0f);
    Lazy(container, F::XSpanField, threeMinutes);
    Lazy(container, F::XTimerCooldownField, threeMinutes);
    Lazy(container, F::UserBuildingLevelMaxOffsetField, -2);
    Lazy(container, F::MinUserLevelForAllowedAdsField, 5);
    Lazy(container, F::MinUserLevelMapAllowedField, 5);
    Lazy(container, F::TutorialActiveField, false);
    Made(container, F::UserRevenueCoinsSecField, Platform::Utils::BigDecimal());
    Made(container, F::FreeFieldAmountField, 0);
    // "ShopState" (the shop's offer, an empty list) registers here with the
    // shop service.
    // "ShipState" and "ShipUpgrade" (the ship's published records, nothing)
    // register here with the tourist ship service.
    Lazy(container, F::ShipArrivalSpanField, TimeSpan::Zero());
    Lazy(container, F::TouristsUnloadRevenueField, BigInteger(0));
    Lazy(container, F::OfflineEarningsRewardField, Platform::Utils::BigDecimal());
    // "AtlasMega" (the scene's sprite atlas itself, not a value) and
    // "UpdatedFields" (the field's plots) are registered by the composition
    // root, which holds the scene.
    container.Register<Utils::Event<bool>>(F::OnApplyXField, std::make_shared<Utils::Event<bool>>());
}

void NamedValues::RegisterConfigurationValues(Container& container, const ConfigurationValues& values) {
    Lazy(container, F::TimeoutBetweenAdsField, values.TimeoutBetweenAds);
    Lazy(container, F::InterStartLevelField, values.InterStartLevel);
    Lazy(container, F::InterBoxOpenChanceField, values.InterBoxOpenChance);
    Lazy(container, F::InterShopChanceField, values.InterShopChance);
    Lazy(container, F::InterDeleteChanceField, values.InterDeleteChance);
    Lazy(container, F::InterNewHouseChanceField, values.InterNewHouseChance);
    Lazy(container, F::InterMergeChanceField, values.InterMergeChance);
    Lazy(container, F::StartUserCoinsBalanceField, BigInteger(values.StartUserCoinsBalance));
    Lazy(container, F::RewLevelUpStartLevelField, values.RewLevelUpStartLevel);
    Lazy(container, F::BuksGoldenBoxesCostField, values.BuksGoldenBoxesCost);
}

} // namespace Game::Services
