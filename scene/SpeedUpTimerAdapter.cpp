/*
 * Passes the question on to the timer; without one, nothing counts.
 */
#include "scene/SpeedUpTimerAdapter.h"

#include "services/ServiceTimer.h"

namespace Game::Scenes {

bool SpeedUpTimerAdapter::IsCounting() const {
    return mTimer && mTimer->IsCounting();
}

} // namespace Game::Scenes
