#pragma once

#include "engine/Vector3.h"
#include "framework/BigInteger.h"
#include "framework/IJob.h"

#include <memory>

namespace Game::Views {

// The board's scripted animations: the merge-hint hand, the hand to the
// trash and the tourist bus. The board creates one at Initialize through the
// factory it was given.
class IFieldAnimator {
public:
    virtual ~IFieldAnimator() = default;

    // World positions of the two plots.
    virtual void ShowMoveHandAnimation(Engine::Vector3 from, Engine::Vector3 to) = 0;
    // Both return the sequence they started, done once the animation is over,
    // or none when nothing started. The sequence, not the job runner: whether
    // the runner has ever been idle says nothing about this animation.
    virtual std::shared_ptr<Utils::Jobs::IJob> ShowMoveToTrashAnimation(Engine::Vector3 from) = 0;
    virtual std::shared_ptr<Utils::Jobs::IJob> ShowBusAnimation(const Utils::BigInteger& revenue) = 0;
};

} // namespace Game::Views
