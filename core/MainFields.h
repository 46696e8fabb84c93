#pragma once

namespace Game {

// The keys of the game's named values. They are string constants of `Main`
// (which derives from this), kept apart so that the save store and the
// registration, which sit below the composition root, can name them too.
// A constant is the key followed by "Field", except the four whose keys
// predate their names: ActiveCity, XTimerState, OnStartCountingTimeCoef and
// GlobalBuildingLevel (its key lost its last letter long ago and saves carry
// it so).
struct MainFields {
    // Saved, in the save store's order.
    static constexpr const char* ActiveCityField = "CurrentCity";
    static constexpr const char* UserRevenueCoinsField = "UserRevenueCoins";
    static constexpr const char* UserRevenueBucksField = "UserRevenueBucks";
    static constexpr const char* XTimerStateField = "XTimerWasEnabled";
    static constexpr const char* SessionNumberField = "SessionNumber";
    static constexpr const char* LastAdWatchedAtField = "LastAdWatchedAt";
    static constexpr const char* TutorialPassedField = "TutorialPassed";
    static constexpr const char* IsDailyShownOnceField = "IsDailyShownOnce";
    static constexpr const char* TutorialMoveToTrashPassedField = "TutorialMoveToTrashPassed";
    static constexpr const char* TutorialMapIntroducePassedField = "TutorialMapIntroducePassed";
    static constexpr const char* TutorialCityAvailabledPassedField = "TutorialCityAvailabledPassed";
    static constexpr const char* TutorialFirstOfflinePassedField = "TutorialFirstOfflinePassed";
    static constexpr const char* TutorialSecondShipSendDoneField = "TutorialSecondShipSendDone";
    static constexpr const char* TutorialXSpeedPassedField = "TutorialXSpeedPassed";
    static constexpr const char* XCountdownField = "XCountdown";
    static constexpr const char* SaveTimeField = "SaveTime";
    static constexpr const char* IsSoundEnabledField = "IsSoundEnabled";
    static constexpr const char* IsMusicEnabledField = "IsMusicEnabled";
    static constexpr const char* IsFirstSessionField = "IsFirstSession";
    static constexpr const char* FirstTimeLondonOpenedField = "FirstTimeLondonOpened";
    static constexpr const char* FirstTimeTokyoOpenedField = "FirstTimeTokyoOpened";
    static constexpr const char* TutorialShopPassedField = "TutorialShopPassed";
    static constexpr const char* TutorialFirstMergeDoneField = "TutorialFirstMergeDone";
    static constexpr const char* TutorialFirstTouristArrivedDoneField = "TutorialFirstTouristArrivedDone";
    static constexpr const char* ShipDepartureTimeField = "ShipDepartureTime";
    static constexpr const char* ShipJourneyCountField = "ShipJourneyCount";
    static constexpr const char* TouristsOnShipAmountField = "TouristsOnShipAmount";
    static constexpr const char* BuildingLevelField = "BuildingLevel";
    static constexpr const char* IsOfflineTouristIconClickedField = "IsOfflineTouristIconClicked";
    static constexpr const char* GlobalBuildingLevelField = "GlobalBuildingLeve";

    // In memory only: back at their defaults at every launch.
    static constexpr const char* TimeCoefField = "TimeCoef";
    static constexpr const char* OnStartCountingTimeCoefField = "OnStart";
    static constexpr const char* XSpanField = "XSpan";
    static constexpr const char* XTimerCooldownField = "XTimerCooldown";
    static constexpr const char* UserBuildingLevelMaxOffsetField = "UserBuildingLevelMaxOffset";
    static constexpr const char* MinUserLevelForAllowedAdsField = "MinUserLevelForAllowedAds";
    static constexpr const char* MinUserLevelMapAllowedField = "MinUserLevelMapAllowed";
    static constexpr const char* TutorialActiveField = "TutorialActive";
    static constexpr const char* UserRevenueCoinsSecField = "UserRevenueCoinsSec";
    static constexpr const char* FreeFieldAmountField = "FreeFieldAmount";
    static constexpr const char* UpdatedFieldsField = "UpdatedFields";
    static constexpr const char* ShopStateField = "ShopState";
    static constexpr const char* ShipStateField = "ShipState";
    static constexpr const char* ShipUpgradeField = "ShipUpgrade";
    static constexpr const char* ShipArrivalSpanField = "ShipArrivalSpan";
    static constexpr const char* TouristsUnloadRevenueField = "TouristsUnloadRevenue";
    static constexpr const char* OfflineEarningsRewardField = "OfflineEarningsReward";
    static constexpr const char* AtlasMegaField = "AtlasMega";
    static constexpr const char* OnApplyXField = "OnApplyX";

    // Taken from the configuration at their first resolve.
    static constexpr const char* TimeoutBetweenAdsField = "TimeoutBetweenAds";
    static constexpr const char* InterStartLevelField = "InterStartLevel";
    static constexpr const char* InterBoxOpenChanceField = "InterBoxOpenChance";
    static constexpr const char* InterShopChanceField = "InterShopChance";
    static constexpr const char* InterDeleteChanceField = "InterDeleteChance";
    static constexpr const char* InterNewHouseChanceField = "InterNewHouseChance";
    static constexpr const char* InterMergeChanceField = "InterMergeChance";
    static constexpr const char* StartUserCoinsBalanceField = "StartUserCoinsBalance";
    static constexpr const char* RewLevelUpStartLevelField = "RewLevelUpStartLevel";
    static constexpr const char* BuksGoldenBoxesCostField = "BuksGoldenBoxesCost";
};

} // namespace Game
