/*
 * Starts an event through AnalyticsService and fills in the player's statistics, so that whatever
 * a caller adds afterwards comes behind them.
 */
#include "platform/analytics/AnalyticsLogService.h"

#include "platform/analytics/AnalyticsService.h"

#include <utility>

namespace Platform::Analytics {

AnalyticsLogService::AnalyticsLogService(std::shared_ptr<AnalyticsService> service,
                                         std::shared_ptr<const IPlayerStat> stat)
    : mService(std::move(service)), mStat(std::move(stat)) {}

AnalyticsData AnalyticsLogService::CreateEvent(std::string name) const {
    AnalyticsData event = mService->Log(std::move(name));
    if (mStat) {
        // Parameters() is asked again for each event; without a player stat the event starts
        // empty.
        for (RemoteConfigParameter& parameter : mStat->Parameters()) {
            event.Add(std::move(parameter));
        }
    }
    return event;
}

std::string_view EnumName(AnalyticsLogService::AchievementCurrencies currency) {
    // Anything other than buks is reported as coins.
    return currency == AnalyticsLogService::AchievementCurrencies::buks ? "buks" : "coins";
}

} // namespace Platform::Analytics
