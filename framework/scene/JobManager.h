#pragma once

#include "engine/Component.h"
#include "engine/HookConnection.h"
#include "framework/IJob.h"
#include "framework/IJobUpdater.h"
#include "framework/JobRunner.h"

#include <memory>
#include <utility>

namespace Engine {
class Runtime;
}

namespace Game::Utils::Job {

// The component on the scene object "JobManager" that owns every running job
// (the global set) and steps them once per frame, in the frame's Jobs phase:
// after the components' Updates, before routines resume (docs/frame-order.md).
// Job::RunAsync creates it on first use; the game never destroys it.
class JobManager : public Engine::Component {
public:
    explicit JobManager(Engine::Runtime& runtime);

    // Adds a job to the global set (what RunAsync does).
    void Run(std::shared_ptr<Jobs::IJob> job) { mRunner.Run(std::move(job)); }
    // The global set; null before the first job.
    Jobs::IJobUpdater* JobUpdater() const { return mRunner.JobUpdater(); }
    // Whether the global set has been empty at least once since it began,
    // not whether it is empty now.
    bool IsAllJobsCompleted() const { return mRunner.IsAllJobsCompleted(); }

private:
    Jobs::JobRunner mRunner;
    // Last, so the pass is unplugged before the jobs go.
    Engine::HookConnection mPass;
};

} // namespace Game::Utils::Job
