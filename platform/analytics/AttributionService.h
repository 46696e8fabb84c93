#pragma once

#include <memory>
#include <string>

namespace Platform::Analytics {

class AnalyticsService;

// The few events the attribution SDK measures installs by, each without
// parameters. London's and Tokyo's names begin with a Cyrillic es, as the
// attribution dashboards know them.
class AttributionService {
public:
    static constexpr const char* LondonOpened = "\xD1\x81"
                                                "e_london_opened";
    static constexpr const char* TokyoOpened = "\xD1\x81"
                                               "e_tokyo_opened";

    explicit AttributionService(std::shared_ptr<AnalyticsService> service);

    // "ce_building{level}" and "ce_level{level}"; the integration calls them
    // at 2, 5 and 10 only.
    void OnBuildingAchieved(int level) const;
    void OnLevelUp(int level) const;
    void OnRewardedWatched() const;
    void OnRewardedWatchEnd() const;
    void OnInterstitialWatched() const;
    void OnTutorialComplete() const;
    void OnNyCompleted() const;
    void OnLondonOpened() const;
    void OnTokyoOpened() const;

private:
    void Send(std::string name) const;

    std::shared_ptr<AnalyticsService> mService;
};

} // namespace Platform::Analytics
