#pragma once

#include "core/models/ServiceTimerState.h"
#include "framework/IJob.h"
#include "framework/Parameter.h"
#include "framework/TimeSpan.h"

#include <functional>
#include <memory>

namespace Game::Services {

// The countdown of the x100 speed-up: Idle -> Counting ("XSpan") -> Cooldown
// ("XTimerCooldown") -> Idle. The phase ("XTimerWasEnabled") and the time
// left ("XCountdown") are saved; after an absence the offline catch-up
// subtracts the time away from them and calls Continue.
//
// One per-frame job counts whatever phase `State` holds when it steps, for as
// long as the timer is not idle. A job per phase would let a resume that set
// the cooldown from outside be counted by the counting job and then followed
// by a second, full cooldown; reading the phase each frame cannot do that.
// The countdown spends real seconds, never sped up, and only on frames: the
// absence is taken off by the catch-up, not by the job.
class ServiceTimer {
public:
    using State = States::ServiceTimerState;
    // Run with the timer: on a counting phase's start, on a cooldown's start
    // or resume, and when the timer goes idle.
    using Callback = std::function<void(ServiceTimer&)>;
    // Starts a job on the per-frame job runner.
    using RunJob = std::function<void(std::shared_ptr<Utils::Jobs::IJob>)>;

    // `runJob` empty: jobs go to the bound runtime's job manager (Job::RunAsync).
    ServiceTimer(Callback onStart, Callback onCooldown, Callback onStop, RunJob runJob = {});
    ~ServiceTimer();
    ServiceTimer(const ServiceTimer&) = delete;
    ServiceTimer& operator=(const ServiceTimer&) = delete;

    // "XTimerWasEnabled", "XCountdown", "XSpan" and "XTimerCooldown"; each
    // starts as its own unsaved default until the composition root sets it.
    const std::shared_ptr<Utils::Parameter<State>>& StateValue() const { return mState; }
    void SetState(std::shared_ptr<Utils::Parameter<State>> state) { mState = std::move(state); }
    const std::shared_ptr<Utils::Parameter<Utils::TimeSpan>>& Countdown() const { return mCountdown; }
    void SetCountdown(std::shared_ptr<Utils::Parameter<Utils::TimeSpan>> countdown) {
        mCountdown = std::move(countdown);
    }
    const std::shared_ptr<Utils::Parameter<Utils::TimeSpan>>& Span() const { return mSpan; }
    void SetSpan(std::shared_ptr<Utils::Parameter<Utils::TimeSpan>> span) { mSpan = std::move(span); }
    const std::shared_ptr<Utils::Parameter<Utils::TimeSpan>>& CooldownSpan() const { return mCooldown; }
    void SetCooldownSpan(std::shared_ptr<Utils::Parameter<Utils::TimeSpan>> cooldown) {
        mCooldown = std::move(cooldown);
    }

    // Only from Idle: a counting phase of "XSpan" (start callback).
    void Restart();
    bool IsCounting() const { return mState->Value() == State::Counting; }
    // After an absence, resumes the saved phase with the saved time left:
    // Counting runs the start callback, Cooldown the cooldown callback, and
    // the job counts on. With a job of this run still counting, Counting
    // changes nothing (its factor holds) and Cooldown runs only its callback.
    void Continue();
    // A job of this run is counting a phase.
    bool IsRunning() const { return mIsRunning; }

private:
    void EnsureJob();
    // One frame; true when the timer went idle and the job ends.
    bool Step(float deltaTime);

    Callback mOnStart;
    Callback mOnCooldown;
    Callback mOnStop;
    RunJob mRunJob;
    std::shared_ptr<Utils::Parameter<State>> mState;
    std::shared_ptr<Utils::Parameter<Utils::TimeSpan>> mCountdown;
    std::shared_ptr<Utils::Parameter<Utils::TimeSpan>> mSpan;
    std::shared_ptr<Utils::Parameter<Utils::TimeSpan>> mCooldown;
    // What a frame's delta leaves over after whole milliseconds, carried on:
    // rounding each 60 fps frame on its own would run the timer 2% fast.
    double mCarriedMilliseconds = 0.0;
    bool mIsRunning = false;
    // Lets the job outlive the timer harmlessly: it ends once this goes.
    std::shared_ptr<ServiceTimer*> mSelf;
};

} // namespace Game::Services
