/*
 * Builds one ship row, turning its trip time from whole seconds into ticks.
 */
#include "core/models/ModelShip.h"

#include <utility>

namespace Game::Models {

// The seconds are widened to 64 bits before the multiplication, so the tick count is not held to
// the int range.
ModelShip::ModelShip(int level, std::string name, std::string uiSprite, std::string gameSprite, int levelId,
                     int touristsCount, int tripTimeSeconds, float tripTimeCoef, Config::SoundType hornSound)
    : Level(level), Name(std::move(name)), UISprite(std::move(uiSprite)), GameSprite(std::move(gameSprite)),
      LevelId(levelId), TouristsCount(touristsCount),
      TripTime(Utils::TimeSpan::FromTicks(static_cast<std::int64_t>(tripTimeSeconds) *
                                          Utils::TimeSpan::TicksPerSecond)),
      TripTimeCoef(tripTimeCoef), HornSound(hornSound) {}

} // namespace Game::Models
