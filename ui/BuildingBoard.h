#pragma once

#include "ui/IBuildingBoard.h"

namespace Game::Views {
class ViewLevel;
}

namespace Game::UI {

// The new-building windows' view of the real playing field.
class BuildingBoard final : public IBuildingBoard {
public:
    explicit BuildingBoard(Views::ViewLevel& level) : mLevel(level) {}

    std::optional<Models::ModelBuilding> GetBuildModel(int userLevel) override;
    void GenerateBuilding(const Models::ModelBuilding& model) override;
    void GenerateGoldenBoxes(int count) override;

private:
    Views::ViewLevel& mLevel;
};

} // namespace Game::UI
