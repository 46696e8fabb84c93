/*
 * Forwards the shop's requests to the level, which is held by reference and must outlive the
 * board.
 */
#include "ui/ShopBoard.h"

#include "core/models/ModelPacking.h"
#include "field/ViewLevel.h"
#include "field/plugins/IGeneratorPlugin.h"

namespace Game::UI {

bool ShopBoard::FieldsAvailable() const {
    return mLevel.FieldsAvailable();
}

bool ShopBoard::PlaceBuilding(const Models::ModelBuilding& model) {
    // A null result means nothing was placed, and becomes false for the caller.
    return mLevel.GenerateBuildingOnEmptyFields(model, Models::ModelPacking::None(), true) != nullptr;
}

void ShopBoard::GrantBuilding(const Models::ModelBuilding& model) {
    // Unlike PlaceBuilding, the level's result is not passed on.
    mLevel.GenerateBuilding(model, Models::ModelPacking::None(), true);
}

void ShopBoard::ResumeGenerator() {
    mLevel.Plugins().PausePlugin<Plugins::IGeneratorPlugin>(false);
}

} // namespace Game::UI
