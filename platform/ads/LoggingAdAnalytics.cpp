/*
 * Writes each ad event as one line in the log, through a single helper that adds the common
 * prefix.
 */
#include "platform/ads/LoggingAdAnalytics.h"

#include "framework/Log.h"

#include <string>

namespace Platform::Advertise {

namespace {

void Report(std::string_view event) {
    Game::Utils::Log::Info("[AdAnalytics] " + std::string(event));
}

} // namespace

void LoggingAdAnalytics::OnInterstitialStarted() {
    Report("interstitial_started");
}

void LoggingAdAnalytics::OnRewardedStarted() {
    Report("rewarded_started");
}

// One call stands for two events, joined by a semicolon: the source "shop" logs "[AdAnalytics]
// rewarded_watched rewarded_source=shop; ce_watch".
void LoggingAdAnalytics::OnRewardedWatched(std::string_view source) {
    Report("rewarded_watched rewarded_source=" + std::string(source) + "; ce_watch");
}

void LoggingAdAnalytics::OnRewardedWatchEnd() {
    Report("ce_watchend");
}

void LoggingAdAnalytics::OnInterstitialWatched(std::string_view source) {
    Report("interstitial_watched interstitial_source=" + std::string(source) + "; ce_inters");
}

} // namespace Platform::Advertise
