#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace Engine {

// The phases of one frame, in the order they run (docs/frame-order.md).
// Systems built on the engine plug into them with Runtime::AddPhaseHandler.
enum class FramePhase {
    Input,     // sample the pointer and the back key
    Pause,     // deliver pause and focus changes
    Start,     // Start of components that became ready
    Update,    // component Updates, in creation order
    Jobs,      // the job runner's pass
    Routines,  // resume coroutines waiting for the next frame
    Animators, // advance animators
    Dispatch,  // drain the main-thread dispatch queue
    Destroy,   // destroy what was marked
    Render,    // draw
};

inline constexpr std::size_t FramePhaseCount = 10;

inline constexpr std::array<FramePhase, FramePhaseCount> AllFramePhases = {
    FramePhase::Input,   FramePhase::Pause,    FramePhase::Start,     FramePhase::Update,
    FramePhase::Jobs,    FramePhase::Routines, FramePhase::Animators, FramePhase::Dispatch,
    FramePhase::Destroy, FramePhase::Render,
};

// The phase's name, also the tag of the errors logged while it runs.
std::string_view ToString(FramePhase phase);

} // namespace Engine
