/*
 * Passes the windows' building requests on to the level it refers to, turning a pointer answer
 * into an optional copy.
 */
#include "ui/BuildingBoard.h"

#include "core/models/ModelPacking.h"
#include "field/ViewLevel.h"

namespace Game::UI {

std::optional<Models::ModelBuilding> BuildingBoard::GetBuildModel(int userLevel) {
    // A copy: the board's answer points into the world's list.
    const Models::ModelBuilding* drawn = mLevel.GetBuildModel(userLevel);
    // Null, when the level offers no building, becomes an empty optional.
    return drawn != nullptr ? std::optional<Models::ModelBuilding>(*drawn) : std::nullopt;
}

void BuildingBoard::GenerateBuilding(const Models::ModelBuilding& model) {
    mLevel.GenerateBuilding(model, Models::ModelPacking::ShopPacking(), true);
}

void BuildingBoard::GenerateGoldenBoxes(int count) {
    mLevel.GenerateGoldenBoxes(count);
}

} // namespace Game::UI
