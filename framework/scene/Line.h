#pragma once

#include "engine/Vector2.h"

namespace Game::Utils {

// The straight line through two points, read at some x. The recycling list
// maps a row index to a scroll position with it.
class Line {
public:
    Line() = delete;

    // The y at x of the line through point1 and point2. Two points with the
    // same x make no function of x: the result is then infinite or NaN, so a
    // caller that can meet that case decides for itself first.
    static float GetY(Engine::Vector2 point1, Engine::Vector2 point2, float x);
};

} // namespace Game::Utils
