/*
 * Turns a frame phase into its fixed name, a view of a string literal that stays valid for the
 * whole run.
 */
#include "engine/FramePhase.h"

namespace Engine {

std::string_view ToString(FramePhase phase) {
    switch (phase) {
    case FramePhase::Input:
        return "Input";
    case FramePhase::Pause:
        return "Pause";
    case FramePhase::Start:
        return "Start";
    case FramePhase::Update:
        return "Update";
    case FramePhase::Jobs:
        return "Jobs";
    case FramePhase::Routines:
        return "Routines";
    case FramePhase::Animators:
        return "Animators";
    case FramePhase::Dispatch:
        return "Dispatch";
    case FramePhase::Destroy:
        return "Destroy";
    case FramePhase::Render:
        return "Render";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Frame";
}

} // namespace Engine
