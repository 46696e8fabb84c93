/*
 * Counts a stored time down through a counting phase and a cooldown, with one per-frame job for
 * both. Restart and Continue prepare the phase and make sure a job runs; Step lowers the time and
 * moves from phase to phase. Phase and time left live in shared parameters that other code may
 * write between frames, and the next step goes on from what it finds there.
 */
#include "services/ServiceTimer.h"

#include "framework/JobGeneric.h"
#include "framework/scene/SceneJob.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace Game::Services {

using Utils::TimeSpan;

ServiceTimer::ServiceTimer(Callback onStart, Callback onCooldown, Callback onStop, RunJob runJob)
    : mOnStart(std::move(onStart)), mOnCooldown(std::move(onCooldown)), mOnStop(std::move(onStop)),
      mRunJob(std::move(runJob)), mState(std::make_shared<Utils::Parameter<State>>(State::Idle)),
      mCountdown(std::make_shared<Utils::Parameter<TimeSpan>>(TimeSpan::Zero())),
      mSpan(std::make_shared<Utils::Parameter<TimeSpan>>(TimeSpan::FromMinutes(3))),
      mCooldown(std::make_shared<Utils::Parameter<TimeSpan>>(TimeSpan::FromMinutes(3))),
      mSelf(std::make_shared<ServiceTimer*>(this)) {
    if (!mRunJob) {
        mRunJob = [](std::shared_ptr<Utils::Jobs::IJob> job) { Utils::Job::RunAsync(std::move(job)); };
    }
}

ServiceTimer::~ServiceTimer() = default;

void ServiceTimer::Restart() {
    if (mState->Value() != State::Idle) {
        return;
    }
    mCountdown->SetValue(mSpan->Value());
    mState->SetValue(State::Counting);
    if (mOnStart) {
        mOnStart(*this);
    }
    // A job still running from before simply counts the new phase.
    EnsureJob();
}

void ServiceTimer::Continue() {
    switch (mState->Value()) {
    case State::Counting:
        if (mIsRunning) {
            return;
        }
        if (mOnStart) {
            mOnStart(*this);
        }
        EnsureJob();
        return;
    case State::Cooldown:
        if (mOnCooldown) {
            mOnCooldown(*this);
        }
        EnsureJob();
        return;
    case State::Idle:
        return;
    }
}

void ServiceTimer::EnsureJob() {
    if (mIsRunning) {
        return;
    }
    // Raised before the job is handed over: a runner that stepped the job to its end at once would
    // clear the flag, and raising it afterwards would leave it stuck.
    mIsRunning = true;
    mCarriedMilliseconds = 0.0;
    std::weak_ptr<ServiceTimer*> self = mSelf;
    mRunJob(std::make_shared<Utils::Job::JobGeneric>([self](float deltaTime) {
        const std::shared_ptr<ServiceTimer*> timer = self.lock();
        return !timer || (*timer)->Step(deltaTime);
    }));
}

bool ServiceTimer::Step(float deltaTime) {
    // Set idle from outside (an absence that outlasted the cooldown): the
    // factor goes back with the stop callback.
    if (mState->Value() == State::Idle) {
        mIsRunning = false;
        mCountdown->SetValue(TimeSpan::Zero());
        if (mOnStop) {
            mOnStop(*this);
        }
        return true;
    }
    // Real seconds; a broken delta counts as none.
    mCarriedMilliseconds += std::isfinite(deltaTime) && deltaTime > 0.f ? deltaTime * 1000.0 : 0.0;
    // The carry may be negative. Frames of 16.667 ms count as 17, 16 and 17, with carries of
    // -0.333, 0.333 and 0, so three frames make exactly 50 ms.
    const double whole = std::round(mCarriedMilliseconds);
    mCarriedMilliseconds -= whole;
    const TimeSpan left = mCountdown->Value() - TimeSpan::FromTicks(static_cast<std::int64_t>(whole) *
                                                                    TimeSpan::TicksPerMillisecond);
    if (left > TimeSpan::Zero()) {
        mCountdown->SetValue(left);
        return false;
    }
    if (mState->Value() == State::Counting) {
        // The cooldown starts at its full length; what the frame ran past the end of counting is
        // not taken off it.
        mCountdown->SetValue(mCooldown->Value());
        mState->SetValue(State::Cooldown);
        if (mOnCooldown) {
            mOnCooldown(*this);
        }
        return false;
    }
    mCountdown->SetValue(TimeSpan::Zero());
    mState->SetValue(State::Idle);
    // Cleared before the stop callback, so a callback that calls Restart gets a new job; this one
    // ends with the return below.
    mIsRunning = false;
    if (mOnStop) {
        mOnStop(*this);
    }
    return true;
}

} // namespace Game::Services
