#pragma once

#include "core/models/FieldState.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Game::Helpers {

// What the board's rules need to know of a building: its global level and
// whether its box has been opened.
struct BuildingSnapshot {
    int Level = 0;
    bool IsUnpacked = true;
};

// One plot as the rules see it. The name views the plot's own name and is
// good while the board that made the snapshot lives.
struct PlotSnapshot {
    std::string_view Name;
    Models::FieldState State = Models::FieldState::Unavailable;
    // Something stands on the plot beside its own furniture.
    bool IsOccupied = false;
    // The building or box standing there, when it is one.
    std::optional<BuildingSnapshot> Building;

    bool IsBuildable() const { return !IsOccupied && State == Models::FieldState::Available; }
};

// The board at one moment, plots in child order (the fill order), with the
// active city's two levels the merge rule asks about.
struct BoardSnapshot {
    std::vector<PlotSnapshot> Plots;
    // Global level of the last building of the active city's slice; none for
    // a city without buildings.
    std::optional<int> TopLevel;
    // The highest global level the city has had so far.
    int UserBuildingLevelMax = 0;
};

} // namespace Game::Helpers
