/*
 * Picks the level and the waiting time of the next box from one table row. The levels arrive
 * 1-based and go through Normalize once; after that GetLevelBuilding passes both levels and
 * weights to WeightedPick, and GetTimeGap draws from the row's range of seconds.
 */
#include "core/models/ModelGenerator.h"

#include "core/models/WeightedPick.h"
#include "framework/IRandom.h"

namespace Game::Models {

ModelGenerator::ModelGenerator(int maxBuildingLevel, int randomLevelBuildingA, int randomLevelBuildingB,
                               int randomWeightA, int randomWeightB, int randomTimeGapSecMin,
                               int randomTimeGapSecMax)
    : MaxBuildingLevel(maxBuildingLevel), RandomLevelBuildingA(randomLevelBuildingA),
      RandomLevelBuildingB(randomLevelBuildingB), RandomWeightA(randomWeightA), RandomWeightB(randomWeightB),
      RandomTimeGapSecMin(randomTimeGapSecMin), RandomTimeGapSecMax(randomTimeGapSecMax) {}

int ModelGenerator::GetLevelBuilding(Utils::IRandom& random) const {
    return WeightedPick::Choose(random, RandomLevelBuildingA, RandomWeightA, RandomLevelBuildingB,
                                RandomWeightB);
}

int ModelGenerator::GetTimeGap(Utils::IRandom& random) const {
    if (RandomTimeGapSecMin == RandomTimeGapSecMax) {
        return RandomTimeGapSecMin;
    }
    // The upper bound is left out: 10 and 15 give 10 to 14.
    return random.Range(RandomTimeGapSecMin, RandomTimeGapSecMax);
}

std::vector<ModelGenerator>& Normalize(std::vector<ModelGenerator>& rows) {
    for (ModelGenerator& row : rows) {
        // Weights and time gaps are no levels and stay as read.
        row.MaxBuildingLevel -= 1;
        row.RandomLevelBuildingA -= 1;
        row.RandomLevelBuildingB -= 1;
    }
    return rows;
}

} // namespace Game::Models
