/*
 * Converts SDL mouse and finger positions to engine pointer pixels and colours to bytes, without
 * calling SDL.
 */
#include "engine/backends/sdl2/ScreenMapping.h"

#include <cmath>

namespace Engine {

namespace {

std::uint8_t Channel(float value) {
    // NaN fails both comparisons and reads as 0.
    const float clamped = value >= 1.0f ? 1.0f : (value > 0.0f ? value : 0.0f);
    return static_cast<std::uint8_t>(std::lround(clamped * 255.0f));
}

// A window with no size yet gives a scale of 1 rather than a division by zero.
float Ratio(float drawable, float window) {
    return window > 0.0f ? drawable / window : 1.0f;
}

} // namespace

// With a 400x800 window and an 800x1600 drawable, the mouse at (0, 0) becomes (1, 1599).
Vector2 ScreenMapping::MouseToPointer(float x, float y, Vector2 windowSize, Vector2 drawableSize) {
    const float sx = Ratio(drawableSize.x, windowSize.x);
    const float sy = Ratio(drawableSize.y, windowSize.y);
    return {(x + 0.5f) * sx, FlipY((y + 0.5f) * sy, drawableSize.y)};
}

Vector2 ScreenMapping::FingerToPointer(float x, float y, Vector2 drawableSize) {
    return {x * drawableSize.x, FlipY(y * drawableSize.y, drawableSize.y)};
}

ScreenMapping::Bytes ScreenMapping::ToBytes(Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

} // namespace Engine
