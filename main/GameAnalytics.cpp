/*
 * Passes game events on to one analytics integration. Most handlers forward their arguments as
 * they are; the others choose between calls by a flag or a city, pack values into an event, or
 * leave out what the integration does not take. The task handlers first look up the catalogue row
 * of the current step and send nothing without one. The integration is used directly by the
 * handlers that send, so it must not be null.
 */
#include "main/GameAnalytics.h"

#include "core/models/City.h"
#include "core/models/ModelCity.h"
#include "core/models/ModelTask.h"
#include "platform/analytics/AnalyticsIntegration.h"
#include "platform/analytics/LevelUpStatistics.h"
#include "services/ModelPlayerStatLevel.h"
#include "services/tasks/ServiceTask.h"
#include "services/tasks/TaskStep.h"

#include <utility>

namespace Game {

namespace {

// The catalogue row of the task's current step, or none.
const Services::ModelTask* CurrentRow(const Services::ServiceTask& task) {
    // There are two ways to end with none: the task has no current step, or the step has no model.
    // The pointer is borrowed from the step, so use it within the handler and do not keep it.
    const Services::TaskStep* step = task.CurrentStep.Value();
    return step != nullptr ? step->Model.get() : nullptr;
}

} // namespace

// The callback may be empty; OnOfflineEarning then reports zero tourist coins.
GameAnalytics::GameAnalytics(std::shared_ptr<Platform::Analytics::AnalyticsIntegration> integration,
                             OfflineTouristCoins offlineTouristCoins)
    : mIntegration(std::move(integration)), mOfflineTouristCoins(std::move(offlineTouristCoins)) {}

void GameAnalytics::OnBuildingPurchasedButton(int level, const Utils::BigInteger& cost) {
    mIntegration->OnBuildingPurchasedButton({level, cost});
}

void GameAnalytics::OnTouristShipArrived(const Utils::BigInteger& tourists, const Utils::BigInteger& maximum,
                                         int shipLevel) {
    mIntegration->OnTouristShipArrived(tourists, maximum, shipLevel);
}

void GameAnalytics::OnTouristShipSent(const Utils::BigInteger& tourists, const Utils::BigInteger& maximum,
                                      int shipLevel) {
    mIntegration->OnTouristShipSent(tourists, maximum, shipLevel);
}

// The integration's event takes no amounts, so both parameters stay unnamed and are left out.
void GameAnalytics::OnNotEnoughTouristSpace(const Utils::BigInteger&, const Utils::BigInteger&) {
    mIntegration->OnNotEnoughTouristSpace();
}

void GameAnalytics::OnTouristOffBoat(const Utils::BigInteger& tourists, const Utils::BigInteger& maximum,
                                     const std::string& revenue) {
    mIntegration->OnTouristOffBoat(tourists, maximum, revenue);
}

void GameAnalytics::OnMessage(int id, const std::string& text) {
    mIntegration->OnMessage(id, text);
}

void GameAnalytics::OnBuildingShopShown() {
    mIntegration->OnBuildingShopShown();
}

// A purchase by video has no cost to pass on, so the event is built from the level alone, while
// OnBuildingBoughtShop sends a cost with Coins as its currency.
void GameAnalytics::OnBuildingBoughtShopByVideo(int level) {
    mIntegration->OnBuildingBoughtShop(Platform::Analytics::AnalyticsEvents::BuildingBoughtShop::CreateForVideo(level));
}

void GameAnalytics::OnBuildingBoughtShop(int level, const Utils::BigInteger& cost) {
    mIntegration->OnBuildingBoughtShop(
        {level, cost, Platform::Analytics::AnalyticsEvents::BuildingBoughtShop::Currencies::Coins});
}

void GameAnalytics::OnSpeedUpUIOpened() {
    mIntegration->OnSpeedUpUIOpened();
}

void GameAnalytics::OnSpeedupBought(int buksSpent) {
    mIntegration->OnSpeedupBought(buksSpent);
}

void GameAnalytics::OnMusicSwitched(bool on) {
    if (on) {
        mIntegration->OnMusicOn();
    } else {
        mIntegration->OnMusicOff();
    }
}

void GameAnalytics::OnSoundsSwitched(bool on) {
    if (on) {
        mIntegration->OnSoundsOn();
    } else {
        mIntegration->OnSoundsOff();
    }
}

void GameAnalytics::OnOfflineEarning(const Platform::Utils::BigDecimal& buildingsRevenue, float coefficient) {
    // The callback is asked when the event is sent and not at construction, so the event carries
    // the amount as it is at that moment.
    const Utils::BigInteger tourists = mOfflineTouristCoins ? mOfflineTouristCoins() : Utils::BigInteger(0);
    mIntegration->OnOfflineEarning({buildingsRevenue, coefficient, tourists});
}

void GameAnalytics::OnOfflineEarningX3(int buksSpent) {
    mIntegration->OnOfflineEarningX3(buksSpent);
}

void GameAnalytics::OnBoxDropped() {
    mIntegration->OnBoxDropped();
}

void GameAnalytics::OnBuildingRemoved(int buildingLevel) {
    mIntegration->OnBuildingRemoved(buildingLevel);
}

// The view is passed on without copying its text, so the caller must keep that text alive for the
// length of the call. The same holds for the other handlers that take a string_view.
void GameAnalytics::OnInterstitialWatched(std::string_view source) {
    mIntegration->OnInterstitialWatched(source);
}

void GameAnalytics::OnInterstitialStarted() {
    mIntegration->OnInterstitialStarted();
}

void GameAnalytics::OnRewardedStarted() {
    mIntegration->OnRewardedStarted();
}

void GameAnalytics::OnRewardedWatched(std::string_view source) {
    mIntegration->OnRewardedWatched(source);
}

void GameAnalytics::OnRewardedWatchEnd() {
    mIntegration->OnRewardedWatchEnd();
}

void GameAnalytics::OnAchievementUiOpened() {
    mIntegration->OnAchievementUiOpened();
}

void GameAnalytics::OnMapOpened() {
    mIntegration->OnMapOpened();
}

// London and Tokyo are the cities with an opening event; another city, such as New York, sends
// nothing.
void GameAnalytics::OnCityOpened(Config::City city) {
    if (city == Config::City::London) {
        mIntegration->OnLondonOpened();
    } else if (city == Config::City::Tokyo) {
        mIntegration->OnTokyoOpened();
    }
}

void GameAnalytics::OnCityCompletePopupShown() {
    mIntegration->OnCityCompletePopupShown();
}

// The choice is the same as in OnCityOpened, but kept separately: a city added to one of the two
// has to be added to the other as well if both events are wanted.
void GameAnalytics::OnNewCityTimerShown(Config::City city) {
    if (city == Config::City::London) {
        mIntegration->OnLondonTimerUIShown();
    } else if (city == Config::City::Tokyo) {
        mIntegration->OnTokyoTimerUIShown();
    }
}

void GameAnalytics::OnNotEnoughCoins() {
    mIntegration->OnNotEnoughCoins();
}

void GameAnalytics::OnBoxPurchasedNotEnoughCoins(int buksSpent) {
    mIntegration->OnBoxPurchasedNotEnoughCoins(buksSpent);
}

void GameAnalytics::OnPremiumTouristsPopupShown() {
    mIntegration->OnPremiumTouristsPopupShown();
}

// The statistics are packed by position, so only their order tells them apart. Swapping two
// entries of the same type would still compile and would report the figures under the wrong
// headings.
void GameAnalytics::OnLevelUp(const Services::ModelPlayerStatLevel& stats, int level) {
    mIntegration->OnLevelUp({stats.ReceivedCoinsBuilding, stats.ReceivedCoinsLevel, stats.SpentCoinsBuilding,
                             stats.ReceivedBuksLevel, stats.ReceivedCoinsTourist},
                            level);
}

void GameAnalytics::OnLevelUpX2() {
    mIntegration->OnLevelUpX2();
}

void GameAnalytics::OnTutorialTourist1() {
    mIntegration->OnTutorialTourist1();
}

void GameAnalytics::OnUpgradeAvailableShown(int buildingLevel) {
    mIntegration->OnUpgradeAvailableShown(buildingLevel);
}

void GameAnalytics::OnTutorialTourist9IconClicked() {
    mIntegration->OnTutorialTourist9IconClicked();
}

void GameAnalytics::OnTutorialTrashComplete() {
    mIntegration->OnTutorialTrashComplete();
}

void GameAnalytics::OnPushScheduled(std::string_view alias) {
    mIntegration->OnPushScheduled(alias);
}

void GameAnalytics::OnPushOpened(std::string_view alias) {
    mIntegration->OnPushOpened(alias);
}

// The id comes from the step that is current during this call, so call it before the task moves
// on; afterwards the row would be that of the next step, or none, and then nothing is sent.
void GameAnalytics::OnAchieved(Services::ServiceTask& task) {
    if (const Services::ModelTask* row = CurrentRow(task)) {
        mIntegration->OnAchieved(row->Id);
    }
}

// Id, reward type and reward value are read from one row, so they belong to the same step. As with
// OnAchieved, the claimed step must still be the current one when this runs.
void GameAnalytics::OnClaimed(Services::ServiceTask& task) {
    if (const Services::ModelTask* row = CurrentRow(task)) {
        mIntegration->OnClaimed(row->Id, row->RewardType(), row->RewardValue());
    }
}

// Completing a task sends no event from here; OnAchieved and OnClaimed are the task handlers that
// report.
void GameAnalytics::OnComplete(Services::ServiceTask&) {}

// New York is the one city whose passing is reported; for London or Tokyo the call ends without an
// event.
void GameAnalytics::OnCityPassed(const Models::ModelCity& city) {
    if (city.CityAlias == Config::City::NewYork) {
        mIntegration->OnNyCompleted();
    }
}

} // namespace Game
