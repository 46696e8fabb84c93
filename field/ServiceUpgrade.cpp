/*
 * Settles an upgrade offer by a chain of refusals, each giving no offer, and then looks the chosen
 * level up in the world's ladder.
 */
#include "field/ServiceUpgrade.h"

#include "core/models/ModelCity.h"
#include "framework/IRandom.h"
#include "services/WorldService.h"

#include <algorithm>

namespace Game::Views {

std::optional<Models::ModelBuilding> ServiceUpgrade::GetUpgrade() {
    if (mWorld == nullptr || mRandom == nullptr || !mAdBlocker.IsAllowed()) {
        return std::nullopt;
    }
    const Models::ModelCity* city = mWorld->ActiveCity();
    if (city == nullptr || !city->UserLevel || !city->UserBuildingLevelMax || city->ModelBuildings.empty()) {
        return std::nullopt;
    }
    // The stored user level counts from 0: with a start level of 3, a stored 2 passes and a stored
    // 1 does not.
    if (city->UserLevel->Value() + 1 < mHouseUpgradeStartLevel) {
        return std::nullopt;
    }
    // Drawn last, so a box offered nothing for the rules above costs no roll.
    if (mRandom->Value() > mHouseUpgradeChance) {
        return std::nullopt;
    }
    // With a top level of 9, a best of 9 offers 8, while a best of 5 offers 5.
    const int level = std::min(city->UserBuildingLevelMax->Value(), city->ModelBuildings.back().Level - 1);
    const std::vector<Models::ModelBuilding>& ladder = mWorld->ModelBuildings();
    const auto found =
        std::find_if(ladder.begin(), ladder.end(),
                     [level](const Models::ModelBuilding& building) { return building.Level == level; });
    if (found == ladder.end()) {
        return std::nullopt;
    }
    return *found;
}

} // namespace Game::Views
