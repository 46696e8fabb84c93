/*
 * Turns what happens in the game into analytics events. A handler has the log service create an
 * event by name, adds its values and ends the chain with Sent, without which nothing would go out.
 * Some milestones and ad views are also passed to the attribution service, after the log, and two
 * go there alone. The handlers keep nothing between calls, so repeating a call sends its event
 * again.
 */
#include "platform/analytics/AnalyticsIntegration.h"

#include "framework/Log.h"
#include "platform/analytics/AnalyticsLogService.h"
#include "platform/analytics/AttributionService.h"

#include <utility>

namespace Platform::Analytics {

using Game::Utils::BigInteger;

namespace {

// The levels the attribution SDK measures installs by.
bool IsAttributionLevel(int level) {
    // An exact match, not a threshold: a player taken from 4 to 6 without a call for 5 is not
    // reported for 5.
    return level == 2 || level == 5 || level == 10;
}

} // namespace

// Both services must be given, as the handlers use them without a null test.
AnalyticsIntegration::AnalyticsIntegration(std::shared_ptr<AnalyticsLogService> log,
                                           std::shared_ptr<AttributionService> attribution)
    : mLog(std::move(log)), mAttribution(std::move(attribution)) {}

// Serves the events to which no values are added here; the text passed in is the event's name.
void AnalyticsIntegration::Send(std::string name) const {
    mLog->CreateEvent(std::move(name)).Sent();
}

void AnalyticsIntegration::OnBuildingAchieved(int buildingLevel) {
    Game::Utils::Log::Debug("[AnalyticsIntegration] OnBuildingAchieved");
    mLog->CreateEvent("building_achived").Add("building_level", buildingLevel).Sent();
    // Every call is logged, but attribution hears only of the chosen levels: 5 goes to both, 6 to
    // the log alone.
    if (IsAttributionLevel(buildingLevel)) {
        mAttribution->OnBuildingAchieved(buildingLevel);
    }
}

void AnalyticsIntegration::OnLevelUp(const AnalyticsEvents::LevelUpStatistics& stats, int level) {
    Game::Utils::Log::Debug("[AnalyticsIntegration] OnLevelUp");
    // The totals go as text. The level is not among the values added; it only decides below
    // whether attribution is told.
    mLog->CreateEvent("level_up")
        .Add("received_coins_buildings", stats.ReceivedCoinsBuilding.ToString())
        .Add("received_coins_level", stats.ReceivedCoinsLevel.ToString())
        .Add("spent_coins_buildings", stats.SpentCoinsBuilding.ToString())
        .Add("received_buks_level", stats.ReceivedBuksLevel.ToString())
        .Add("received_coins_tourist", stats.ReceivedCoinsTourist.ToString())
        .Sent();
    if (IsAttributionLevel(level)) {
        mAttribution->OnLevelUp(level);
    }
}

void AnalyticsIntegration::OnOfflineEarning(const AnalyticsEvents::OfflineEarning& earning) {
    // These values are added as they are, not turned into text first as in OnLevelUp.
    mLog->CreateEvent("offline_earning")
        .Add("offline_coins_amount", earning.OfflineCoinsAmount)
        .Add("offline_coins_coefficient", earning.OfflineCoinsCoefficient)
        .Add("offline_tourist_coins_amount", earning.OfflineTouristCoinsAmount)
        .Sent();
}

void AnalyticsIntegration::OnOfflineEarningX3(int buksSpent) {
    mLog->CreateEvent("offline_earning_x3").Add("spent_buks_offlinex3", buksSpent).Sent();
}

void AnalyticsIntegration::OnBuildingPurchasedButton(
    const AnalyticsEvents::BuildingPurchasedButton& purchase) {
    mLog->CreateEvent("building_purchase_button")
        .Add("building_level", purchase.BuildingLevel)
        .Add("building_cost", purchase.BuildingCost)
        .Sent();
}

void AnalyticsIntegration::OnBuildingBoughtShop(const AnalyticsEvents::BuildingBoughtShop& purchase) {
    // The currency goes as a name rather than a number, so reordering the enum would not change
    // what is sent.
    mLog->CreateEvent("building_bought_shop")
        .Add("building_level", purchase.BuildingLevel)
        .Add("building_cost", purchase.BuildingCost)
        .Add("currency", std::string(AnalyticsEvents::EnumName(purchase.Currency)))
        .Sent();
}

void AnalyticsIntegration::OnRewardedWatched(std::string_view source) {
    // A string_view does not own its text, so the source is copied for the event. Attribution is
    // told that a video was watched, but not from where.
    mLog->CreateEvent("rewarded_watched").Add("rewarded_source", std::string(source)).Sent();
    mAttribution->OnRewardedWatched();
}

void AnalyticsIntegration::OnInterstitialWatched(std::string_view source) {
    mLog->CreateEvent("interstitial_watched").Add("interstitial_source", std::string(source)).Sent();
    mAttribution->OnInterstitialWatched();
}

void AnalyticsIntegration::OnSpeedupBought(int buksSpent) {
    mLog->CreateEvent("speedup_bought").Add("spent_buks_speedup", buksSpent).Sent();
}

void AnalyticsIntegration::OnBuildingRemoved(int buildingLevel) {
    mLog->CreateEvent("building_removed").Add("building_level", buildingLevel).Sent();
}

void AnalyticsIntegration::OnUpgradeAvailableShown(int buildingLevel) {
    mLog->CreateEvent("upgrade_available_shown").Add("upgrade_building_level", buildingLevel).Sent();
}

void AnalyticsIntegration::OnAchieved(int achievementId) {
    mLog->CreateEvent("achievement_complete").Add("achievement_id", achievementId).Sent();
}

void AnalyticsIntegration::OnClaimed(int achievementId, int rewardType, const BigInteger& reward) {
    // Reward type 2 is sent as buks; every other value, 0 and unknown ones included, is sent as
    // coins.
    const AnalyticsLogService::AchievementCurrencies currency =
        rewardType == 2 ? AnalyticsLogService::AchievementCurrencies::buks
                        : AnalyticsLogService::AchievementCurrencies::coins;
    mLog->CreateEvent("achievement_claim")
        .Add("achievement_id", achievementId)
        .Add("currency", std::string(EnumName(currency)))
        .Add("achievement_reward", reward)
        .Sent();
}

void AnalyticsIntegration::OnBoxPurchasedNotEnoughCoins(int buksSpent) {
    mLog->CreateEvent("box_purchased_not_enough_coins").Add("spent_buks_building", buksSpent).Sent();
}

// Uses the same key as OnPushOpened, so scheduled and opened pushes can be matched by alias.
void AnalyticsIntegration::OnPushScheduled(std::string_view alias) {
    mLog->CreateEvent("push_scheduled").Add("notification_alias", std::string(alias)).Sent();
}

void AnalyticsIntegration::OnPushOpened(std::string_view alias) {
    mLog->CreateEvent("push_opened").Add("notification_alias", std::string(alias)).Sent();
}

// Tourists and maximum share a type, so swapped arguments would compile and send the wrong
// figures. OnTouristShipArrived takes them in the same order.
void AnalyticsIntegration::OnTouristShipSent(const BigInteger& tourists, const BigInteger& maximum,
                                             int shipLevel) {
    mLog->CreateEvent("tourist_ship_sent")
        .Add("ship_level", shipLevel)
        .Add("tourist_total_num", tourists)
        .Add("tourist_max_num", maximum)
        .Sent();
}

void AnalyticsIntegration::OnTouristShipArrived(const BigInteger& tourists, const BigInteger& maximum,
                                                int shipLevel) {
    mLog->CreateEvent("tourist_ship_arrived")
        .Add("ship_level", shipLevel)
        .Add("tourist_total_num", tourists)
        .Add("tourist_max_num", maximum)
        .Sent();
}

// The revenue comes as finished text and is passed on unchanged. Unlike the two ship events, this
// one adds no ship level.
void AnalyticsIntegration::OnTouristOffBoat(const BigInteger& tourists, const BigInteger& maximum,
                                            const std::string& revenue) {
    mLog->CreateEvent("tourist_off_boat")
        .Add("tourist_total_num", tourists)
        .Add("tourist_max_num", maximum)
        .Add("tourist_off_boat_coins", revenue)
        .Sent();
}

// Logged first and then passed to attribution, as are the openings of London and Tokyo.
void AnalyticsIntegration::OnTutorialComplete() {
    Send("tutorial_complete");
    mAttribution->OnTutorialComplete();
}

void AnalyticsIntegration::OnLondonOpened() {
    Send("london_opened");
    mAttribution->OnLondonOpened();
}

void AnalyticsIntegration::OnTokyoOpened() {
    Send("tokyo_opened");
    mAttribution->OnTokyoOpened();
}

void AnalyticsIntegration::OnRewardedWatchEnd() {
    // Goes to attribution alone; the log gets its event, with the source, from OnRewardedWatched.
    mAttribution->OnRewardedWatchEnd();
}

void AnalyticsIntegration::OnNyCompleted() {
    // No log event is made for this one.
    mAttribution->OnNyCompleted();
}

// Maps message ids 0 to 3 to their events, so id 2 sends not_enough_space; other ids are ignored.
// The text plays no part, so a change of wording does not affect the choice.
void AnalyticsIntegration::OnMessage(int id, const std::string& text) {
    (void)text;
    switch (id) {
    case 0:
        OnNotEnoughCoins();
        break;
    case 1:
        OnNotEnoughBuks();
        break;
    case 2:
        OnNotEnoughSpace();
        break;
    case 3:
        OnAdNotAvailable();
        break;
    default:
        break;
    }
}

// The events that carry the statistics alone.

void AnalyticsIntegration::OnInterstitialStarted() {
    Send("interstitial_started");
}

void AnalyticsIntegration::OnRewardedStarted() {
    Send("rewarded_started");
}

void AnalyticsIntegration::OnBoxDropped() {
    Send("box_dropped");
}

void AnalyticsIntegration::OnTutorialStep4() {
    Send("tutorial_step_4");
}

void AnalyticsIntegration::OnTutorialTrashComplete() {
    Send("tutorial_trash");
}

void AnalyticsIntegration::OnLevelUpX2() {
    // A separate event from level_up, and none of the coin totals are added to it here.
    Send("level_up_x2");
}

void AnalyticsIntegration::OnNotEnoughCoins() {
    Send("not_enough_coins");
}

void AnalyticsIntegration::OnNotEnoughBuks() {
    Send("not_enough_buks");
}

void AnalyticsIntegration::OnNotEnoughSpace() {
    Send("not_enough_space");
}

void AnalyticsIntegration::OnAdNotAvailable() {
    // Also reached through OnMessage, with id 3.
    Send("ad_not_available");
}

void AnalyticsIntegration::OnBuildingShopShown() {
    Send("building_shop_shown");
}

void AnalyticsIntegration::OnAchievementUiOpened() {
    Send("achievement_ui_opened");
}

void AnalyticsIntegration::OnSpeedUpUIOpened() {
    Send("speedup_ui_opened");
}

void AnalyticsIntegration::OnMusicOn() {
    // On and off are two event names rather than one with a value, here and for sounds.
    Send("music_on");
}

void AnalyticsIntegration::OnMusicOff() {
    Send("music_off");
}

void AnalyticsIntegration::OnSoundsOn() {
    Send("sounds_on");
}

void AnalyticsIntegration::OnSoundsOff() {
    Send("sounds_off");
}

void AnalyticsIntegration::OnMapOpened() {
    Send("map_ui_opened");
}

void AnalyticsIntegration::OnWelldoneUI10Shown() {
    // The 10 is part of the name, so this and the 15 below are separate events.
    Send("welldone_ui_10_shown");
}

void AnalyticsIntegration::OnWelldoneUI15Shown() {
    Send("welldone_ui_15_shown");
}

void AnalyticsIntegration::OnLondonTimerUIShown() {
    Send("london_timer_ui_shown");
}

void AnalyticsIntegration::OnTokyoTimerUIShown() {
    Send("tokyo_timer_ui_shown");
}

void AnalyticsIntegration::OnTutorialTourist1() {
    // The tourist steps go under separate names whose numbers skip 4 and 6, so they are no running
    // count.
    Send("tutorial_tourist_1");
}

void AnalyticsIntegration::OnTutorialTourist2() {
    Send("tutorial_tourist_2");
}

void AnalyticsIntegration::OnTutorialTourist3BoatFinger() {
    Send("tutorial_tourist_3_boat_finger");
}

void AnalyticsIntegration::OnTutorialTourist5TouristFinger() {
    Send("tutorial_tourist_5_tourist_finger");
}

void AnalyticsIntegration::OnTutorialTourist7() {
    Send("tutorial_tourist_7");
}

void AnalyticsIntegration::OnTutorialTourist8Offline() {
    Send("tutorial_tourist_8_offline");
}

void AnalyticsIntegration::OnTutorialTourist9IconClicked() {
    Send("tutorial_tourist_9_icon_clicked");
}

void AnalyticsIntegration::OnPremiumTouristsPopupShown() {
    // The name sent differs from the method's, so look for vip_service_shown in the data.
    Send("vip_service_shown");
}

void AnalyticsIntegration::OnCityCompletePopupShown() {
    Send("city_complete_shown");
}

void AnalyticsIntegration::OnNotEnoughTouristSpace() {
    // Has no id in OnMessage, where 2 gives not_enough_space, so it has to be called directly.
    Send("not_enough_tourist_space");
}

} // namespace Platform::Analytics
