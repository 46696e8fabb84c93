#pragma once

#include "field/plugins/IPlugin.h"
#include "field/plugins/ViewLevelLink.h"

namespace Game::Plugins::ViewLevel {

// Merge experience: every merge adds the MergeExp of the merged pair's level
// (not the new building's) to the active city's experience, also when the
// merge completes the city. The HUD turns experience into user levels.
// Pausing means nothing to it.
class CalculatorExperiencePlugin final : public IPlugin {
public:
    void Initialize(Views::ViewLevel& level) override { mLevel.Set(level); }
    void OnMerged(Views::ViewBuilding& from, Views::ViewBuilding& to) override;

private:
    ViewLevelLink mLevel;
};

} // namespace Game::Plugins::ViewLevel
