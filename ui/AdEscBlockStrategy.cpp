/*
 * Blocks the back key while either source blocks it; a null player or inner strategy counts as not
 * blocking.
 */
#include "ui/AdEscBlockStrategy.h"

#include "platform/ads/IAdPlayer.h"

namespace Game::UI {

bool AdEscBlockStrategy::IsBlocked() const {
    return (mPlayer != nullptr && mPlayer->IsPlaying()) || (mInner != nullptr && mInner->IsBlocked());
}

} // namespace Game::UI
