#pragma once

#include "platform/analytics/AnalyticsData.h"
#include "platform/analytics/IPlayerStat.h"

#include <memory>
#include <string>
#include <string_view>

namespace Platform::Analytics {

class AnalyticsService;

// Makes the analytics events of the game's catalogue: each begins with the
// player's statistics as they are now.
class AnalyticsLogService {
public:
    // The currencies a task reward is reported in.
    enum class AchievementCurrencies { coins = 0, buks = 1 };

    AnalyticsLogService(std::shared_ptr<AnalyticsService> service, std::shared_ptr<const IPlayerStat> stat);

    AnalyticsData CreateEvent(std::string name) const;

private:
    std::shared_ptr<AnalyticsService> mService;
    std::shared_ptr<const IPlayerStat> mStat;
};

std::string_view EnumName(AnalyticsLogService::AchievementCurrencies currency);

} // namespace Platform::Analytics
