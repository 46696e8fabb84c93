/*
 * Turns game moments into attribution events, each with a name and no parameters. The public
 * methods choose the name and hand it to Send, which goes through AnalyticsService::Track;
 * mService is used unchecked and must not be null.
 */
#include "platform/analytics/AttributionService.h"

#include "platform/analytics/AnalyticsService.h"

#include <utility>

namespace Platform::Analytics {

AttributionService::AttributionService(std::shared_ptr<AnalyticsService> service)
    : mService(std::move(service)) {}

void AttributionService::Send(std::string name) const {
    // Track only builds the event; Sent is what passes it on.
    mService->Track(std::move(name)).Sent();
}

void AttributionService::OnBuildingAchieved(int level) const {
    // Level 5 gives "ce_building5". No level is filtered out here.
    Send("ce_building" + std::to_string(level));
}

void AttributionService::OnLevelUp(int level) const {
    Send("ce_level" + std::to_string(level));
}

void AttributionService::OnRewardedWatched() const {
    Send("ce_watch");
}

void AttributionService::OnRewardedWatchEnd() const {
    Send("ce_watchend");
}

void AttributionService::OnInterstitialWatched() const {
    Send("ce_inters");
}

void AttributionService::OnTutorialComplete() const {
    Send("tutorial_complete");
}

void AttributionService::OnNyCompleted() const {
    Send("ce_ny_complete");
}

void AttributionService::OnLondonOpened() const {
    Send(LondonOpened);
}

void AttributionService::OnTokyoOpened() const {
    Send(TokyoOpened);
}

} // namespace Platform::Analytics
