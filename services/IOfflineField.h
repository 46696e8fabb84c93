#pragma once

#include "core/models/ModelBuilding.h"
#include "core/models/ModelGenerator.h"
#include "core/models/ModelPacking.h"

#include <vector>

namespace Game::Services {

// What the offline catch-up asks of the board (ViewLevel): what stands on it
// for the income, and free plots for the boxes of the time away.
class IOfflineField {
public:
    virtual ~IOfflineField() = default;

    // The models of everything placed, boxes included.
    virtual std::vector<Models::ModelBuilding> GetActiveBuildings() const = 0;
    // The generator row for the city's highest building level; none when no
    // row matches.
    virtual const Models::ModelGenerator* GetModelGenerator() const = 0;
    // On the first free plot, nothing queued; false when no plot was free.
    virtual bool GenerateBuildingOnEmptyFields(const Models::ModelBuilding& model,
                                               const Models::ModelPacking& packing, bool isAnimated) = 0;
};

} // namespace Game::Services
