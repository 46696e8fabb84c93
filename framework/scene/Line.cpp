/*
 * Evaluates slope and intercept: (0, 1) and (4, 3) give 2 at x 2.
 */
#include "framework/scene/Line.h"

namespace Game::Utils {

float Line::GetY(Engine::Vector2 point1, Engine::Vector2 point2, float x) {
    const float slope = (point2.y - point1.y) / (point2.x - point1.x);
    return slope * x + (point1.y - point1.x * slope);
}

} // namespace Game::Utils
