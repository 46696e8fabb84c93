/*
 * Collects timed animator steps from the object's item components and the provider, sorts them
 * into one queue per group, and starts each step once its offset is reached. Play rebuilds this
 * state and returns a job holding the new run number; Step, given that number, advances the shared
 * clock and queues by one frame. Default rebuilds the same list but only puts the animators into
 * their resting state.
 */
#include "field/animation/AnimatorSequencer.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "field/OptionalHandle.h"
#include "field/animation/AnimatorSequencerItem.h"
#include "field/animation/AnimatorSequencerItemProvider.h"
#include "field/animation/ComponentRun.h"
#include "framework/IJob.h"
#include "framework/Log.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Game::Animation {

namespace {

constexpr std::string_view DefaultState = "Default";

} // namespace

AnimatorSequencer::AnimatorSequencer() = default;

void AnimatorSequencer::SetSpeed(float speed) {
    if (speed <= 0.0f) {
        Utils::Log::Warning("[AnimatorSequencer] A speed of " + std::to_string(speed) +
                            " would never end the sequence; it plays at 1");
        speed = 1.0f;
    }
    mSpeed = speed;
}

void AnimatorSequencer::SetProvider(AnimatorSequencerItemProvider* provider) {
    mProvider = Views::OptionalHandle(provider);
}

// Rereads the items and the provider, so changes to them count from the next Play or Default. The
// duration is recomputed too, which discards a value given to SetDuration earlier.
void AnimatorSequencer::Reset() {
    mSteps.clear();
    for (const AnimatorSequencerItem* item : GetGameObject().GetComponents<AnimatorSequencerItem>()) {
        mSteps.push_back(item->GetModel());
    }
    if (AnimatorSequencerItemProvider* provider = GetScene().Resolve(mProvider)) {
        const std::vector<AnimatorSequencerStep>& provided = provider->GetModels();
        mSteps.insert(mSteps.end(), provided.begin(), provided.end());
    }
    mCurrentTime = 0.0f;
    mQueue.clear();
    // A group's index here is also its queue's index in mQueue. Steps (group 7, offset 0.5),
    // (group 2, 0) and (group 7, 0.2) give the queues {0.5, 0.2} and {0}, so the 0.2 step waits
    // behind the 0.5 one.
    std::vector<int> groups;
    for (const AnimatorSequencerStep& step : mSteps) {
        const auto found = std::find(groups.begin(), groups.end(), step.Group);
        if (found == groups.end()) {
            groups.push_back(step.Group);
            mQueue.emplace_back();
            mQueue.back().push_back(step);
        } else {
            mQueue[static_cast<std::size_t>(found - groups.begin())].push_back(step);
        }
    }
    mDuration = 0.0f;
    for (const AnimatorSequencerStep& step : mSteps) {
        mDuration = std::max(mDuration, step.Offset);
    }
    mIsDone = mSteps.empty();
}

Utils::Job::JobSetPtr AnimatorSequencer::Play() {
    Reset();
    const Utils::Job::JobSetPtr sequence = Utils::Job::Sequence();
    // Raising mRun makes an older run's number stale, so its next Step returns false.
    Utils::Job::Add(sequence, std::make_shared<ComponentRun<AnimatorSequencer>>(
                                  GetScene(), Engine::Scene::HandleOf(*this), ++mRun));
    return sequence;
}

void AnimatorSequencer::Default() {
    Reset();
    for (const AnimatorSequencerStep& step : mSteps) {
        Engine::Animator* animator = GetScene().Resolve(step.Animator);
        if (animator == nullptr) {
            continue;
        }
        animator->SetEnabled(true);
        if (animator->HasState(DefaultState)) {
            animator->Play(DefaultState);
        } else {
            animator->SetEnabled(false);
        }
    }
}

void AnimatorSequencer::Start(const AnimatorSequencerStep& step) const {
    Engine::Animator* animator = GetScene().Resolve(step.Animator);
    if (animator == nullptr) {
        return;
    }
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    animator->Play(StateName(step.State));
}

bool AnimatorSequencer::Step(std::uint64_t run, float deltaTime) {
    if (run != mRun || mIsDone) {
        return false;
    }
    // Each pass takes at most one step per group; repeating until nothing starts lets several due
    // steps of a group start in the same frame.
    for (bool started = true; started;) {
        started = false;
        for (std::deque<AnimatorSequencerStep>& queue : mQueue) {
            if (!queue.empty() && queue.front().Offset <= mCurrentTime) {
                // Copied because pop_front destroys the queued element.
                const AnimatorSequencerStep step = queue.front();
                queue.pop_front();
                Start(step);
                started = true;
            }
        }
    }
    // Tested before the clock moves: with a duration of 0.5 and frames of 0.25 at speed 1, the
    // calls see 0, 0.25, 0.5 and 0.75, and the last one ends the run.
    mIsDone = mIsDone || mDuration < mCurrentTime;
    mCurrentTime += deltaTime * mSpeed;
    return !mIsDone;
}

} // namespace Game::Animation
