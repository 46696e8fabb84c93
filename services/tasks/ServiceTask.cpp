/*
 * Turns a counter's value into the state of every cumulative step and publishes the current one. A
 * counter change or a claim runs through EvaluateAndNotify, which evaluates, publishes and then
 * calls the hooks. Construction and Activate use EvaluateFully instead: it places the offsets
 * first and calls no hook, so a step already full at load is not reported as newly achieved.
 * mClaimedSteps picks the current step, and mActivationOffset sets where counting begins.
 */
#include "services/tasks/ServiceTask.h"

#include "framework/BigDecimal.h"
#include "framework/Log.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

namespace Game::Services {

namespace {

// The share of the target reached, for bars. Below 1 until the step is
// full: a float reaches 1.0 a few counts short of a large target, and the
// state never reads it.
float ProgressOf(const Utils::BigInteger& current, const Utils::BigInteger& max) {
    // Also catches a target of zero: the clamped value is then 0, so the division below never sees
    // a zero divisor.
    if (current.Sign() <= 0) {
        return 0.f;
    }
    if (current >= max) {
        return 1.f;
    }
    const float share =
        static_cast<float>(Platform::Utils::BigDecimal(current, 0) / Platform::Utils::BigDecimal(max, 0));
    // For example, 999,999,999 of 1,000,000,000 rounds to 1.0 as a float and is pulled back to the
    // largest float below 1.
    return std::clamp(share, 0.f, std::nextafter(1.f, 0.f));
}

} // namespace

ServiceTask::ServiceTask(int id, std::shared_ptr<TaskCounter> counter, int claimedSteps, bool activated,
                         Utils::BigInteger activationOffset, std::vector<TaskStep> steps,
                         std::shared_ptr<IServiceTaskHooks> hooks)
    : mSteps(std::move(steps)), mId(id), mParameter(std::move(counter)),
      mClaimedSteps(std::max(claimedSteps, 0)), mIsActivated(activated),
      mActivationOffset(std::move(activationOffset)) {
    if (hooks) {
        mHooks.push_back(std::move(hooks));
    }
    mStepsProgress.resize(mSteps.size());
    for (std::size_t i = 0; i < mSteps.size(); ++i) {
        // These pointers stay valid because mSteps is never resized after this and the task cannot
        // be copied.
        mStepsProgress[i].Step = &mSteps[i];
    }
    try {
        EvaluateFully();
    } catch (const std::exception& error) {
        // A failed evaluation is logged and the task still exists, so a later counter change can
        // evaluate it again.
        Utils::Log::Error("[ServiceTasks] Task " + std::to_string(mId) +
                          " could not be evaluated: " + error.what());
    }
    if (mIsActivated) {
        Follow();
    }
}

ServiceTask::~ServiceTask() {
    // The subscription captures `this`, and others may keep the shared counter alive longer than
    // the task.
    if (mParameter && mSubscription != 0) {
        mParameter->Unsubscribe(mSubscription);
    }
}

void ServiceTask::Add(std::shared_ptr<IServiceTaskHooks> hooks) {
    if (!hooks || std::find(mHooks.begin(), mHooks.end(), hooks) != mHooks.end()) {
        return;
    }
    mHooks.push_back(std::move(hooks));
}

void ServiceTask::Activate() {
    if (mIsActivated) {
        return;
    }
    mIsActivated = true;
    // Must precede EvaluateFully, which derives every step's offset from it. With the counter at
    // 40 and a first target of 10, progress restarts at 0 and the step is full at 50.
    mActivationOffset = CounterValue();
    EvaluateFully();
    Follow();
}

void ServiceTask::Claim() {
    if (mClaiming || !mIsActivated || CurrentStep.Value() == nullptr ||
        State.Value() != StepStates::Achieved) {
        return;
    }
    mClaiming = true;
    // Until mClaimedSteps moves on, the reward and the hooks still see the paid step as current,
    // even if the reward changes this task's counter.
    const TaskStep& step = *CurrentStep.Value();
    if (step.Reward) {
        step.Reward->Apply();
    }
    CallHooks(Hook::Claimed);
    // Leaving Achieved here lets EvaluateAndNotify report the next step if it is already full.
    // With targets 10 and 20 and a counter at 30 from offset 0, claiming the first makes the
    // second achieved at once.
    State.SetValue(StepStates::Claimed);
    ++mClaimedSteps;
    mClaiming = false;
    EvaluateAndNotify();
}

ServiceTask::StepStates ServiceTask::GetStepState(int index) const {
    const int count = static_cast<int>(mStepsProgress.size());
    return mStepsProgress[static_cast<std::size_t>(std::max(index, 0) % count)].State;
}

Utils::BigInteger ServiceTask::CounterValue() const {
    return mParameter ? mParameter->Value() : Utils::BigInteger();
}

void ServiceTask::Follow() {
    // The zero check keeps a task from subscribing twice.
    if (mParameter && mSubscription == 0) {
        mSubscription = mParameter->Subscribe([this](const Utils::BigInteger&) { EvaluateAndNotify(); });
    }
}

void ServiceTask::EvaluateFully() {
    // With activation offset 5 and targets 10 and 20, the steps start at 5 and 15 and are full at
    // counter values 15 and 35.
    Utils::BigInteger offset = mActivationOffset;
    for (std::size_t i = 0; i < mStepsProgress.size(); ++i) {
        mStepsProgress[i].Id = static_cast<int>(i);
        mStepsProgress[i].Offset = offset;
        offset += mSteps[i].ValueMax;
    }
    Evaluate();
}

void ServiceTask::Evaluate() {
    const Utils::BigInteger value = CounterValue();
    const Utils::BigInteger zero;
    for (StepProgress& progress : mStepsProgress) {
        const Utils::BigInteger& max = progress.ValueMax();
        // A counter below the offset reads as 0, and growth past the target stops at it. The inner
        // max keeps the upper bound from falling below the lower one, which std::clamp requires.
        progress.ValueCurrent = std::clamp(value - progress.Offset, zero, std::max(max, zero));
        progress.Progress = ProgressOf(progress.ValueCurrent, max);
        if (progress.Id < mClaimedSteps) {
            progress.State = StepStates::Claimed;
        } else if (progress.Id > mClaimedSteps) {
            progress.State = StepStates::Wait;
        } else {
            // Exactly at the target, in integers. A task that does not count
            // yet shows its progress but offers nothing to claim.
            const bool full = max.Sign() > 0 && progress.ValueCurrent >= max;
            // The sign test above matters for a zero target, which a current value of 0 would
            // otherwise meet immediately.
            progress.State = full && mIsActivated ? StepStates::Achieved : StepStates::Progress;
        }
    }
    Publish();
}

void ServiceTask::Publish() {
    if (mStepsProgress.empty()) {
        CurrentStep.SetValue(nullptr);
        Progress.SetValue(0.f);
        ProgressCurrent.SetValue(Utils::BigInteger());
        ProgressMax.SetValue(Utils::BigInteger());
        State.SetValue(StepStates::Unknown);
    } else {
        // Once all of three steps are claimed, the count is 3 and the index stays at 2, so the
        // last step remains published as Claimed.
        const std::size_t current =
            std::min(static_cast<std::size_t>(mClaimedSteps), mStepsProgress.size() - 1);
        const StepProgress& step = mStepsProgress[current];
        CurrentStep.SetValue(step.Step);
        Progress.SetValue(step.Progress);
        ProgressCurrent.SetValue(step.ValueCurrent);
        ProgressMax.SetValue(step.ValueMax());
        State.SetValue(step.State);
    }
    // A task without steps counts as completed, since 0 >= 0.
    IsCompleted.SetValue(static_cast<std::size_t>(mClaimedSteps) >= mStepsProgress.size());
}

void ServiceTask::EvaluateAndNotify() {
    // Read before Evaluate overwrites it: only the move into Achieved calls the hook, not further
    // growth of a full step.
    const StepStates before = State.Value();
    Evaluate();
    if (before != StepStates::Achieved && State.Value() == StepStates::Achieved) {
        CallHooks(Hook::Achieved);
    }
    if (IsCompleted.Value()) {
        CallHooks(Hook::Complete);
    }
}

void ServiceTask::CallHooks(Hook hook) {
    // A hook may add hooks; this call walks the list it started with.
    const std::vector<std::shared_ptr<IServiceTaskHooks>> hooks = mHooks;
    // The try surrounds the loop, so a throwing listener ends this round for those after it, but
    // Claim still goes on to count the step.
    try {
        for (const std::shared_ptr<IServiceTaskHooks>& entry : hooks) {
            switch (hook) {
            case Hook::Achieved:
                entry->OnAchieved(*this);
                break;
            case Hook::Claimed:
                entry->OnClaimed(*this);
                break;
            case Hook::Complete:
                entry->OnComplete(*this);
                break;
            }
        }
    } catch (const std::exception& error) {
        const char* name = hook == Hook::Achieved  ? "HookOnAchieved"
                           : hook == Hook::Claimed ? "HookOnClaimed"
                                                   : "HookOnComplete";
        Utils::Log::Error(std::string("[Task.") + name + "] Exception found: " + error.what() + "!");
    }
}

} // namespace Game::Services
