#pragma once

#include "framework/DateTime.h"
#include "framework/Parameter.h"
#include "framework/TimeSpan.h"

#include <functional>
#include <memory>

namespace Game::Utils {
class IRandom;
}

namespace Game::Services {

class IOfflineField;
class WorldService;

// Drops packed boxes on free plots for the time away: one per generator time
// gap of the absence (now - "SaveTime"), each of a level the generator row
// draws, taken from the world's building ladder. Nothing before the
// first-play tutorial is passed.
class ServiceOfflineBuildings {
public:
    using Now = std::function<Utils::DateTime()>;

    ServiceOfflineBuildings(Now now, Utils::IRandom& random) : mNow(std::move(now)), mRandom(random) {}

    // Set by the composition root.
    std::shared_ptr<Utils::Parameter<Utils::DateTime>> TimeLeave; // "SaveTime"
    std::shared_ptr<Utils::Parameter<bool>> IsTutorialPassed;     // "TutorialPassed"
    IOfflineField* Level = nullptr;
    // Its global building ladder gives the boxes' buildings.
    std::shared_ptr<WorldService> World;

    void Initialize();
    // How many gaps of the current generator row the absence holds; 0 for a
    // gap of 0, a negative absence, or no generator row (logged).
    int GetBuildingsCount(Utils::TimeSpan absence);
    // At most `count` boxes, stopping at a level outside the ladder or when no
    // plot is free.
    void TryToGenerateBuildings(int count);

private:
    Now mNow;
    Utils::IRandom& mRandom;
};

} // namespace Game::Services
