#include "assets/Colors.h"

#include <algorithm>

namespace Game::Assets {

Engine::Color Colors::Shade(Engine::Color c, float factor) {
    return {std::clamp(c.r * factor, 0.0f, 1.0f), std::clamp(c.g * factor, 0.0f, 1.0f),
            std::clamp(c.b * factor, 0.0f, 1.0f), c.a};
}

Engine::Color Colors::Tint(Engine::Color c, float amount) {
    return Mix(c, Engine::Color::White().WithAlpha(c.a), amount);
}

Engine::Color Colors::Mix(Engine::Color a, Engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Engine::Color Colors::OutlineOf(Engine::Color fill) {
    // Darker and a little cooler than the fill, so outlines of warm and cold
    // shapes still look like one family of ink.
    const Engine::Color ink{0.16f, 0.13f, 0.22f, fill.a};
    return Mix(Shade(fill, 0.55f), ink, 0.45f);
}

} // namespace Game::Assets
