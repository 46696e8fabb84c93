#pragma once

#include "framework/BigInteger.h"
#include "platform/analytics/BuildingBoughtShop.h"
#include "platform/analytics/BuildingPurchasedButton.h"
#include "platform/analytics/LevelUpStatistics.h"
#include "platform/analytics/OfflineEarning.h"

#include <memory>
#include <string>
#include <string_view>

namespace Platform::Analytics {

class AnalyticsLogService;
class AttributionService;

// The one entry through which the game reports what happened: one method per
// event. An analytics event carries the player's statistics first, then its
// own parameters; an attribution event goes out right after the analytics
// event of the same method. Names are sent exactly as the dashboards know
// them, misspellings included ("building_achived", "vip_service_shown").
// Main thread only.
class AnalyticsIntegration {
public:
    AnalyticsIntegration(std::shared_ptr<AnalyticsLogService> log,
                         std::shared_ptr<AttributionService> attribution);

    // Levels counted from 1.
    void OnBuildingAchieved(int buildingLevel);
    void OnLevelUp(const AnalyticsEvents::LevelUpStatistics& stats, int level);
    void OnOfflineEarning(const AnalyticsEvents::OfflineEarning& earning);
    void OnOfflineEarningX3(int buksSpent);
    void OnBuildingPurchasedButton(const AnalyticsEvents::BuildingPurchasedButton& purchase);
    void OnBuildingBoughtShop(const AnalyticsEvents::BuildingBoughtShop& purchase);
    void OnRewardedWatched(std::string_view source);
    void OnInterstitialWatched(std::string_view source);
    void OnSpeedupBought(int buksSpent);
    // Counted from 1.
    void OnBuildingRemoved(int buildingLevel);
    void OnUpgradeAvailableShown(int buildingLevel);
    // A task step achieved or claimed: the catalogue row of the task's
    // current step. Reward type 2 pays buks, any other coins.
    void OnAchieved(int achievementId);
    void OnClaimed(int achievementId, int rewardType, const Game::Utils::BigInteger& reward);
    void OnBoxPurchasedNotEnoughCoins(int buksSpent);
    void OnPushScheduled(std::string_view alias);
    void OnPushOpened(std::string_view alias);
    void OnTouristShipSent(const Game::Utils::BigInteger& tourists, const Game::Utils::BigInteger& maximum,
                           int shipLevel);
    void OnTouristShipArrived(const Game::Utils::BigInteger& tourists, const Game::Utils::BigInteger& maximum,
                              int shipLevel);
    void OnTouristOffBoat(const Game::Utils::BigInteger& tourists, const Game::Utils::BigInteger& maximum,
                          const std::string& revenue);

    void OnInterstitialStarted();
    void OnRewardedStarted();
    void OnBoxDropped();
    void OnTutorialStep4();
    void OnTutorialTrashComplete();
    void OnTutorialComplete();
    void OnLevelUpX2();
    void OnNotEnoughCoins();
    void OnNotEnoughBuks();
    void OnNotEnoughSpace();
    void OnAdNotAvailable();
    void OnBuildingShopShown();
    void OnAchievementUiOpened();
    void OnSpeedUpUIOpened();
    void OnMusicOn();
    void OnMusicOff();
    void OnSoundsOn();
    void OnSoundsOff();
    void OnMapOpened();
    void OnLondonOpened();
    void OnTokyoOpened();
    void OnWelldoneUI10Shown();
    void OnWelldoneUI15Shown();
    void OnLondonTimerUIShown();
    void OnTokyoTimerUIShown();
    void OnTutorialTourist1();
    void OnTutorialTourist2();
    void OnTutorialTourist3BoatFinger();
    void OnTutorialTourist5TouristFinger();
    void OnTutorialTourist7();
    void OnTutorialTourist8Offline();
    void OnTutorialTourist9IconClicked();
    void OnPremiumTouristsPopupShown();
    void OnCityCompletePopupShown();
    void OnNotEnoughTouristSpace();

    // Attribution only.
    void OnRewardedWatchEnd();
    void OnNyCompleted();

    // Every toast: ids 0 to 3 are the not-enough and no-ad events, the
    // others report nothing.
    void OnMessage(int id, const std::string& text);

private:
    void Send(std::string name) const;

    std::shared_ptr<AnalyticsLogService> mLog;
    std::shared_ptr<AttributionService> mAttribution;
};

} // namespace Platform::Analytics
