/*
 * Feeds jobs into one set, built from the first job, and passes each update on to it.
 */
#include "framework/JobRunner.h"

#include "framework/Log.h"

#include <utility>

namespace Game::Utils::Jobs {

void JobRunner::Run(std::shared_ptr<IJob> job) {
    // A null job is dropped here, so it neither creates the set nor joins it.
    if (!job) {
        Log::Error("[Job] Tried to run no job; ignored");
        return;
    }
    if (!mJobUpdater) {
        mJobUpdater = std::make_unique<ParalelSet>(std::move(job));
    } else {
        mJobUpdater->Add(std::move(job));
    }
}

void JobRunner::Update(float deltaTime) {
    if (mJobUpdater) {
        mJobUpdater->Update(deltaTime);
    }
}

bool JobRunner::IsAllJobsCompleted() const {
    return mJobUpdater && mJobUpdater->IsCompleted();
}

} // namespace Game::Utils::Jobs
