/*
 * Wraps callbacks as jobs and appends them to the caller's set, handing the same set back so calls
 * chain. Each append goes through Add, where a null set is caught. What a delay or animation must
 * remember between steps lives in its own lambda's captures, so two of them never share it.
 */
#include "framework/Job.h"

#include "framework/JobAction.h"
#include "framework/JobGeneric.h"
#include "framework/Log.h"
#include "framework/MathUtils.h"

#include <utility>

namespace Game::Utils::Job {

namespace {

JobSetPtr AddGeneric(const JobSetPtr& set, JobGeneric::Function func) {
    return Add(set, std::make_shared<JobGeneric>(std::move(func)));
}

// Animate's private state, advanced one step at a time.
struct Animation {
    AnimateDelegate OnAnimate;
    float Time;
    float Remaining;
    float Progress = 0.0f;
    AnimateStates State = AnimateStates::Start;

    void Report(AnimateStates state, float progress) const {
        if (OnAnimate) {
            OnAnimate(state, progress);
        }
    }

    bool Step(float deltaTime) {
        switch (State) {
        case AnimateStates::Start:
            // This step spends no time: with Time 1 and frames of 0.5 the reports are Start 0,
            // Progress 0.5, Progress 1, Finish 1, four steps in all.
            Report(AnimateStates::Start, 0.0f);
            State = AnimateStates::Progress;
            return false;
        case AnimateStates::Progress:
            Remaining -= deltaTime;
            // Not clamped here: the end is when it reaches 1. A zero time is
            // over at once instead of dividing by zero.
            Progress = Time > 0.0f ? 1.0f - Remaining / Time : 1.0f;
            Report(AnimateStates::Progress, Clamp01(Progress));
            if (Progress >= 1.0f) {
                // A long frame can overshoot to, say, 1.25, and Finish must report exactly 1.
                Progress = 1.0f;
                State = AnimateStates::Finish;
            }
            return false;
        case AnimateStates::Finish:
            Report(AnimateStates::Finish, Progress);
            return true;
        }
        return true;
    }
};

// True once the query says the animator is gone or `wanted` holds.
bool StateIs(const StateQuery& query, bool wanted) {
    if (!query) {
        return true;
    }
    const std::optional<bool> inState = query();
    // An animator that is gone matches either value of wanted, so neither wait can hang on it.
    return !inState || *inState == wanted;
}

} // namespace

std::shared_ptr<JobSequence> Sequence() {
    return std::make_shared<JobSequence>();
}

JobSetPtr Add(const JobSetPtr& set, std::shared_ptr<Jobs::IJob> job) {
    // A missing set is a wiring error: logged, and the chain goes on empty.
    if (!set) {
        Log::Error("[Job] A job was appended to no set; ignored");
        return set;
    }
    set->Add(std::move(job));
    return set;
}

JobSetPtr Action(const JobSetPtr& set, std::function<void()> action) {
    return Add(set, std::make_shared<JobAction>(std::move(action)));
}

JobSetPtr Wait(const JobSetPtr& set, std::function<bool()> isDone) {
    // An empty isDone ends the wait on its first step.
    return AddGeneric(set, [isDone = std::move(isDone)](float) { return !isDone || isDone(); });
}

JobSetPtr Update(const JobSetPtr& set, std::function<bool(float deltaTime)> onUpdate) {
    return AddGeneric(set, std::move(onUpdate));
}

JobSetPtr Delay(const JobSetPtr& set, float time) {
    return AddGeneric(set, [remainder = time](float deltaTime) mutable {
        remainder -= deltaTime;
        // Landing exactly on zero costs one more step: 1 s at 0.5 s frames leaves 0.5, 0, then
        // -0.5, and ends on the third.
        return remainder < 0.0f;
    });
}

JobSetPtr Animate(const JobSetPtr& set, float time, AnimateDelegate onAnimate) {
    return AddGeneric(set, [animation = Animation{std::move(onAnimate), time, time}](
                               float deltaTime) mutable { return animation.Step(deltaTime); });
}

JobSetPtr WaitStateEnd(const JobSetPtr& set, StateQuery isInState) {
    // Without this first wait, the second would end at once whenever the state had not begun yet.
    // The query is copied here because the next line still needs it.
    Add(set, std::make_shared<JobGeneric>([isInState](float) { return StateIs(isInState, true); }));
    return AddGeneric(set, [isInState = std::move(isInState)](float) { return StateIs(isInState, false); });
}

} // namespace Game::Utils::Job
