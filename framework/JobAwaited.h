#pragma once

#include "framework/IJob.h"

#include <exception>
#include <functional>
#include <memory>

namespace Game::Utils::Job {

// Runs a job that a task awaits. The runner drops a job whose step throws
// and goes on with the others; the task would then wait for ever for an end
// that never comes, and the window or toast awaiting it with it. So a step
// that throws is logged here, the error handed to `onFailed` (which fails
// the task) and this job is done: the awaiter goes on, with the error.
class JobAwaited : public Jobs::IJob {
public:
    using FailedHandler = std::function<void(std::exception_ptr error)>;

    JobAwaited(std::shared_ptr<Jobs::IJob> job, FailedHandler onFailed);

    bool IsDone() const override { return mFailed || mJob->IsDone(); }
    void Update(float deltaTime) override;

private:
    std::shared_ptr<Jobs::IJob> mJob;
    FailedHandler mOnFailed;
    bool mFailed = false;
};

} // namespace Game::Utils::Job
