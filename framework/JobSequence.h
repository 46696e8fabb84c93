#pragma once

#include "framework/IJobSet.h"

#include <deque>
#include <memory>

namespace Game::Utils::Job {

// Jobs one after another, first in first out. A frame steps only the job at
// the front, so the next job starts on the next frame, and the sequence sees
// that it is empty one frame after its last job ended: N jobs of one step each
// take N + 1 frames. Once done it stays done, and jobs added later never run;
// jobs added while it runs (even from the step of its own front job) run when
// it reaches them.
class JobSequence : public Jobs::IJobSet {
public:
    bool IsDone() const override { return mIsDone; }
    void Update(float deltaTime) override;
    // Ignores an empty pointer (logged).
    JobSequence& Add(std::shared_ptr<Jobs::IJob> job) override;

    // Jobs still waiting, the front one included.
    std::size_t Count() const { return mSequence.size(); }

private:
    std::deque<std::shared_ptr<Jobs::IJob>> mSequence;
    bool mIsDone = false;
};

} // namespace Game::Utils::Job
