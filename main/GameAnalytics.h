#pragma once

#include "field/IFieldAnalytics.h"
#include "field/plugins/IInterstitialAnalytics.h"
#include "field/plugins/ITutorialAnalytics.h"
#include "platform/ads/IAdAnalytics.h"
#include "ui/ICityAnalytics.h"
#include "ui/ITaskWindowAnalytics.h"
#include "services/INotificationAnalytics.h"
#include "services/ITouristAnalytics.h"
#include "services/tasks/IServiceTaskHooks.h"
#include "ui/IEarningsAnalytics.h"
#include "ui/IHudAnalytics.h"
#include "ui/IHudShipAnalytics.h"
#include "ui/ILevelUpAnalytics.h"
#include "ui/IMessageHook.h"
#include "ui/ISettingsAnalytics.h"
#include "ui/IShopAnalytics.h"
#include "ui/ISpeedAnalytics.h"
#include "ui/IUpgradeAnalytics.h"

#include <functional>
#include <memory>

namespace Game::Models {
class ModelCity;
}

namespace Platform::Analytics {
class AnalyticsIntegration;
}

namespace Game {

// The analytics integration as the board, the HUD, the ship, the reminder
// plan, the toasts, the task engine and the windows each see it: every place reports
// through its own small interface, and this one object turns the game's
// types into the integration's events.
class GameAnalytics final : public UI::IHudAnalytics,
                            public UI::IHudShipAnalytics,
                            public UI::IMessageHook,
                            public UI::IShopAnalytics,
                            public UI::ISpeedAnalytics,
                            public UI::ISettingsAnalytics,
                            public UI::IEarningsAnalytics,
                            public Views::IFieldAnalytics,
                            public Plugins::ViewLevel::IInterstitialAnalytics,
                            public Plugins::ViewLevel::ITutorialAnalytics,
                            public Platform::Advertise::IAdAnalytics,
                            public Services::ITouristAnalytics,
                            public Services::INotificationAnalytics,
                            public Services::IServiceTaskHooks,
                            public UI::ITaskWindowAnalytics,
                            public UI::ICityAnalytics,
                            public UI::ILevelUpAnalytics,
                            public UI::IUpgradeAnalytics {
public:
    // What the offline tourists of the active city pay now, for the
    // offline-income event.
    using OfflineTouristCoins = std::function<Utils::BigInteger()>;

    GameAnalytics(std::shared_ptr<Platform::Analytics::AnalyticsIntegration> integration,
                  OfflineTouristCoins offlineTouristCoins);

    Platform::Analytics::AnalyticsIntegration& Integration() const { return *mIntegration; }

    void OnBuildingPurchasedButton(int level, const Utils::BigInteger& cost) override;

    void OnTouristShipArrived(const Utils::BigInteger& tourists, const Utils::BigInteger& maximum,
                              int shipLevel) override;
    void OnTouristShipSent(const Utils::BigInteger& tourists, const Utils::BigInteger& maximum,
                           int shipLevel) override;
    void OnNotEnoughTouristSpace(const Utils::BigInteger& tourists,
                                 const Utils::BigInteger& maximum) override;
    void OnTouristOffBoat(const Utils::BigInteger& tourists, const Utils::BigInteger& maximum,
                          const std::string& revenue) override;

    void OnMessage(int id, const std::string& text) override;

    void OnBuildingShopShown() override;
    void OnBuildingBoughtShop(int level, const Utils::BigInteger& cost) override;
    void OnBuildingBoughtShopByVideo(int level) override;
    void OnSpeedUpUIOpened() override;
    void OnSpeedupBought(int buksSpent) override;
    void OnMusicSwitched(bool on) override;
    void OnSoundsSwitched(bool on) override;
    void OnOfflineEarning(const Platform::Utils::BigDecimal& buildingsRevenue, float coefficient) override;
    void OnOfflineEarningX3(int buksSpent) override;

    void OnBoxDropped() override;
    void OnBuildingRemoved(int buildingLevel) override;
    // The board's interstitials and the ad mediators report the same event.
    void OnInterstitialWatched(std::string_view source) override;
    void OnInterstitialStarted() override;
    void OnRewardedStarted() override;
    void OnRewardedWatched(std::string_view source) override;
    void OnRewardedWatchEnd() override;
    void OnAchievementUiOpened() override;
    void OnMapOpened() override;
    void OnCityOpened(Config::City city) override;
    void OnCityCompletePopupShown() override;
    void OnNewCityTimerShown(Config::City city) override;
    void OnNotEnoughCoins() override;
    void OnBoxPurchasedNotEnoughCoins(int buksSpent) override;
    void OnPremiumTouristsPopupShown() override;
    void OnLevelUp(const Services::ModelPlayerStatLevel& stats, int level) override;
    void OnLevelUpX2() override;
    void OnTutorialTourist1() override;
    void OnUpgradeAvailableShown(int buildingLevel) override;

    void OnTutorialTourist9IconClicked() override;
    void OnTutorialTrashComplete() override;
    void OnPushScheduled(std::string_view alias) override;
    void OnPushOpened(std::string_view alias) override;

    // A step's catalogue row is read from the task's current step; a task
    // without one (made by hand, or past its last step) reports nothing.
    void OnAchieved(Services::ServiceTask& task) override;
    void OnClaimed(Services::ServiceTask& task) override;
    void OnComplete(Services::ServiceTask& task) override;

    // The world's city-completed event: only New York's completion is
    // measured, by attribution.
    void OnCityPassed(const Models::ModelCity& city);

private:
    std::shared_ptr<Platform::Analytics::AnalyticsIntegration> mIntegration;
    OfflineTouristCoins mOfflineTouristCoins;
};

} // namespace Game
