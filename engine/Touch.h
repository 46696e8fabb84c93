#pragma once

#include "engine/Vector2.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger on the screen as the game reads it for a frame.
struct Touch {
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position;
    // Movement since the previous frame; zero in the frame it began.
    Vector2 DeltaPosition;
};

} // namespace Engine
