#pragma once

#include "core/models/ModelBuilding.h"
#include "core/models/ModelBuildingLevelReward.h"
#include "core/models/ModelCity.h"
#include "core/models/ModelEarnings.h"
#include "core/models/ModelExperience.h"
#include "core/models/ModelField.h"
#include "core/models/ModelGenerator.h"
#include "core/models/ModelShip.h"
#include "core/models/ModelTask.h"
#include "core/models/NewCityRewards.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::Services {

// The checks a table must pass before the game uses it. They hold what the
// rest of the game relies on without checking again (a level is its row's
// index, a city's rows are contiguous, every city starts with a generator row,
// the catalogue has a login reward), that the tables agree with each other
// (every level a table names is on the ladder), and that every number lies in
// a range a designer can mean (FieldRange). A table that fails them would break
// every launch for as long as it is served.
//
// Each check looks at one table of a configuration, in the context of the
// other tables of that configuration, and returns the problems found, in
// words, each naming the table, the row and the field; none means the table is
// fit. A fault gives one problem, not one for every row after it. Rows are the
// converted, 0-based ones; the messages count levels from 1 where the data does.
class ConfigValidation {
public:
    // A whole configuration, or the one a new table would make.
    struct Tables {
        const std::vector<Models::ModelBuilding>& Buildings;
        const std::vector<Models::ModelEarnings>& Earnings;
        const std::vector<Models::ModelGenerator>& Generators;
        const std::vector<Models::ModelExperience>& Experiences;
        const std::vector<Models::ModelShip>& Ships;
        const std::vector<ModelTask>& Tasks;
        const Models::NewCityRewards& NewCityRewards;
        // The code tables, which nothing replaces.
        const std::vector<std::shared_ptr<Models::ModelCity>>& Cities;
        const std::vector<Models::ModelBuildingLevelReward>& LevelRewards;
        const std::vector<Models::ModelField>& Fields;
    };
    using Problems = std::vector<std::string>;

    // The ladder: levels 1, 2, 3 ... in order; cities NewYork, London, Tokyo in
    // that order, each city's rows together; every city that can be opened has
    // buildings, enough for its building-level rewards; a cycle above 0
    // seconds that pays at least one coin; price and merge experience at least
    // 0; a cost coefficient above 0.
    static Problems CheckBuildings(const Tables& tables);
    // Whole-hour bands from 0, each starting where the one before ends;
    // multipliers at least 0.
    static Problems CheckEarnings(const Tables& tables);
    // Every level on the ladder; a row for the first level of every city, where
    // a new game or a new city starts; gaps of at least 1 second with
    // min <= max; weights at least 0 and not both 0.
    static Problems CheckGenerators(const Tables& tables);
    // Per city, Index 0, 1, 2 ... in order with strictly rising
    // LevelUpExperience above 0; exactly the cities of the ladder have rows;
    // the quick-build levels within the row's city; 1 to the openable plots
    // open; rewards and tourist limits at least 0; weights as the generator's.
    static Problems CheckExperiences(const Tables& tables);
    // LevelId rising and on the ladder; tourists at least 0; trips above 0
    // seconds with a growth coefficient above 0.
    static Problems CheckShips(const Tables& tables);
    // Login-reward rows; accept levels from 1; weights at least 0; targets at
    // least 1, building levels on the ladder; rewards of coins or buks, at
    // least 0.
    static Problems CheckTasks(const Tables& tables);
    // Not empty; a row for every city after the first that can be opened;
    // rewards at least 0.
    static Problems CheckNewCityRewards(const Tables& tables);
    // Every check above, in that order; while the ladder fails its check, the
    // tables that name its levels are not judged.
    static Problems CheckAll(const Tables& tables);

    // The first few problems and, when there are more, how many in all: the
    // first fault tells what to mend, a page of follow-on faults does not.
    static std::string Summary(const Problems& problems);
};

} // namespace Game::Services
