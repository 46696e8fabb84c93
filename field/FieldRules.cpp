/*
 * Decides placement, unpacking, drops, trashing, restoring and hints by reading a board snapshot
 * and returning an outcome for the caller to apply. Plots are named by their index in board.Plots,
 * and an index passed in is range-checked before use. Where several tests could fail, their order
 * picks the reason reported. Restore plans many placements against one unchanging snapshot, so it
 * keeps its own record of the plots it has filled. Both hints group buildings in a map ordered by
 * level, so the lowest level is met first.
 */
#include "field/FieldRules.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace Game::Helpers {

bool FieldRules::IsPlot(const BoardSnapshot& board, int plot) {
    return plot >= 0 && plot < static_cast<int>(board.Plots.size());
}

std::optional<int> FieldRules::FirstFreePlot(const BoardSnapshot& board) {
    for (std::size_t i = 0; i < board.Plots.size(); ++i) {
        if (board.Plots[i].IsBuildable()) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

PlacementOutcome FieldRules::Place(const BoardSnapshot& board, bool mayQueue) {
    if (const std::optional<int> plot = FirstFreePlot(board)) {
        return {PlacementResult::Placed, *plot};
    }
    // The plot stays -1 for both results, so the caller must look at Result before using it as an
    // index.
    return {mayQueue ? PlacementResult::Queued : PlacementResult::NoFreePlot, -1};
}

UnpackResult FieldRules::Unpack(const BoardSnapshot& board, int plot) {
    if (!IsPlot(board, plot) || !board.Plots[plot].Building) {
        return UnpackResult::NoBuilding;
    }
    return board.Plots[plot].Building->IsUnpacked ? UnpackResult::AlreadyOpen : UnpackResult::Open;
}

DropOutcome FieldRules::Drop(const BoardSnapshot& board, const Ladder& ladder, int from, int to) {
    const auto refuse = [](DropRefusal reason) { return DropOutcome{DropResult::Refused, reason}; };
    // The target is tested before the source, so a drop that fails on both counts reports
    // TargetNotAvailable.
    if (!IsPlot(board, to) || board.Plots[to].State != Models::FieldState::Available) {
        return refuse(DropRefusal::TargetNotAvailable);
    }
    if (!IsPlot(board, from) || !board.Plots[from].IsOccupied || !board.Plots[from].Building) {
        return refuse(DropRefusal::SourceEmpty);
    }
    const PlotSnapshot& target = board.Plots[to];
    // Comes before the level tests, so a top-level building can still be moved to an empty plot
    // although it can never merge.
    if (!target.IsOccupied) {
        return {DropResult::Moved};
    }
    // Must precede the merge tests: here both sides are the same building, whose level always
    // equals itself, so it could otherwise merge with itself.
    if (from == to) {
        return {DropResult::SamePlot};
    }
    if (!target.Building) {
        // Something the rules do not know stands there: nothing to merge with.
        return refuse(DropRefusal::TargetPacked);
    }
    const BuildingSnapshot& a = *board.Plots[from].Building;
    const BuildingSnapshot& b = *target.Building;
    // A city without buildings has no top, and nothing on it may merge.
    if (!board.TopLevel || a.Level == *board.TopLevel || b.Level == *board.TopLevel) {
        return refuse(DropRefusal::TopLevel);
    }
    if (!b.IsUnpacked) {
        return refuse(DropRefusal::TargetPacked);
    }
    if (a.Level != b.Level) {
        return refuse(DropRefusal::LevelsDiffer);
    }
    // The ladder's last level has no next one; checked before adding, so a
    // corrupted level at the int's top cannot overflow.
    if (ladder.empty() || a.Level >= ladder.rbegin()->first || ladder.find(a.Level + 1) == ladder.end()) {
        return refuse(DropRefusal::NoNextLevel);
    }
    // Two buildings of level 3 give NewLevel 4; that is a record while UserBuildingLevelMax is 3
    // or less, and not once it is 4.
    DropOutcome merged{DropResult::Merged};
    merged.NewLevel = a.Level + 1;
    merged.IsRecord = merged.NewLevel > board.UserBuildingLevelMax;
    return merged;
}

TrashOutcome FieldRules::Trash(const BoardSnapshot& board, int plot) {
    if (!IsPlot(board, plot) || !board.Plots[plot].Building) {
        return {};
    }
    return {TrashResult::Trashed, board.Plots[plot].Building->Level};
}

std::optional<int> FieldRules::RestoreCeiling(const BoardSnapshot& board, const Ladder& ladder) {
    if (ladder.empty()) {
        return std::nullopt;
    }
    const int last = ladder.rbegin()->first;
    // With a city top of 12 and a ladder ending at 10 the ceiling is 10; with no city top it is
    // the ladder's last level.
    return board.TopLevel ? std::min(*board.TopLevel, last) : last;
}

RestorePlan FieldRules::Restore(const BoardSnapshot& board, const Ladder& ladder,
                                const std::vector<Models::ViewLevelState>& layout) {
    RestorePlan plan;
    // The keys are views into the names held by board, which must stay alive and unchanged while
    // the map is used.
    std::unordered_map<std::string_view, int> plots;
    for (std::size_t i = 0; i < board.Plots.size(); ++i) {
        // The first plot of a name wins, as a lookup by name would find it.
        plots.emplace(board.Plots[i].Name, static_cast<int>(i));
    }
    // The snapshot does not change as placements are planned, so plots given to earlier entries
    // are remembered here.
    std::unordered_set<int> taken;
    const std::optional<int> ceiling = RestoreCeiling(board, ladder);
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const Models::ViewLevelState& entry = layout[i];
        const int index = static_cast<int>(i);
        const auto found = plots.find(entry.FieldName);
        if (found == plots.end()) {
            plan.Skipped.push_back({index, RestoreSkip::UnknownPlot});
            continue;
        }
        const int plot = found->second;
        if (board.Plots[plot].IsOccupied || taken.count(plot) != 0) {
            plan.Skipped.push_back({index, RestoreSkip::PlotOccupied});
            continue;
        }
        if (entry.BuildingLevel < 0) {
            plan.Skipped.push_back({index, RestoreSkip::NegativeLevel});
            continue;
        }
        if (!ceiling) {
            plan.Skipped.push_back({index, RestoreSkip::UnknownLevel});
            continue;
        }
        // With a ceiling of 8, a saved 2147483647 becomes 8 and is marked clamped, while a saved 5
        // stays 5.
        const bool clamped = entry.BuildingLevel > *ceiling;
        const int level = clamped ? *ceiling : entry.BuildingLevel;
        // Being at or below the ceiling is not enough: the ladder is a map and may have gaps, so
        // the level itself is looked up.
        if (ladder.find(level) == ladder.end()) {
            plan.Skipped.push_back({index, RestoreSkip::UnknownLevel});
            continue;
        }
        // Reserved only once an entry is accepted, so a skipped entry leaves its plot open to a
        // later one of the same name.
        taken.insert(plot);
        plan.Placements.push_back({plot, level, clamped});
    }
    return plan;
}

std::optional<std::pair<int, int>> FieldRules::PossibleMerge(const BoardSnapshot& board) {
    // Lowest level first; inside a level, plot order.
    std::map<int, std::vector<int>> byLevel;
    for (std::size_t i = 0; i < board.Plots.size(); ++i) {
        const std::optional<BuildingSnapshot>& b = board.Plots[i].Building;
        if (b && b->IsUnpacked) {
            byLevel[b->Level].push_back(static_cast<int>(i));
        }
    }
    for (const auto& [level, plots] : byLevel) {
        // With opened buildings of level 1 on plot 0 and level 2 on plots 3, 5 and 6, the result
        // is plots 3 and 5.
        if (plots.size() >= 2) {
            return std::make_pair(plots[0], plots[1]);
        }
    }
    return std::nullopt;
}

std::optional<int> FieldRules::TrashTip(const BoardSnapshot& board) {
    std::map<int, std::vector<int>> byLevel;
    for (std::size_t i = 0; i < board.Plots.size(); ++i) {
        if (const std::optional<BuildingSnapshot>& b = board.Plots[i].Building) {
            byLevel[b->Level].push_back(static_cast<int>(i));
        }
    }
    for (const auto& [level, plots] : byLevel) {
        // Boxes count here but not in PossibleMerge, so an opened building and a box of the same
        // level, with no other pair, give neither hint.
        if (plots.size() > 1) {
            return std::nullopt;
        }
    }
    if (byLevel.empty()) {
        return std::nullopt;
    }
    // Each level holds exactly one plot by now, so the first entry's only plot is the lowest
    // building's.
    return byLevel.begin()->second.front();
}

} // namespace Game::Helpers
