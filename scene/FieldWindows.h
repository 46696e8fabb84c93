#pragma once

#include "field/IFieldWindows.h"

#include <functional>

namespace Game::Scenes {

// The three windows the board opens, each given by the part of the
// composition root that registers it. A window not given yet is logged and
// skipped, so the board plays on without it.
class FieldWindows final : public Views::IFieldWindows {
public:
    using LevelUp = std::function<void(const Models::ModelExperience&)>;
    using NewBuilding = std::function<void(const Models::ModelBuilding&)>;
    using Upgrade = std::function<void(Views::ViewBuilding&)>;

    void SetLevelUp(LevelUp show) { mLevelUp = std::move(show); }
    void SetNewBuilding(NewBuilding show) { mNewBuilding = std::move(show); }
    void SetUpgrade(Upgrade show) { mUpgrade = std::move(show); }

    void ShowLevelUp(const Models::ModelExperience& row) override;
    void ShowNewBuilding(const Models::ModelBuilding& model) override;
    // Without the upgrade window the box opens as it is.
    void ShowUpgrade(Views::ViewBuilding& building) override;

private:
    LevelUp mLevelUp;
    NewBuilding mNewBuilding;
    Upgrade mUpgrade;
};

} // namespace Game::Scenes
