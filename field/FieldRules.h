#pragma once

#include "core/models/ModelBuilding.h"
#include "core/models/ViewLevelState.h"
#include "field/BoardSnapshot.h"

#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Game::Helpers {

// The known building models by global level.
using Ladder = std::map<int, Models::ModelBuilding>;

enum class PlacementResult { Placed, Queued, NoFreePlot };

struct PlacementOutcome {
    PlacementResult Result = PlacementResult::NoFreePlot;
    // The plot, when placed.
    int Plot = -1;
};

enum class DropResult { Refused, Moved, SamePlot, Merged };

enum class DropRefusal {
    None,
    // The target is locked or never usable.
    TargetNotAvailable,
    // Nothing to drop: the source plot holds no building.
    SourceEmpty,
    // One of the two is at the city's top level; top buildings never merge.
    TopLevel,
    // The target holds an unopened box.
    TargetPacked,
    LevelsDiffer,
    // The level after the pair's is not on the ladder (it was shortened, or
    // the pair came from a corrupted save), so there is nothing to merge into.
    NoNextLevel,
};

struct DropOutcome {
    DropResult Result = DropResult::Refused;
    DropRefusal Reason = DropRefusal::None;
    // For a merge: the new building's global level, and whether the city
    // reaches it for the first time.
    int NewLevel = -1;
    bool IsRecord = false;

    bool IsAccepted() const { return Result != DropResult::Refused; }
};

enum class UnpackResult { NoBuilding, AlreadyOpen, Open };

enum class TrashResult { NoBuilding, Trashed };

struct TrashOutcome {
    TrashResult Result = TrashResult::NoBuilding;
    int Level = -1;
};

enum class RestoreSkip { UnknownPlot, PlotOccupied, NegativeLevel, UnknownLevel };

struct RestorePlacement {
    int Plot = -1;
    int Level = 0;
    // The saved level lay above the city's top and was brought down to it.
    bool Clamped = false;
};

struct RestoreSkipped {
    // Index of the entry in the layout.
    int Entry = -1;
    RestoreSkip Reason = RestoreSkip::UnknownPlot;
};

struct RestorePlan {
    std::vector<RestorePlacement> Placements;
    std::vector<RestoreSkipped> Skipped;
};

// The board's rules as plain functions over a snapshot of the board: each
// says what would happen and why, and changes nothing. The board asks the
// same function before a drop ("may I drop here?") and for the drop itself,
// then applies and animates the outcome.
class FieldRules {
public:
    FieldRules() = delete;

    // The first buildable plot in plot order.
    static std::optional<int> FirstFreePlot(const BoardSnapshot& board);
    // Where a new building goes: the first free plot, else the build queue
    // when the caller may queue.
    static PlacementOutcome Place(const BoardSnapshot& board, bool mayQueue);
    static UnpackResult Unpack(const BoardSnapshot& board, int plot);
    // The picked building on `from` dropped on `to`, checked in the game's
    // order: target usable and source occupied, then a move to an empty plot,
    // then the same plot, then the top level, then box and level.
    static DropOutcome Drop(const BoardSnapshot& board, const Ladder& ladder, int from, int to);
    static TrashOutcome Trash(const BoardSnapshot& board, int plot);

    // The placements that rebuild a saved layout on this board, in layout
    // order. A level above the city's top (or above the ladder) comes back
    // as the top level; compared, never incremented, so a corrupted save's
    // 2147483647 stays defined. Each plot takes at most one entry.
    static RestorePlan Restore(const BoardSnapshot& board, const Ladder& ladder,
                               const std::vector<Models::ViewLevelState>& layout);

    // The merge hint: the first two plots, in plot order, holding opened
    // buildings of the lowest level that occurs twice.
    static std::optional<std::pair<int, int>> PossibleMerge(const BoardSnapshot& board);
    // The trash hint: with no two buildings (boxes included) of one level,
    // the plot of the lowest level; none when a merge is possible or the
    // board is empty.
    static std::optional<int> TrashTip(const BoardSnapshot& board);

    // The highest level a restore may place: the city's top, never past the
    // ladder's last level.
    static std::optional<int> RestoreCeiling(const BoardSnapshot& board, const Ladder& ladder);

private:
    static bool IsPlot(const BoardSnapshot& board, int plot);
};

} // namespace Game::Helpers
