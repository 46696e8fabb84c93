#pragma once

#include <string>

namespace Game::Models {

// One saved placement of a city's field layout: which plot holds which global
// building level. A layout stores levels only, so boxes come back opened. The
// field's own type for it is this record; the world record stores it by the
// field names "FieldName" and "BuildingLevel".
struct ViewLevelState {
    bool operator==(const ViewLevelState&) const = default;

    std::string FieldName;
    int BuildingLevel = 0;
};

} // namespace Game::Models
