#pragma once

#include <vector>

namespace Game::Utils {
class IRandom;
}

namespace Game::Models {

// One row of the box generator: it applies while the active city's highest
// building level equals MaxBuildingLevel, and says which level a new box has
// and how long the generator waits between boxes.
class ModelGenerator {
public:
    ModelGenerator() = default;
    ModelGenerator(int maxBuildingLevel, int randomLevelBuildingA, int randomLevelBuildingB,
                   int randomWeightA, int randomWeightB, int randomTimeGapSecMin, int randomTimeGapSecMax);

    // Level A or B by their weights; equal levels draw nothing.
    int GetLevelBuilding(Utils::IRandom& random) const;
    // Min when min equals max, else a whole number of seconds in [min, max).
    // A min above max also gives min (the random range is empty).
    int GetTimeGap(Utils::IRandom& random) const;

    bool operator==(const ModelGenerator&) const = default;

    // Global building levels, 1-based in the data and 0-based after Normalize.
    int MaxBuildingLevel = 0;
    int RandomLevelBuildingA = 0;
    int RandomLevelBuildingB = 0;
    int RandomWeightA = 0;
    int RandomWeightB = 0;
    // Seconds; the maximum is exclusive.
    int RandomTimeGapSecMin = 0;
    int RandomTimeGapSecMax = 0;
};

// The three levels of every row minus 1, in place. Run exactly once on freshly
// read rows. Returns the same rows.
std::vector<ModelGenerator>& Normalize(std::vector<ModelGenerator>& rows);

} // namespace Game::Models
