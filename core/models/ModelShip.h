#pragma once

#include "core/models/SoundType.h"
#include "framework/TimeSpan.h"

#include <string>

namespace Game::Models {

// One rung of the ship ladder: the ship is the current one from global
// building level LevelId on.
class ModelShip {
public:
    ModelShip() = default;
    // The trip time is given in whole seconds.
    ModelShip(int level, std::string name, std::string uiSprite, std::string gameSprite, int levelId,
              int touristsCount, int tripTimeSeconds, float tripTimeCoef, Config::SoundType hornSound);

    bool operator==(const ModelShip&) const = default;

    // Ship number, 1 for the first ship.
    int Level = 0;
    std::string Name;
    // Atlas sprites in windows and on the HUD, and on the harbour.
    std::string UISprite;
    std::string GameSprite;
    // Global 0-based building level from which this ship is current (not shifted).
    int LevelId = 0;
    int TouristsCount = 0;
    // Base trip duration, whole seconds.
    Utils::TimeSpan TripTime;
    // Growth of the trip time per journey.
    float TripTimeCoef = 0.f;
    Config::SoundType HornSound = Config::SoundType::None;
};

} // namespace Game::Models
