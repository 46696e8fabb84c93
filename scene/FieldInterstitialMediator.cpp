/*
 * Starts the wrapped mediator's interstitial and hands its task straight back.
 */
#include "scene/FieldInterstitialMediator.h"

#include "platform/ads/AdMediator.h"

namespace Game::Scenes {

Utils::Task<bool> FieldInterstitialMediator::InterstitialShow() {
    return mMediator->InterstitialShow();
}

} // namespace Game::Scenes
