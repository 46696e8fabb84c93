#pragma once

#include <string_view>

namespace Game::Plugins::ViewLevel {

// The one analytics event the field's ad plugin sends.
class IInterstitialAnalytics {
public:
    virtual ~IInterstitialAnalytics() = default;

    // "interstitial_watched": an interstitial was shown; the source says for
    // what ("box", "merge", "delete").
    virtual void OnInterstitialWatched(std::string_view source) = 0;
};

} // namespace Game::Plugins::ViewLevel
