#include "framework/ParalelSet.h"

#include "framework/Log.h"

#include <exception>
#include <string>
#include <utility>

namespace Game::Utils::Jobs {

ParalelSet::ParalelSet(std::shared_ptr<IJob> first) {
    Add(std::move(first));
}

void ParalelSet::Add(std::shared_ptr<IJob> job) {
    if (!job) {
        Log::Error("[Job] Tried to run no job; ignored");
        return;
    }
    mJobs.push_back(std::move(job));
}

void ParalelSet::Update(float deltaTime) {
    if (mWalking) {
        Log::Error("[Job] A pass was started from inside a pass; ignored");
        return;
    }
    mWalking = true;
    // By index and against the live size: what a step appends is stepped in
    // this pass too. Jobs still running slide down to `kept`, so removing one
    // costs nothing and the order of addition stays. The step may grow the
    // vector, so the job is taken out of its slot while it steps (appends
    // never touch slot i).
    std::size_t kept = 0;
    for (std::size_t i = 0; i < mJobs.size(); ++i) {
        std::shared_ptr<IJob> job = std::move(mJobs[i]);
        if (StepOnce(*job, deltaTime)) {
            // Removed now: the list holds what was kept and what follows i.
            if (kept == 0 && i + 1 == mJobs.size()) {
                mJobsCompleted = true;
            }
        } else {
            mJobs[kept] = std::move(job);
            ++kept;
        }
    }
    mJobs.resize(kept);
    mWalking = false;
}

bool ParalelSet::StepOnce(IJob& job, float deltaTime) {
    try {
        job.Update(deltaTime);
        return job.IsDone();
    } catch (const std::exception& e) {
        Log::Error(std::string("[Job] A job threw and was dropped: ") + e.what());
    } catch (...) {
        Log::Error("[Job] A job threw and was dropped: unknown exception");
    }
    return true;
}

} // namespace Game::Utils::Jobs
