#include "framework/JobAction.h"

namespace Game::Utils::Job {

void JobAction::Update(float) {
    if (mIsDone) {
        return;
    }
    // Done before the call: an action that throws is not run again.
    mIsDone = true;
    if (mAction) {
        mAction();
    }
}

} // namespace Game::Utils::Job
