/*
 * Implements user-level rows: their construction, the shift of their two building levels to
 * 0-based, a weighted draw between those levels, and the search for the row that matches an amount
 * of experience. Normalize must run before the draw, which passes the stored levels on as they
 * are.
 */
#include "core/models/ModelExperience.h"

#include "core/models/WeightedPick.h"

#include <utility>

namespace Game::Models {

ModelExperience::ModelExperience(int index, Utils::BigInteger levelUpExperience, int maxBuilding,
                                 Utils::BigInteger levelUpRewardCoins, Utils::BigInteger levelUpRewardBucks,
                                 int minescreenBuildingLevelA, int minescreenBuildingLevelB,
                                 int minescreenBuildingWeightA, int minescreenBuildingWeightB,
                                 Utils::BigInteger maximumToursistsCount, Config::City city)
    : Index(index), LevelUpExperience(std::move(levelUpExperience)), MaxBuilding(maxBuilding),
      LevelUpRewardCoins(std::move(levelUpRewardCoins)), LevelUpRewardBucks(std::move(levelUpRewardBucks)),
      MinescreenBuildingLevelA(minescreenBuildingLevelA), MinescreenBuildingLevelB(minescreenBuildingLevelB),
      MinescreenBuildingWeightA(minescreenBuildingWeightA),
      MinescreenBuildingWeightB(minescreenBuildingWeightB),
      MaximumToursistsCount(std::move(maximumToursistsCount)), City(city) {}

std::int64_t ModelExperience::GetMinescreenBuildingLevel(Utils::IRandom& random) const {
    return WeightedPick::Choose(random, MinescreenBuildingLevelA, MinescreenBuildingWeightA,
                                MinescreenBuildingLevelB, MinescreenBuildingWeightB);
}

std::vector<ModelExperience>& Normalize(std::vector<ModelExperience>& rows) {
    for (ModelExperience& row : rows) {
        // Levels 1 and 2 become 0 and 1; the weights and Index stay as read.
        row.MinescreenBuildingLevelA -= 1;
        row.MinescreenBuildingLevelB -= 1;
    }
    return rows;
}

// The result points into rows, so it dangles once the vector reallocates or is destroyed.
const ModelExperience* FindCurrentLevel(const std::vector<ModelExperience>& rows,
                                        const Utils::BigInteger& experience) {
    for (const ModelExperience& row : rows) {
        // The first match wins, so rows must ascend by LevelUpExperience. With thresholds 10, 30
        // and 60, experience 9 gives the first row and 10 the second.
        if (row.LevelUpExperience > experience) {
            return &row;
        }
    }
    // Experience at or past the last threshold, such as 60, stays on the last row.
    return rows.empty() ? nullptr : &rows.back();
}

} // namespace Game::Models
