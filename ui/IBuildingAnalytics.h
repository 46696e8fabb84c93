#pragma once

#include <string_view>

namespace Game::UI {

// The analytics events of the new-building window and the building-level
// reward window. The analytics integration implements it; a window without
// one sends nothing.
class IBuildingAnalytics {
public:
    virtual ~IBuildingAnalytics() = default;

    // building_achived, with the level counted from 1.
    virtual void OnBuildingAchieved(int) {}
    // interstitial_watched with its source.
    virtual void OnInterstitialWatched(std::string_view) {}
    // tutorial_tourist_2, once the first boat's tutorial has started.
    virtual void OnTutorialTourist2() {}
    // welldone_ui_10_shown / welldone_ui_15_shown.
    virtual void OnWelldoneUI10Shown() {}
    virtual void OnWelldoneUI15Shown() {}
    // rewarded_watched with its source; the reward window sends it itself,
    // before its video starts.
    virtual void OnRewardedWatched(std::string_view) {}
};

} // namespace Game::UI
