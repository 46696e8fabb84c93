/*
 * Gives the animator state name for each sequencer state; a value outside the enum falls back to
 * "Play".
 */
#include "field/animation/AnimatorSequencerStep.h"

namespace Game::Animation {

std::string_view StateName(AnimatorSequencerState state) {
    switch (state) {
    case AnimatorSequencerState::Play:
        return "Play";
    case AnimatorSequencerState::Show:
        return "Show";
    case AnimatorSequencerState::Hide:
        return "Hide";
    }
    return "Play";
}

} // namespace Game::Animation
