#pragma once

#include <algorithm>

namespace Game::Utils {

// The framework cannot see the engine, so the handful of float helpers the
// curves and tweens share live here. Both behave like the engine's own.

inline float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

// Linear interpolation from a to b with t held to [0, 1], so a tween that
// overshoots its duration by a frame still lands exactly on b.
inline float LerpClamped(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

} // namespace Game::Utils
