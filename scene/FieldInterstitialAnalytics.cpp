/*
 * Passes the source on unchanged to the shared analytics object, which must not be null.
 */
#include "scene/FieldInterstitialAnalytics.h"

#include "platform/ads/IAdAnalytics.h"

namespace Game::Scenes {

void FieldInterstitialAnalytics::OnInterstitialWatched(std::string_view source) {
    mAnalytics->OnInterstitialWatched(source);
}

} // namespace Game::Scenes
