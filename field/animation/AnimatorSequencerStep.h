#pragma once

#include "engine/ComponentHandle.h"

#include <string_view>

namespace Engine {
class Animator;
}

namespace Game::Animation {

// What a step of an animator sequence plays: the animator state of that name.
enum class AnimatorSequencerState { Play = 0, Show = 1, Hide = 2 };

std::string_view StateName(AnimatorSequencerState state);

// One step: the animator to start (held by handle; none is allowed), the
// state it plays, its group and the seconds from the sequence's start at
// which it starts at the earliest.
struct AnimatorSequencerStep {
    int Group = 0;
    float Offset = 0.0f;
    Engine::ComponentHandle<Engine::Animator> Animator;
    AnimatorSequencerState State = AnimatorSequencerState::Play;
};

} // namespace Game::Animation
