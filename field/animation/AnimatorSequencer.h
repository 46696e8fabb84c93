#pragma once

#include "engine/ComponentHandle.h"
#include "field/animation/AnimatorSequencerStep.h"
#include "framework/scene/AnimatorBehaviour.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace Game::Animation {

class AnimatorSequencerItemProvider;

// A window's entrance or exit that starts many animators in a timed order.
// The steps are the AnimatorSequencerItems of this object, in component
// order, then the provider's. Steps of one group start one after another in
// list order, each at its offset at the earliest (a step never overtakes the
// one before it); the groups run side by side. Starting a step restarts its
// animator (disabled and enabled again) and plays the step's state.
//
// The sequence ends in the first frame that starts past the last offset;
// the animations started run on by themselves. With no steps it ends at
// once. Time runs at Speed; a speed of zero or less would never end (and
// hold the window's show for ever), so it plays at 1, logged.
class AnimatorSequencer : public Utils::AnimatorBehaviour {
public:
    AnimatorSequencer();

    float Speed() const { return mSpeed; }
    void SetSpeed(float speed);
    void SetProvider(AnimatorSequencerItemProvider* provider);

    // A new sequence that plays the steps from the start. Called again while
    // one still runs, it starts over and the older sequence ends.
    Utils::Job::JobSetPtr Play() override;
    // Every step's animator in its "Default" state, or switched off when it
    // has none.
    void Default() override;

    bool IsDone() const { return mIsDone; }
    // The largest offset; 0 with no steps.
    float Duration() const { return mDuration; }
    void SetDuration(float duration) { mDuration = duration; }
    const std::vector<AnimatorSequencerStep>& Steps() const { return mSteps; }

private:
    template <class> friend class ComponentRun;

    void Reset();
    // One frame of run `run`; false once that run is over.
    bool Step(std::uint64_t run, float deltaTime);
    void Start(const AnimatorSequencerStep& step) const;

    std::vector<AnimatorSequencerStep> mSteps;
    std::vector<std::deque<AnimatorSequencerStep>> mQueue;
    Engine::ComponentHandle<AnimatorSequencerItemProvider> mProvider;
    float mCurrentTime = 0.0f;
    float mSpeed = 1.0f;
    float mDuration = 0.0f;
    bool mIsDone = false;
    std::uint64_t mRun = 0;
};

} // namespace Game::Animation
