#pragma once

#include "assets/CityTheme.h"
#include "engine/Color.h"

#include <array>

namespace Game::Assets {

// A city's colours, shared by its buildings, background and map picture so a
// city reads as one place: New York a warm sunset with blue-grey towers and
// yellow cabs, London soft green and grey with red accents, Tokyo an indigo
// night with cherry pink and neon.
struct CityPalette {
    static constexpr int Levels = 15;

    // Walls and roofs per level within the city; neighbours differ in
    // lightness as well as hue, so two adjacent levels never look alike.
    std::array<Engine::Color, Levels> Walls;
    std::array<Engine::Color, Levels> Roofs;
    // Doors, awnings, signs.
    Engine::Color Accent;
    Engine::Color AccentAlt;
    // Window glass, dark and lit, and window frames.
    Engine::Color Glass;
    Engine::Color GlassLit;
    Engine::Color Frame;
    // The scene around the buildings.
    Engine::Color SkyTop;
    Engine::Color SkyLow;
    Engine::Color Sun;
    Engine::Color SkylineFar;
    Engine::Color SkylineNear;
    Engine::Color Ground;
    Engine::Color GroundDark;
    Engine::Color Road;
    Engine::Color Water;
    Engine::Color WaterDark;
    Engine::Color Foliage;
    Engine::Color Blossom;

    static const CityPalette& For(CityTheme theme);
};

} // namespace Game::Assets
