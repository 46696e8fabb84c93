#pragma once

#include "framework/IJob.h"
#include "framework/IJobUpdater.h"
#include "framework/ParalelSet.h"

#include <cstddef>
#include <memory>

namespace Game::Utils::Jobs {

// The runner's core, without the engine: the global set of running jobs and
// its pass. The scene's "JobManager" component owns one and calls Update once
// per frame; tests and benchmarks drive one directly.
class JobRunner {
public:
    // Starts a job: the first one creates the global set, later ones join it.
    // A job started twice is stepped twice per pass; start each job once.
    void Run(std::shared_ptr<IJob> job);
    // One pass: every running job is stepped once and leaves when done.
    // Nothing happens before the first job.
    void Update(float deltaTime);
    // Whether the global set has been empty at least once since the first
    // job, not whether it is empty now. False before the first job.
    bool IsAllJobsCompleted() const;

    // The global set; null before the first job.
    IJobUpdater* JobUpdater() const { return mJobUpdater.get(); }
    // Jobs in the global set between passes.
    std::size_t RunningCount() const { return mJobUpdater ? mJobUpdater->Count() : 0; }

private:
    std::unique_ptr<ParalelSet> mJobUpdater;
};

} // namespace Game::Utils::Jobs
