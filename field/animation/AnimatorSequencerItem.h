#pragma once

#include "engine/Component.h"
#include "field/animation/AnimatorSequencerStep.h"

namespace Game::Animation {

// One step of its object's AnimatorSequencer, set in the scene.
class AnimatorSequencerItem : public Engine::Component {
public:
    explicit AnimatorSequencerItem(AnimatorSequencerStep step = {}) : mStep(step) {}

    // A new step with the item's values.
    AnimatorSequencerStep GetModel() const { return mStep; }
    void SetModel(const AnimatorSequencerStep& step) { mStep = step; }

private:
    AnimatorSequencerStep mStep;
};

} // namespace Game::Animation
