#include "framework/JobAwaited.h"

#include "framework/Log.h"

#include <string>
#include <utility>

namespace Game::Utils::Job {

JobAwaited::JobAwaited(std::shared_ptr<Jobs::IJob> job, FailedHandler onFailed)
    : mJob(std::move(job)), mOnFailed(std::move(onFailed)) {}

void JobAwaited::Update(float deltaTime) {
    if (IsDone()) {
        return;
    }
    std::exception_ptr error;
    std::string what = "unknown exception";
    try {
        mJob->Update(deltaTime);
        return;
    } catch (const std::exception& e) {
        error = std::current_exception();
        what = e.what();
    } catch (...) {
        error = std::current_exception();
    }
    // Handing the error on resumes the awaiter inline: that happens outside
    // the catch, and after the log line that explains the error.
    mFailed = true;
    Log::Error("[Job] A job threw; its sequence was dropped and the task awaiting it failed: " + what);
    if (mOnFailed) {
        mOnFailed(std::move(error));
    }
}

} // namespace Game::Utils::Job
