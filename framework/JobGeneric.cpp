/*
 * Once the stored function returns true, later updates no longer call it.
 */
#include "framework/JobGeneric.h"

namespace Game::Utils::Job {

void JobGeneric::Update(float deltaTime) {
    if (!mIsDone) {
        mIsDone = !mFunc || mFunc(deltaTime);
    }
}

} // namespace Game::Utils::Job
