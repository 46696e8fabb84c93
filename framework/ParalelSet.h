#pragma once

#include "framework/IJobUpdater.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Game::Utils::Jobs {

// The runner's set of jobs running side by side (the name's spelling is the
// game's own). A pass steps every job once, in order of addition, and removes
// each one as soon as it reports done.
//
// Jobs started during a pass (a job's step, or a coroutine it resumes, may
// start more) are appended and stepped in that same pass. A job whose step
// throws is logged under "[Job]" and dropped, so one faulty job cannot freeze
// every job behind it.
class ParalelSet : public IJobUpdater {
public:
    // A set is made for its first job.
    explicit ParalelSet(std::shared_ptr<IJob> first);

    void Update(float deltaTime) override;
    // True once a removal has left the set empty, and from then on for good,
    // even while new jobs run: "has been empty at least once since start".
    bool IsCompleted() const override { return mJobsCompleted; }
    // Appends; a job added twice is stepped twice per pass.
    void Add(std::shared_ptr<IJob> job) override;

    // Jobs in the set between passes.
    std::size_t Count() const { return mJobs.size(); }

private:
    // Steps the job; true when it is done (or threw) and leaves the set.
    static bool StepOnce(IJob& job, float deltaTime);

    std::vector<std::shared_ptr<IJob>> mJobs;
    bool mJobsCompleted = false;
    bool mWalking = false;
};

} // namespace Game::Utils::Jobs
