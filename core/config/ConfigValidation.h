#pragma once

#include "core/models/ModelBuilding.h"
#include "core/models/ModelEarnings.h"
#include "core/models/ModelExperience.h"
#include "core/models/ModelGenerator.h"
#include "core/models/ModelShip.h"
#include "core/models/ModelTask.h"

#include <string>
#include <vector>

namespace Game::Services {

// The checks a table must pass before it replaces the one in use. They hold
// what the rest of the game relies on without checking again (a level is its
// row's index, a city's rows are contiguous, the generator always has a row,
// the catalogue has a login reward), so a table that fails them would break
// every launch for as long as it is served. Each returns the problems found,
// in words; none means the table is fit. Rows are the converted, 0-based ones.
class ConfigValidation {
public:
    // Not empty; levels 0, 1, 2 ... in order; cities NewYork, London, Tokyo in
    // that order, each city's rows together; timers above 0.
    static std::vector<std::string> CheckBuildings(const std::vector<Models::ModelBuilding>& rows);
    // Not empty; whole-hour bands from 0, each starting where the one before
    // ends; multipliers not negative.
    static std::vector<std::string> CheckEarnings(const std::vector<Models::ModelEarnings>& rows);
    // Not empty; every level inside the ladder of `levelCount` levels; gaps of
    // at least 1 second with min <= max; weights not negative.
    static std::vector<std::string> CheckGenerators(const std::vector<Models::ModelGenerator>& rows,
                                                    int levelCount);
    // Not empty; per city, Index 0, 1, 2 ... in order with rising
    // LevelUpExperience; minescreen levels inside the ladder; every city of the
    // ladder has rows.
    static std::vector<std::string> CheckExperiences(const std::vector<Models::ModelExperience>& rows,
                                                     const std::vector<Models::ModelBuilding>& buildings);
    // Not empty; LevelId rising.
    static std::vector<std::string> CheckShips(const std::vector<Models::ModelShip>& rows);
    // Not empty, with login-reward rows.
    static std::vector<std::string> CheckTasks(const std::vector<ModelTask>& rows);

    // "a; b; c".
    static std::string Join(const std::vector<std::string>& problems);
};

} // namespace Game::Services
