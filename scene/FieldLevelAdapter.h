#pragma once

#include "engine/ComponentHandle.h"
#include "services/IOfflineField.h"
#include "services/IViewLevel.h"

namespace Engine {
class Scene;
}

namespace Game::Views {
class ViewLevel;
}

namespace Game::Scenes {

// The services' view of the board: city changes reach the board, the save
// reads its live layout, and the offline catch-up reads what stands on it and
// drops the boxes of the time away. Holds the board by handle; once the
// board is gone its calls do nothing and its lists read empty.
class FieldLevelAdapter final : public Services::IViewLevel, public Services::IOfflineField {
public:
    explicit FieldLevelAdapter(Views::ViewLevel& level);

    void ChangeCity() override;
    std::vector<Models::ViewLevelState> GetState() const override;

    std::vector<Models::ModelBuilding> GetActiveBuildings() const override;
    const Models::ModelGenerator* GetModelGenerator() const override;
    bool GenerateBuildingOnEmptyFields(const Models::ModelBuilding& model,
                                       const Models::ModelPacking& packing, bool isAnimated) override;

private:
    const Engine::Scene& mScene;
    Engine::ComponentHandle<Views::ViewLevel> mLevel;
};

} // namespace Game::Scenes
