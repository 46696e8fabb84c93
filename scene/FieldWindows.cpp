/*
 * Routes each board event to the callback set for it, and copes when none is set.
 */
#include "scene/FieldWindows.h"

#include "field/ViewBuilding.h"
#include "framework/Log.h"

namespace Game::Scenes {

// Index counts from zero, so a row with Index 4 is logged as level 5.
void FieldWindows::ShowLevelUp(const Models::ModelExperience& row) {
    if (!mLevelUp) {
        Utils::Log::Warning("[FieldWindows] No level-up window: level " + std::to_string(row.Index + 1) +
                            " goes uncelebrated");
        return;
    }
    mLevelUp(row);
}

void FieldWindows::ShowNewBuilding(const Models::ModelBuilding& model) {
    if (!mNewBuilding) {
        Utils::Log::Warning("[FieldWindows] No new-building window: level " + std::to_string(model.Level) +
                            " goes uncelebrated");
        return;
    }
    mNewBuilding(model);
}

// No window will answer the building here, so its pending upgrade is cancelled at once.
void FieldWindows::ShowUpgrade(Views::ViewBuilding& building) {
    if (!mUpgrade) {
        building.CancelUpgrade();
        return;
    }
    mUpgrade(building);
}

} // namespace Game::Scenes
