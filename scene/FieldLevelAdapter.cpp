/*
 * Forwards the services' calls to the board, resolving the board's handle anew each time. When it
 * no longer resolves, each method falls back to a neutral result: nothing done, an empty list,
 * null or false.
 */
#include "scene/FieldLevelAdapter.h"

#include "engine/Scene.h"
#include "field/ViewLevel.h"

namespace Game::Scenes {

// The scene is kept by reference, so it has to be alive whenever a method here is called.
FieldLevelAdapter::FieldLevelAdapter(Views::ViewLevel& level)
    : mScene(level.GetScene()), mLevel(Engine::Scene::HandleOf(level)) {}

void FieldLevelAdapter::ChangeCity() {
    if (Views::ViewLevel* level = mScene.Resolve(mLevel)) {
        level->ChangeCity();
    }
}

std::vector<Models::ViewLevelState> FieldLevelAdapter::GetState() const {
    const Views::ViewLevel* level = mScene.Resolve(mLevel);
    return level != nullptr ? level->GetState() : std::vector<Models::ViewLevelState>{};
}

std::vector<Models::ModelBuilding> FieldLevelAdapter::GetActiveBuildings() const {
    const Views::ViewLevel* level = mScene.Resolve(mLevel);
    return level != nullptr ? level->GetActiveBuildings() : std::vector<Models::ModelBuilding>{};
}

const Models::ModelGenerator* FieldLevelAdapter::GetModelGenerator() const {
    const Views::ViewLevel* level = mScene.Resolve(mLevel);
    return level != nullptr ? level->GetModelGenerator() : nullptr;
}

// False has two causes the caller cannot tell apart: the board is gone, or it returned no building
// for the request.
bool FieldLevelAdapter::GenerateBuildingOnEmptyFields(const Models::ModelBuilding& model,
                                                      const Models::ModelPacking& packing, bool isAnimated) {
    Views::ViewLevel* level = mScene.Resolve(mLevel);
    return level != nullptr && level->GenerateBuildingOnEmptyFields(model, packing, isAnimated) != nullptr;
}

} // namespace Game::Scenes
