/*
 * Lets the board report a watched interstitial through an interface of its own, while the shared
 * ad analytics object does the sending.
 */
#pragma once

#include "field/plugins/IInterstitialAnalytics.h"

#include <memory>

namespace Platform::Advertise {
class IAdAnalytics;
}

namespace Game::Scenes {

// The board's "interstitial_watched", sent with the ads' other events.
class FieldInterstitialAnalytics final : public Plugins::ViewLevel::IInterstitialAnalytics {
public:
    explicit FieldInterstitialAnalytics(std::shared_ptr<Platform::Advertise::IAdAnalytics> analytics)
        : mAnalytics(std::move(analytics)) {}

    void OnInterstitialWatched(std::string_view source) override;

private:
    // Shared ownership keeps the analytics alive as long as this adapter.
    std::shared_ptr<Platform::Advertise::IAdAnalytics> mAnalytics;
};

} // namespace Game::Scenes
