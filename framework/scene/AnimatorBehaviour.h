#pragma once

#include "engine/Component.h"
#include "framework/Job.h"
#include "framework/scene/IAnimation.h"

namespace Game::Utils {

// An extra animation a scene object carries beside its animator: a window's
// entrance or exit (WindowAnimated's OnShow and OnHide) and the field's
// animator sequencer derive from it. It lives here, below the field and the
// windows, because both build on it.
class AnimatorBehaviour : public Engine::Component, public IAnimation {
public:
    // Puts the animation in its start pose; nothing in the base.
    virtual void Default() {}
    // A job set that performs the animation, for the caller to run and await;
    // an empty sequence in the base.
    virtual Job::JobSetPtr Play();
};

} // namespace Game::Utils
