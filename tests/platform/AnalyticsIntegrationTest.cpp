/*
 * Checks which recorded events the calls on AnalyticsIntegration leave behind. A rig puts the
 * integration over a real AnalyticsService whose two local SDKs write into one shared recorder, so
 * log events and attribution events end up in a single ordered list. A catalogue pairs calls with
 * the exact event, parameters and attribution names they must produce, and one test plays each
 * entry on a rig of its own. The other tests show that the player's statistics are taken when an
 * event is built, not when it is sent, and pin the spelling of attribution names.
 */
#include "platform/analytics/AnalyticsIntegration.h"

#include "framework/BigDecimal.h"
#include "framework/BigInteger.h"
#include "platform/analytics/AnalyticsLogService.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/AttributionService.h"
#include "platform/analytics/LocalAnalyticsSdk.h"
#include "platform/analytics/LocalAttributionSdk.h"
#include "platform/analytics/MemoryEventRecorder.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Platform::Analytics;
using Game::Utils::BigInteger;
using Parameters = std::vector<AnalyticsEvent::Parameter>;

// The player as the events see them; the coins can change between events.
struct FixedPlayerStat final : IPlayerStat {
    // Hands over the nine statistics in the order the events must carry them, using integers, big
    // numbers, a float and a text so that the conversion of each kind is exercised. Coins come
    // first, which a later test relies on when it looks at parameter 0.
    std::vector<RemoteConfigParameter> Parameters() const override {
        return {{"coins_amount", Coins},
                {"buks_amount", BigInteger(3)},
                {"exp_amount", BigInteger(40)},
                {"session_num", 2},
                {"coins_per_sec", Platform::Utils::BigDecimal(7.5)},
                {"level_num", 1},
                {"free_field_amount", 4},
                {"speedup_coefficient", 100.0f},
                {"city", std::string("NewYork")}};
    }
    BigInteger Coins = 250;
};

// The same nine values as the SDK receives them: big integers and decimals turn into text, such as
// 7.5 into "7.5", while an int arrives as a 64-bit integer and the float 100 as a double. The
// order counts, because the lists are compared as vectors.
const Parameters& Statistics() {
    static const Parameters nine = {{"coins_amount", std::string("250")},   {"buks_amount", std::string("3")},
                                    {"exp_amount", std::string("40")},      {"session_num", std::int64_t{2}},
                                    {"coins_per_sec", std::string("7.5")},  {"level_num", std::int64_t{1}},
                                    {"free_field_amount", std::int64_t{4}}, {"speedup_coefficient", 100.0},
                                    {"city", std::string("NewYork")}};
    return nine;
}

// The integration over a service whose SDK is ready or not yet, with every
// event recorded.
struct Rig {
    // A ready rig starts the service in the constructor, so events go straight to the recorder.
    // With false the service stays unstarted until the test calls Start, and events logged before
    // that are held.
    explicit Rig(bool ready = true) {
        LocalAnalyticsSdk::Options options;
        // Answers come on the calling thread, so these tests need no main-thread queue to drain
        // and no waiting.
        options.Inline = true;
        if (!ready) {
            // A fetch that gets no answer does not hold events back once Start is called: the
            // service counts as ready before the remote values arrive.
            options.Fetch = LocalAnalyticsSdk::FetchOutcomes::Hangs;
        }
        Service = std::make_shared<AnalyticsService>(std::make_unique<LocalAnalyticsSdk>(options, Events),
                                                     std::make_shared<LocalAttributionSdk>(Events));
        Integration =
            std::make_unique<AnalyticsIntegration>(std::make_shared<AnalyticsLogService>(Service, Stat),
                                                   std::make_shared<AttributionService>(Service));
        if (ready) {
            Start();
        }
    }
    void Start() { (void)Service->Initialize("", "com.quayvale", "com.quayvale", false, nullptr); }

    // Members with initializers are ready before the constructor body runs, so the body can hand
    // this recorder to both SDKs.
    std::shared_ptr<MemoryEventRecorder> Events = std::make_shared<MemoryEventRecorder>();
    std::shared_ptr<FixedPlayerStat> Stat = std::make_shared<FixedPlayerStat>();
    std::shared_ptr<AnalyticsService> Service;
    std::unique_ptr<AnalyticsIntegration> Integration;
};

// One call and the complete trace it must leave. A row with neither an event nor tracks, such as
// messages 4 and 5, demands that nothing is recorded.
struct EventCase {
    std::string Method;
    std::function<void(AnalyticsIntegration&)> Call;
    // Empty: the method sends no analytics event.
    std::string Event;
    Parameters Own;
    // The attribution events that follow, in order.
    std::vector<std::string> Tracks;
};

// Lists the calls with arguments or attribution first, then adds the simple ones from a shorter
// table. Where a number picks the outcome, several rows cover it: currency 1 is written as coins
// and 2 as buks, and messages 0 to 3 give the three shortage events and the missing ad, while 4
// and 5 give nothing.
std::vector<EventCase> Catalogue() {
    using I = AnalyticsIntegration;
    using namespace AnalyticsEvents;
    // The literal is split because a hex escape takes in the hex digits that follow it, and the e
    // of the name is one: joined, \x81e would be read as a single escape. The two bytes are one
    // Cyrillic letter in UTF-8, so the name only looks as if it began with a Latin c.
    const std::string london = "\xD1\x81"
                               "e_london_opened";
    const std::string tokyo = "\xD1\x81"
                              "e_tokyo_opened";
    // Levels 3, 5 and 10 of the first call show the split between the two services: the log event
    // goes out for each of them, while attribution follows for 5 and 10 and stays silent for 3.
    std::vector<EventCase> cases = {
        {"OnBuildingAchieved(3)",
         [](I& a) { a.OnBuildingAchieved(3); },
         "building_achived",
         {{"building_level", std::int64_t{3}}},
         {}},
        {"OnBuildingAchieved(5)",
         [](I& a) { a.OnBuildingAchieved(5); },
         "building_achived",
         {{"building_level", std::int64_t{5}}},
         {"ce_building5"}},
        {"OnBuildingAchieved(10)",
         [](I& a) { a.OnBuildingAchieved(10); },
         "building_achived",
         {{"building_level", std::int64_t{10}}},
         {"ce_building10"}},
        {"OnLevelUp(3)",
         [](I& a) {
             // Five different numbers, so two fields in the wrong order would show. The level
             // itself is not among the event's own parameters; it decides the attribution, which
             // is why 3 sends no track and the next row, with 2, sends ce_level2.
             a.OnLevelUp({1, 2, 3, 4, 5}, 3);
         },
         "level_up",
         {{"received_coins_buildings", std::string("1")},
          {"received_coins_level", std::string("2")},
          {"spent_coins_buildings", std::string("3")},
          {"received_buks_level", std::string("4")},
          {"received_coins_tourist", std::string("5")}},
         {}},
        {"OnLevelUp(2)",
         [](I& a) { a.OnLevelUp({}, 2); },
         "level_up",
         {{"received_coins_buildings", std::string("0")},
          {"received_coins_level", std::string("0")},
          {"spent_coins_buildings", std::string("0")},
          {"received_buks_level", std::string("0")},
          {"received_coins_tourist", std::string("0")}},
         {"ce_level2"}},
        {"OnOfflineEarning",
         [](I& a) {
             // The big amounts travel as text and the float coefficient as a double, so 12.5, 3
             // and 40 arrive as "12.5", 3.0 and "40".
             a.OnOfflineEarning({Platform::Utils::BigDecimal(12.5), 3.f, 40});
         },
         "offline_earning",
         {{"offline_coins_amount", std::string("12.5")},
          {"offline_coins_coefficient", 3.0},
          {"offline_tourist_coins_amount", std::string("40")}},
         {}},
        {"OnOfflineEarningX3",
         [](I& a) { a.OnOfflineEarningX3(5); },
         "offline_earning_x3",
         {{"spent_buks_offlinex3", std::int64_t{5}}},
         {}},
        {"OnBuildingPurchasedButton",
         [](I& a) {
             a.OnBuildingPurchasedButton({0, 125});
         },
         "building_purchase_button",
         {{"building_level", std::int64_t{0}}, {"building_cost", std::string("125")}},
         {}},
        {"OnBuildingBoughtShop",
         [](I& a) {
             // The currency goes out as a lower-case word. In the video row that follows, the
             // factory takes just the level, and the event still carries a cost of 1 with the
             // currency video.
             a.OnBuildingBoughtShop({4, 900, BuildingBoughtShop::Currencies::Buks});
         },
         "building_bought_shop",
         {{"building_level", std::int64_t{4}},
          {"building_cost", std::string("900")},
          {"currency", std::string("buks")}},
         {}},
        {"OnBuildingBoughtShop(video)",
         [](I& a) { a.OnBuildingBoughtShop(BuildingBoughtShop::CreateForVideo(6)); },
         "building_bought_shop",
         {{"building_level", std::int64_t{6}},
          {"building_cost", std::string("1")},
          {"currency", std::string("video")}},
         {}},
        {"OnRewardedWatched",
         [](I& a) { a.OnRewardedWatched("shop"); },
         "rewarded_watched",
         {{"rewarded_source", std::string("shop")}},
         {"ce_watch"}},
        {"OnInterstitialWatched",
         [](I& a) { a.OnInterstitialWatched("merge"); },
         "interstitial_watched",
         {{"interstitial_source", std::string("merge")}},
         {"ce_inters"}},
        {"OnSpeedupBought",
         [](I& a) { a.OnSpeedupBought(5); },
         "speedup_bought",
         {{"spent_buks_speedup", std::int64_t{5}}},
         {}},
        {"OnBuildingRemoved",
         [](I& a) { a.OnBuildingRemoved(2); },
         "building_removed",
         {{"building_level", std::int64_t{2}}},
         {}},
        {"OnUpgradeAvailableShown",
         [](I& a) { a.OnUpgradeAvailableShown(7); },
         "upgrade_available_shown",
         {{"upgrade_building_level", std::int64_t{7}}},
         {}},
        {"OnAchieved",
         [](I& a) { a.OnAchieved(101); },
         "achievement_complete",
         {{"achievement_id", std::int64_t{101}}},
         {}},
        {"OnClaimed(coins)",
         [](I& a) { a.OnClaimed(101, 1, 500); },
         "achievement_claim",
         {{"achievement_id", std::int64_t{101}},
          {"currency", std::string("coins")},
          {"achievement_reward", std::string("500")}},
         {}},
        {"OnClaimed(buks)",
         [](I& a) { a.OnClaimed(7, 2, 3); },
         "achievement_claim",
         {{"achievement_id", std::int64_t{7}},
          {"currency", std::string("buks")},
          {"achievement_reward", std::string("3")}},
         {}},
        {"OnBoxPurchasedNotEnoughCoins",
         [](I& a) { a.OnBoxPurchasedNotEnoughCoins(5); },
         "box_purchased_not_enough_coins",
         {{"spent_buks_building", std::int64_t{5}}},
         {}},
        {"OnPushScheduled",
         [](I& a) { a.OnPushScheduled("Offline"); },
         "push_scheduled",
         {{"notification_alias", std::string("Offline")}},
         {}},
        {"OnPushOpened",
         [](I& a) { a.OnPushOpened("DailyTask"); },
         "push_opened",
         {{"notification_alias", std::string("DailyTask")}},
         {}},
        {"OnTouristShipSent",
         [](I& a) { a.OnTouristShipSent(12, 20, 1); },
         "tourist_ship_sent",
         {{"ship_level", std::int64_t{1}},
          {"tourist_total_num", std::string("12")},
          {"tourist_max_num", std::string("20")}},
         {}},
        {"OnTouristShipArrived",
         [](I& a) { a.OnTouristShipArrived(12, 20, 2); },
         "tourist_ship_arrived",
         {{"ship_level", std::int64_t{2}},
          {"tourist_total_num", std::string("12")},
          {"tourist_max_num", std::string("20")}},
         {}},
        {"OnTouristOffBoat",
         [](I& a) { a.OnTouristOffBoat(12, 20, "3600"); },
         "tourist_off_boat",
         {{"tourist_total_num", std::string("12")},
          {"tourist_max_num", std::string("20")},
          {"tourist_off_boat_coins", std::string("3600")}},
         {}},
        {"OnTutorialComplete",
         [](I& a) { a.OnTutorialComplete(); },
         "tutorial_complete",
         {},
         {"tutorial_complete"}},
        {"OnLondonOpened", [](I& a) { a.OnLondonOpened(); }, "london_opened", {}, {london}},
        {"OnTokyoOpened", [](I& a) { a.OnTokyoOpened(); }, "tokyo_opened", {}, {tokyo}},
        {"OnRewardedWatchEnd", [](I& a) { a.OnRewardedWatchEnd(); }, "", {}, {"ce_watchend"}},
        {"OnNyCompleted", [](I& a) { a.OnNyCompleted(); }, "", {}, {"ce_ny_complete"}},
        {"OnMessage(0)", [](I& a) { a.OnMessage(0, "x"); }, "not_enough_coins", {}, {}},
        {"OnMessage(1)", [](I& a) { a.OnMessage(1, "x"); }, "not_enough_buks", {}, {}},
        {"OnMessage(2)", [](I& a) { a.OnMessage(2, "Not enough space"); }, "not_enough_space", {}, {}},
        {"OnMessage(3)", [](I& a) { a.OnMessage(3, "Ad not available now"); }, "ad_not_available", {}, {}},
        {"OnMessage(4)", [](I& a) { a.OnMessage(4, "x"); }, "", {}, {}},
        {"OnMessage(5)", [](I& a) { a.OnMessage(5, "x"); }, "", {}, {}},
    };
    // The events that carry the statistics alone.
    const std::vector<std::pair<std::string, void (I::*)()>> plain = {
        {"interstitial_started", &I::OnInterstitialStarted},
        {"rewarded_started", &I::OnRewardedStarted},
        {"box_dropped", &I::OnBoxDropped},
        {"tutorial_step_4", &I::OnTutorialStep4},
        {"tutorial_trash", &I::OnTutorialTrashComplete},
        {"level_up_x2", &I::OnLevelUpX2},
        {"not_enough_coins", &I::OnNotEnoughCoins},
        {"not_enough_buks", &I::OnNotEnoughBuks},
        {"not_enough_space", &I::OnNotEnoughSpace},
        {"ad_not_available", &I::OnAdNotAvailable},
        {"building_shop_shown", &I::OnBuildingShopShown},
        {"achievement_ui_opened", &I::OnAchievementUiOpened},
        {"speedup_ui_opened", &I::OnSpeedUpUIOpened},
        {"music_on", &I::OnMusicOn},
        {"music_off", &I::OnMusicOff},
        {"sounds_on", &I::OnSoundsOn},
        {"sounds_off", &I::OnSoundsOff},
        {"map_ui_opened", &I::OnMapOpened},
        {"welldone_ui_10_shown", &I::OnWelldoneUI10Shown},
        {"welldone_ui_15_shown", &I::OnWelldoneUI15Shown},
        {"london_timer_ui_shown", &I::OnLondonTimerUIShown},
        {"tokyo_timer_ui_shown", &I::OnTokyoTimerUIShown},
        {"tutorial_tourist_1", &I::OnTutorialTourist1},
        {"tutorial_tourist_2", &I::OnTutorialTourist2},
        {"tutorial_tourist_3_boat_finger", &I::OnTutorialTourist3BoatFinger},
        {"tutorial_tourist_5_tourist_finger", &I::OnTutorialTourist5TouristFinger},
        {"tutorial_tourist_7", &I::OnTutorialTourist7},
        {"tutorial_tourist_8_offline", &I::OnTutorialTourist8Offline},
        {"tutorial_tourist_9_icon_clicked", &I::OnTutorialTourist9IconClicked},
        {"vip_service_shown", &I::OnPremiumTouristsPopupShown},
        {"city_complete_shown", &I::OnCityCompletePopupShown},
        {"not_enough_tourist_space", &I::OnNotEnoughTouristSpace},
    };
    for (const auto& [event, method] : plain) {
        // The lambda copies the method pointer, so the row stays usable after the short table is
        // gone. The event name doubles as the label.
        cases.push_back({event.c_str(), [method](I& a) { (a.*method)(); }, event, {}, {}});
    }
    return cases;
}

TEST(AnalyticsIntegrationTest, EveryEventCarriesTheNineStatisticsThenItsOwnParametersThenItsAttribution) {
    for (const EventCase& c : Catalogue()) {
        SCOPED_TRACE(c.Method);
        // A new rig for each row, so the recorder holds the events of this call alone.
        Rig rig;
        c.Call(*rig.Integration);
        std::vector<AnalyticsEvent> expected;
        if (!c.Event.empty()) {
            // Copied first, because the shared list is returned by const reference and the row's
            // own parameters have to be appended.
            Parameters parameters = Statistics();
            parameters.insert(parameters.end(), c.Own.begin(), c.Own.end());
            expected.push_back({AnalyticsEvent::Kinds::Log, c.Event, parameters});
        }
        for (const std::string& track : c.Tracks) {
            expected.push_back({AnalyticsEvent::Kinds::Track, track, {}});
        }
        // Comparing whole lists catches a missing, doubled or misplaced event as well as a wrong
        // one. OnBuildingAchieved(5) must give one log event with ten parameters, the nine and
        // building_level, and then the track ce_building5 with none.
        EXPECT_EQ(rig.Events->Events(), expected);
    }
}

TEST(AnalyticsIntegrationTest, AnEventBuiltBeforeTheSdkIsReadyKeepsTheStatisticsOfItsMoment) {
    Rig rig(false);
    // Built while the coins stand at 250 and then held, as the service has not been started.
    rig.Integration->OnBoxDropped();
    rig.Stat->Coins = 999;
    rig.Start();
    rig.Integration->OnBoxDropped();
    const std::vector<AnalyticsEvent> events = rig.Events->Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Parameters.at(0).Value, (AnalyticsEvent::Parameter{"", std::string("250")}.Value));
    EXPECT_EQ(events[1].Parameters.at(0).Value, (AnalyticsEvent::Parameter{"", std::string("999")}.Value));
}

TEST(AttributionServiceTest, LondonAndTokyoBeginWithACyrillicEsAndLevelsAreWrittenPlain) {
    const std::string london = AttributionService::LondonOpened;
    const std::string tokyo = AttributionService::TokyoOpened;
    // The Cyrillic letter takes two bytes: 2 plus the 15 of e_london_opened make 17, and 2 plus
    // the 14 of e_tokyo_opened make 16. A Latin c would give one byte less in both.
    EXPECT_EQ(london.size(), 17u);
    EXPECT_EQ(tokyo.size(), 16u);
    EXPECT_EQ(london.substr(0, 3), "\xD1\x81"
                                   "e");
    EXPECT_EQ(tokyo.substr(2), "e_tokyo_opened");
    Rig rig;
    // Used without the integration, so no log event with statistics comes along and the recorder
    // shows the two tracks alone, their names prefixed with "track:".
    AttributionService attribution(rig.Service);
    attribution.OnBuildingAchieved(10);
    attribution.OnLevelUp(2);
    EXPECT_EQ(rig.Events->Names(), (std::vector<std::string>{"track:ce_building10", "track:ce_level2"}));
}

} // namespace
