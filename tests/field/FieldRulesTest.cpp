/*
 * Checks the board's rules on plain snapshots, with no scene or views: what a drop does, what a
 * saved layout restores to, and where buildings can be placed, opened or merged. MakeBoard turns
 * short strings into a BoardSnapshot and MakeLadder supplies the known levels, so a case fits on a
 * line or two. The two table tests run each case through one FieldRules function and compare the
 * whole outcome, including the reason for a refusal or a skip.
 */
#include "field/FieldRules.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Game::Helpers::BoardSnapshot;
using Game::Helpers::BuildingSnapshot;
using Game::Helpers::DropRefusal;
using Game::Helpers::DropResult;
using Game::Helpers::FieldRules;
using Game::Helpers::Ladder;
using Game::Helpers::PlotSnapshot;
using Game::Helpers::RestoreSkip;
using Game::Models::FieldState;
using Game::Models::ViewLevelState;

// Knows levels 0 to size - 1, with only Level filled in; size 0 gives an empty ladder.
Ladder MakeLadder(int size) {
    Ladder ladder;
    for (int level = 0; level < size; ++level) {
        Game::Models::ModelBuilding model;
        model.Level = level;
        ladder.emplace(level, model);
    }
    return ladder;
}

// Plot names by index. A board made here can have at most four plots, because MakeBoard reads this
// list unchecked.
const std::vector<std::string> kNames = {"A", "B", "C", "D"};

// "1" an opened level-1 building, "1b" a box, "-" empty, "x" locked.
BoardSnapshot MakeBoard(const std::vector<std::string>& plots, int top, int userMax = 0) {
    BoardSnapshot board;
    for (std::size_t i = 0; i < plots.size(); ++i) {
        PlotSnapshot plot;
        plot.Name = kNames[i];
        plot.State = plots[i] == "x" ? FieldState::Locked : FieldState::Available;
        if (plots[i] != "-" && plots[i] != "x") {
            plot.IsOccupied = true;
            // std::stoi stops at the first character that is not a digit, so "3b" gives level 3,
            // and the trailing "b" alone marks it as packed.
            plot.Building = BuildingSnapshot{std::stoi(plots[i]), plots[i].back() != 'b'};
        }
        board.Plots.push_back(plot);
    }
    board.TopLevel = top;
    board.UserBuildingLevelMax = userMax;
    return board;
}

// Most cases break more than one rule at once, so the expected reason shows which check comes
// first. Dropping "1" on "3b" with top 3 meets a different level, a box and the top level, and
// TopLevel wins.
TEST(FieldRulesTest, TheDropOrderHoldsWhereTwoRulesMeet) {
    const Ladder ladder = MakeLadder(6);
    struct Case {
        const char* Name;
        BoardSnapshot Board;
        int From;
        int To;
        DropResult Result;
        DropRefusal Reason;
    };
    // INT_MAX has no successor in an int, so computing level + 1 would overflow. The two levels
    // are equal and differ from the top of 3, which brings the drop as far as the question of a
    // next level.
    BoardSnapshot corrupted = MakeBoard({"0", "0"}, 3);
    corrupted.Plots[0].Building->Level = INT_MAX;
    corrupted.Plots[1].Building->Level = INT_MAX;
    // Two equal opened buildings would otherwise merge; without a top level the drop is refused as
    // TopLevel.
    BoardSnapshot noTop = MakeBoard({"1", "1"}, 0);
    noTop.TopLevel.reset();
    const std::vector<Case> cases = {
        {"a locked target refuses before anything", MakeBoard({"-", "x"}, 3), 0, 1, DropResult::Refused,
         DropRefusal::TargetNotAvailable},
        {"a box moves to an empty plot", MakeBoard({"1b", "-"}, 3), 0, 1, DropResult::Moved, DropRefusal::None},
        {"the top level moves to an empty plot", MakeBoard({"3", "-"}, 3), 0, 1, DropResult::Moved,
         DropRefusal::None},
        {"a top-level box is refused as top", MakeBoard({"1", "3b"}, 3), 0, 1, DropResult::Refused,
         DropRefusal::TopLevel},
        {"a box of the same level", MakeBoard({"1", "1b"}, 3), 0, 1, DropResult::Refused,
         DropRefusal::TargetPacked},
        {"a corrupted level merges into nothing and never overflows", corrupted, 0, 1, DropResult::Refused,
         DropRefusal::NoNextLevel},
        {"a city without buildings merges nothing", noTop, 0, 1, DropResult::Refused, DropRefusal::TopLevel},
        {"out of the board", MakeBoard({"1"}, 3), 0, 4, DropResult::Refused, DropRefusal::TargetNotAvailable},
        {"a merge", MakeBoard({"2", "2"}, 3, 2), 0, 1, DropResult::Merged, DropRefusal::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Game::Helpers::DropOutcome outcome = FieldRules::Drop(c.Board, ladder, c.From, c.To);
        EXPECT_EQ(outcome.Result, c.Result);
        EXPECT_EQ(outcome.Reason, c.Reason);
    }
    // Two level 2 buildings make level 3. That is a record while the user's best is 2, but not
    // once it is already 3.
    const Game::Helpers::DropOutcome merged = FieldRules::Drop(MakeBoard({"2", "2"}, 3, 2), ladder, 0, 1);
    EXPECT_EQ(merged.NewLevel, 3);
    EXPECT_TRUE(merged.IsRecord);
    EXPECT_FALSE(FieldRules::Drop(MakeBoard({"2", "2"}, 3, 3), ladder, 0, 1).IsRecord);
}

TEST(FieldRulesTest, ARestoreClampsToTheCityAndTheLadderAndSkipsTheRest) {
    struct Case {
        const char* Name;
        int Top;
        int LadderSize;
        std::vector<ViewLevelState> Layout;
        // Plot and level of each placement, and the skip reasons, in order.
        std::vector<std::pair<int, int>> Placed;
        std::vector<RestoreSkip> Skipped;
    };
    // A level is lowered to the smaller of the city's top and the ladder's last level: with top 5
    // and a ladder of 4, a saved 5 becomes 3. Negative levels are skipped, not raised to 0. The
    // second "A" is skipped because an earlier entry of the same layout took that plot.
    const std::vector<Case> cases = {
        {"levels as saved", 5, 10, {{"A", 0}, {"C", 5}}, {{0, 0}, {2, 5}}, {}},
        {"above the city's top", 5, 10, {{"A", 9}, {"B", INT_MAX}}, {{0, 5}, {1, 5}}, {}},
        {"a ladder shorter than the city", 5, 4, {{"A", 5}}, {{0, 3}}, {}},
        {"an empty ladder", 5, 0, {{"A", 1}}, {}, {RestoreSkip::UnknownLevel}},
        {"unknown plot, taken plot, negative level",
         5,
         10,
         {{"Z", 1}, {"A", 1}, {"A", 2}, {"B", -1}, {"B", INT_MIN}},
         {{0, 1}},
         {RestoreSkip::UnknownPlot, RestoreSkip::PlotOccupied, RestoreSkip::NegativeLevel,
          RestoreSkip::NegativeLevel}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Game::Helpers::RestorePlan plan =
            FieldRules::Restore(MakeBoard({"-", "-", "-"}, c.Top), MakeLadder(c.LadderSize), c.Layout);
        std::vector<std::pair<int, int>> placed;
        for (const auto& p : plan.Placements) {
            placed.emplace_back(p.Plot, p.Level);
        }
        std::vector<RestoreSkip> skipped;
        for (const auto& s : plan.Skipped) {
            skipped.push_back(s.Reason);
        }
        EXPECT_EQ(placed, c.Placed);
        EXPECT_EQ(skipped, c.Skipped);
    }
    // Here the plot is taken by a building already on the board, not by an earlier entry of the
    // layout.
    const Game::Helpers::RestorePlan occupied =
        FieldRules::Restore(MakeBoard({"1", "-"}, 5), MakeLadder(10), {{"A", 2}});
    // Stops the test here if the count is wrong, since the next line indexes the list.
    ASSERT_EQ(occupied.Skipped.size(), 1u);
    EXPECT_EQ(occupied.Skipped[0].Reason, RestoreSkip::PlotOccupied);
}

TEST(FieldRulesTest, PlacementAndHints) {
    EXPECT_EQ(FieldRules::FirstFreePlot(MakeBoard({"1", "x", "-", "-"}, 5)), 2);
    // Both boards are full, one plot being taken and the other locked. Only the flag differs: true
    // queues the building, false reports that there is no room.
    EXPECT_EQ(FieldRules::Place(MakeBoard({"1", "x"}, 5), true).Result, Game::Helpers::PlacementResult::Queued);
    EXPECT_EQ(FieldRules::Place(MakeBoard({"1", "x"}, 5), false).Result,
              Game::Helpers::PlacementResult::NoFreePlot);
    EXPECT_EQ(FieldRules::Unpack(MakeBoard({"1b", "1", "-"}, 5), 0), Game::Helpers::UnpackResult::Open);
    EXPECT_EQ(FieldRules::Unpack(MakeBoard({"1b", "1", "-"}, 5), 1), Game::Helpers::UnpackResult::AlreadyOpen);
    EXPECT_EQ(FieldRules::Unpack(MakeBoard({"1b", "1", "-"}, 5), 2), Game::Helpers::UnpackResult::NoBuilding);

    // Boxes never count for the merge hint; the lowest pair wins.
    const auto pair = FieldRules::PossibleMerge(MakeBoard({"3", "1b", "3", "1"}, 5));
    // The result is dereferenced next, so an empty one must end the test here.
    ASSERT_TRUE(pair.has_value());
    EXPECT_EQ(*pair, std::make_pair(0, 2));
    EXPECT_FALSE(FieldRules::PossibleMerge(MakeBoard({"3", "1b", "1b"}, 5)).has_value());
}

} // namespace
