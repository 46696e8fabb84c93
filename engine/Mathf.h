#pragma once

#include <algorithm>
#include <cmath>

namespace Engine {

// Float helpers the game code leans on. Lerp clamps t to [0, 1], as tweens
// expect when a frame overshoots the end of an animation.
struct Mathf {
    static constexpr float Pi = 3.14159265358979323846f;
    static constexpr float Deg2Rad = Pi / 180.0f;
    static constexpr float Rad2Deg = 180.0f / Pi;

    static constexpr float Clamp(float value, float min, float max) { return std::clamp(value, min, max); }
    static constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
    // Where `value` lies between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a == b ? 0.0f : Clamp01((value - a) / (b - a));
    }
    // Equal within a few float steps of the larger magnitude.
    static bool Approximately(float a, float b) {
        const float scale = std::max({1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-5f});
        return std::fabs(a - b) < scale;
    }
};

} // namespace Engine
