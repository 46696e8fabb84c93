#pragma once

#include "framework/BigInteger.h"

#include <functional>
#include <memory>

namespace Engine {
class TextMesh;
}

namespace Game::Utils::Job {
class JobManager;
class JobSequence;
} // namespace Game::Utils::Job

namespace Game::Animation {

// Small animations on single scene objects that several owners share.
class ObjectAnimator {
public:
    ObjectAnimator() = delete;

    // The floating payout text over a building (or the bus): in one sequence
    // on the job runner, `onStart` (may be empty) runs and the text shows "+"
    // and the amount as money text, rises from (0, 1, 0) to (0, 2, 0) in a
    // second, easing in and out, and hides. The text is held by handle, so a
    // text destroyed meanwhile ends the sequence quietly. Returns the runner,
    // or none with no runtime bound (nothing is shown then).
    static Utils::Job::JobManager* ShowRevenue(Engine::TextMesh& text, const Utils::BigInteger& amount,
                                               std::function<void()> onStart);
    // The same sequence, not started: for an owner that plays it inside a
    // sequence of its own (the bus waits for its payout before it fades).
    static std::shared_ptr<Utils::Job::JobSequence>
    RevenueSequence(Engine::TextMesh& text, const Utils::BigInteger& amount, std::function<void()> onStart);
};

} // namespace Game::Animation
