#pragma once

#include "engine/Vector3.h"
#include "framework/BigInteger.h"

namespace Game::Utils::Job {
class JobManager;
}

namespace Game::Views {

// The board's scripted animations: the merge-hint hand, the hand to the
// trash and the tourist bus. The board creates one at Initialize through the
// factory it was given.
class IFieldAnimator {
public:
    virtual ~IFieldAnimator() = default;

    // World positions of the two plots.
    virtual void ShowMoveHandAnimation(Engine::Vector3 from, Engine::Vector3 to) = 0;
    // Both return the job runner the sequence runs on, or none.
    virtual Utils::Job::JobManager* ShowMoveToTrashAnimation(Engine::Vector3 from) = 0;
    virtual Utils::Job::JobManager* ShowBusAnimation(const Utils::BigInteger& revenue) = 0;
};

} // namespace Game::Views
