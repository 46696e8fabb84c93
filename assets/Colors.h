#pragma once

#include "engine/Color.h"

#include <cstdint>

namespace Game::Assets {

// Colour arithmetic for the drawing code, on straight (not premultiplied)
// colours.
class Colors {
public:
    // 0xRRGGBB, opaque.
    static constexpr Engine::Color Rgb(std::uint32_t hex, float alpha = 1.0f) {
        return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f,
                static_cast<float>((hex >> 8) & 0xFF) / 255.0f, static_cast<float>(hex & 0xFF) / 255.0f,
                alpha};
    }
    // Each channel times `factor` (below 1 darkens).
    static Engine::Color Shade(Engine::Color c, float factor);
    // Part of the way to white.
    static Engine::Color Tint(Engine::Color c, float amount);
    static Engine::Color Mix(Engine::Color a, Engine::Color b, float t);
    // The thin darker outline drawn around a fill of this colour.
    static Engine::Color OutlineOf(Engine::Color fill);
};

} // namespace Game::Assets
