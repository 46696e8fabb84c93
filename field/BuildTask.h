#pragma once

#include "core/models/ModelBuilding.h"
#include "core/models/ModelPacking.h"

namespace Game::Views {

// One placement waiting for a free plot in the board's build queue; the box
// generator drains the queue one task per frame. Never saved.
struct BuildTask {
    Models::ModelBuilding ModelBuilding;
    Models::ModelPacking ModelPacking;
    bool IsAnimated = false;
};

} // namespace Game::Views
