#pragma once

#include "core/models/ModelBuilding.h"

#include <optional>

namespace Game::UI {

// What the new-building windows ask of the playing field: the golden boxes
// they hand out. Tests hand them a programmatic board instead of a scene.
class IBuildingBoard {
public:
    virtual ~IBuildingBoard() = default;

    // The building the active city's experience row `userLevel` draws, drawn
    // anew at every call; none when the tables have no such row.
    virtual std::optional<Models::ModelBuilding> GetBuildModel(int userLevel) = 0;
    // One golden box of `model`, animated, on the first free plot; without
    // one the field keeps it in its build queue.
    virtual void GenerateBuilding(const Models::ModelBuilding& model) = 0;
    // `count` golden boxes of a building drawn for the user level, placed or
    // queued the same way.
    virtual void GenerateGoldenBoxes(int count) = 0;
};

} // namespace Game::UI
