/*
 * Hands out at most one queued press per Sample call; the rest wait.
 */
#include "engine/BackKey.h"

namespace Engine {

void BackKey::Sample() {
    mWentDown = mQueued > 0;
    if (mWentDown) {
        --mQueued;
    }
}

} // namespace Engine
