#pragma once

#include "framework/BigInteger.h"
#include "framework/Parameter.h"
#include "services/tasks/IServiceTaskHooks.h"
#include "services/tasks/TaskCounter.h"
#include "services/tasks/TaskStep.h"

#include <memory>
#include <vector>

namespace Game::Services {

// One task of the engine: it follows a counter through cumulative steps. Step
// i counts the counter's growth beyond the activation offset plus the targets
// of the steps before it; the player claims the steps one after another. The
// current step, its progress and its state are published as observable values
// for the HUD and the task window.
class ServiceTask {
public:
    enum class StepStates { Unknown = 0, Wait = 1, Progress = 2, Achieved = 3, Claimed = 4 };

    // The evaluation of one step.
    struct StepProgress {
        const TaskStep* Step = nullptr;
        int Id = 0;
        StepStates State = StepStates::Unknown;
        Utils::BigInteger Offset;
        Utils::BigInteger ValueCurrent;
        float Progress = 0.f;
        const Utils::BigInteger& ValueMax() const { return Step->ValueMax; }
    };

    // `counter` may be none (a row whose counter was not found): the task
    // then reads 0 and never moves. An activated task follows its counter
    // from now on; one not activated is evaluated once against its offset.
    ServiceTask(int id, std::shared_ptr<TaskCounter> counter, int claimedSteps, bool activated,
                Utils::BigInteger activationOffset, std::vector<TaskStep> steps,
                std::shared_ptr<IServiceTaskHooks> hooks);
    ~ServiceTask();
    ServiceTask(const ServiceTask&) = delete;
    ServiceTask& operator=(const ServiceTask&) = delete;

    // Appends a listener. One already listening is not added again: the HUD
    // registers its bubbles each time it is shown.
    void Add(std::shared_ptr<IServiceTaskHooks> hooks);
    // Counts from the counter's value now; nothing when already activated.
    void Activate();
    // Pays and claims the current step when it is achieved and the task is
    // activated; anything else does nothing.
    void Claim();
    // A negative index counts as 0; the index wraps at the step count. The
    // task must have a step.
    StepStates GetStepState(int index) const;

    int Id() const { return mId; }
    const std::shared_ptr<TaskCounter>& Parameter() const { return mParameter; }
    const std::vector<TaskStep>& Steps() const { return mSteps; }
    const std::vector<StepProgress>& StepsProgress() const { return mStepsProgress; }
    int ClaimedSteps() const { return mClaimedSteps; }
    bool IsActivated() const { return mIsActivated; }
    const Utils::BigInteger& ActivationOffset() const { return mActivationOffset; }

    // Observable values of the current step (the last one once all are claimed).
    Utils::Parameter<float> Progress;
    Utils::Parameter<Utils::BigInteger> ProgressCurrent;
    Utils::Parameter<Utils::BigInteger> ProgressMax;
    Utils::Parameter<const TaskStep*> CurrentStep;
    Utils::Parameter<StepStates> State;
    Utils::Parameter<bool> IsCompleted;

private:
    enum class Hook { Achieved, Claimed, Complete };

    Utils::BigInteger CounterValue() const;
    void Follow();
    // Construction and activation: places the steps' offsets, then evaluates.
    void EvaluateFully();
    void Evaluate();
    // A counter change or a claim: evaluates and calls the hooks.
    void EvaluateAndNotify();
    void Publish();
    void CallHooks(Hook hook);

    std::vector<TaskStep> mSteps;
    std::vector<StepProgress> mStepsProgress;
    std::vector<std::shared_ptr<IServiceTaskHooks>> mHooks;
    int mId = 0;
    std::shared_ptr<TaskCounter> mParameter;
    int mClaimedSteps = 0;
    bool mIsActivated = false;
    Utils::BigInteger mActivationOffset;
    Utils::SubscriptionId mSubscription = 0;
    // A claim's reward and hooks run other code; a claim started from there
    // must not pay the same step again.
    bool mClaiming = false;
};

} // namespace Game::Services
