#include "framework/JobSequence.h"

#include "framework/Log.h"

#include <utility>

namespace Game::Utils::Job {

void JobSequence::Update(float deltaTime) {
    if (mIsDone) {
        return;
    }
    if (mSequence.empty()) {
        mIsDone = true;
        return;
    }
    // The step may append to this very sequence; a deque's push_back keeps
    // references to its elements valid, and only this function pops.
    Jobs::IJob& front = *mSequence.front();
    front.Update(deltaTime);
    if (front.IsDone()) {
        mSequence.pop_front();
    }
}

JobSequence& JobSequence::Add(std::shared_ptr<Jobs::IJob> job) {
    if (!job) {
        Log::Error("[Job] Tried to add no job to a sequence; ignored");
        return *this;
    }
    mSequence.push_back(std::move(job));
    return *this;
}

} // namespace Game::Utils::Job
