#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A colour as four floats in [0, 1] (not clamped: a tint may overshoot on
// purpose). Alpha 1 is opaque. Fields keep the lower-case names the game uses.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // Transparent black: what a fully faded widget draws.
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Component-wise product, the way a tint combines with a sprite's pixels.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    // "#rrggbb" (opaque) or "#rrggbbaa", hex digits in either case; anything
    // else gives none, so a typo in a rich-text tag shows up as text instead of
    // as a wrong colour.
    static std::optional<Color> FromHex(std::string_view text);
    // "#rrggbbaa", lower case, each channel rounded to 0..255.
    std::string ToHex() const;
};

} // namespace Engine
