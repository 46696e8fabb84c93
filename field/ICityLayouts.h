#pragma once

#include "core/models/ModelCity.h"
#include "core/models/ViewLevelState.h"

#include <vector>

namespace Game::Views {

// Where a city's saved field layout is kept. The world record owns the
// layouts; the board reads one when it loads a city and writes the outgoing
// city's back when it leaves it, so nothing placed in between is lost.
class ICityLayouts {
public:
    virtual ~ICityLayouts() = default;

    virtual std::vector<Models::ViewLevelState> GetLayout(const Models::ModelCity& city) const = 0;
    virtual void SetLayout(Models::ModelCity& city, std::vector<Models::ViewLevelState> layout) = 0;
};

} // namespace Game::Views
