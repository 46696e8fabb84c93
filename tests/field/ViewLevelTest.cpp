/*
 * Checks the rules of the board as a whole: drops and merges, placement and its queue, saving and
 * restoring a city's layout, plot states, the freeze and the hint targets. The tests fill plots,
 * call the level or change a value of the active city, then compare the recorded events, the
 * layout text and the badges. Much depends on order, so many expectations list events in sequence.
 * A city change stores the outgoing layout, empties the board, loads the active city and moves the
 * level's subscriptions over to it. Tests that write a saved layout or switch cities therefore
 * have to set the world's data before calling ChangeCity.
 */
#include "FieldFixture.h"

#include "field/FieldRules.h"
#include "support/LogCapture.h"

#include <climits>
#include <gmock/gmock.h>
#include <stdexcept>

namespace FieldTesting {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Game::Models::ViewLevelState;
using Game::Views::MergeProcessorDragState;

// Six plots: Field0..Field3 open, Field4 configured Available but locked by
// the plot count, Field5 never usable.
class BoardTest : public FieldFixture {
protected:
    void SetUp() override {
        Build({FieldState::Available, FieldState::Available, FieldState::Available, FieldState::Available,
               FieldState::Available, FieldState::Unavailable},
              4);
        Start();
    }
};

// One building to place before the drop; a case places them in the order listed.
struct Stand {
    int Plot;
    int Level;
    bool Box = false;
};

// One drop from a prepared board, with everything it should leave behind. A refused drop expects
// the starting layout and no events, an accepted move expects no events either, and only the merge
// raises any.
struct DropCase {
    const char* Name;
    std::vector<Stand> Setup;
    int From;
    int To;
    bool Accepted;
    // Counters, plugin calls (the generator's copies left out), windows and
    // world, in order.
    Events Expected;
    // One entry per plot from Field0 on: "-" for an empty plot, otherwise the level, with "b"
    // after it for a box. "1,1b,-,-,-,-" is an opened level 1 beside a level 1 box.
    std::string LayoutAfter;
    // Badges of `from` and `to` afterwards.
    std::string FromBadge;
    std::string ToBadge;
};

TEST_F(BoardTest, DropsFollowTheMergeRuleInEveryCase) {
    // No merge here sets a record: New York has had its levels up to the top.
    world->NewYork->UserBuildingLevelMax->SetValue(FakeWorld::NewYorkTop);
    // New York's levels run from 0 to 4, and a badge shows level + 1, so the top building reads
    // "5". In the merge case two level 1 buildings become one level 2 on Field1, whose badge is
    // "3", while the level 3 on Field2 stays untouched.
    const std::vector<DropCase> cases = {
        {"target locked", {{0, 1}}, 0, 4, false, {}, "1,-,-,-,-,-", "2", "hidden"},
        {"target never usable", {{0, 1}}, 0, 5, false, {}, "1,-,-,-,-,-", "2", "hidden"},
        {"nothing to drop", {{1, 1}}, 0, 1, false, {}, "-,1,-,-,-,-", "hidden", "2"},
        {"empty target: a move", {{0, 1}}, 0, 1, true, {}, "-,1,-,-,-,-", "hidden", "2"},
        {"the plot it came from", {{0, 1}}, 0, 0, true, {}, "1,-,-,-,-,-", "2", "2"},
        {"both at the top level", {{0, 4}, {1, 4}}, 0, 1, false, {}, "4,4,-,-,-,-", "5", "5"},
        {"a top building still moves", {{0, 4}}, 0, 2, true, {}, "-,-,4,-,-,-", "hidden", "5"},
        {"target at the top level", {{0, 3}, {1, 4}}, 0, 1, false, {}, "3,4,-,-,-,-", "4", "5"},
        {"target a box", {{0, 1}, {1, 1, true}}, 0, 1, false, {}, "1,1b,-,-,-,-", "2", "hidden"},
        {"levels differ", {{0, 1}, {1, 2}}, 0, 1, false, {}, "1,2,-,-,-,-", "2", "3"},
        // The pair sits above New York's top, at the ladder's end (a ladder
        // shortened under an old save): there is no level to merge into.
        {"no level after the pair", {{0, 9}, {1, 9}}, 0, 1, false, {}, "9,9,-,-,-,-", "10", "10"},
        {"a merge",
         {{0, 1}, {2, 3}, {1, 1}},
         0,
         1,
         true,
         {"task.Merge", "task.Get(2)", "plugin.OnMerged(1@Field0,1@Field1)", "plugin.OnCreated(2@Field1)",
          "plugin.OnDisposed(1@- pooled)", "plugin.OnDisposed(1@- pooled)", "world.TryActivateNextCity(2)"},
         "-,2,3,-,-,-",
         "hidden",
         "3"},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Reloading the city takes the previous case's buildings off the board, so each case
        // starts from its own set-up alone.
        level->SetState(*world->NewYork);
        for (const Stand& s : c.Setup) {
            Put(s.Plot, s.Level, s.Box);
        }
        events.clear();

        // Asked before the drop, because the drop changes the very layout the question is about.
        // The event check further down covers both calls, so asking must not leave a trace either.
        const Game::Helpers::DropOutcome asked = level->CheckDrop(*plots[c.From], *plots[c.To]);
        EXPECT_EQ(level->OnMerge(*plots[c.From], *plots[c.To]), c.Accepted);
        EXPECT_EQ(asked.IsAccepted(), c.Accepted) << "the question and the drop give the same answer";
        EXPECT_EQ(Board(), c.Expected);
        EXPECT_EQ(Layout(), c.LayoutAfter);
        EXPECT_EQ(BadgeText(c.From), c.FromBadge);
        EXPECT_EQ(BadgeText(c.To), c.ToBadge);
    }
}

TEST_F(BoardTest, AMergeReturnsTheFirstBuildingToThePoolFirst) {
    world->NewYork->UserBuildingLevelMax->SetValue(FakeWorld::NewYorkTop);
    ViewBuilding* a = Put(0, 1);
    ViewBuilding* b = Put(1, 1);
    ASSERT_TRUE(level->OnMerge(*plots[0], *plots[1]));
    // Both sources are in the pool and neither was taken out again: the new building gets its view
    // before they are returned.
    EXPECT_EQ(factory->PooledCount("ViewBuilding"), 2u);
    // Last in, first out: B went back after A, so B comes out first.
    EXPECT_EQ(Put(2, 0), b);
    EXPECT_EQ(Put(3, 0), a);
    // A reused view must also move under its new plot, not stay attached where it was before.
    EXPECT_EQ(a->GetGameObject().Parent(), &plots[3]->GetGameObject());
}

TEST_F(BoardTest, ARecordMergeRaisesTheCityAndOpensTheNewBuildingWindowOnce) {
    // The record stands at 1, so the first merge of two level 1 buildings beats it with level 2,
    // and the second one only equals it.
    world->NewYork->UserBuildingLevelMax->SetValue(1);
    Put(0, 1);
    Put(1, 1);
    Put(2, 1);
    Put(3, 1);
    events.clear();

    ASSERT_TRUE(level->OnMerge(*plots[0], *plots[1]));
    EXPECT_EQ(world->NewYork->UserBuildingLevelMax->Value(), 2);
    EXPECT_EQ(world->GlobalBuildingLevel, 2);
    EXPECT_THAT(Lines("popups."), ElementsAre("popups.ShowNewBuilding(2)"));
    // The window comes after the old views are gone, the city check last.
    const Events board = Board();
    EXPECT_EQ(board[board.size() - 4], "plugin.OnDisposed(1@- pooled)");
    EXPECT_EQ(board[board.size() - 3], "world.GlobalBuildingLevel(2)");
    EXPECT_EQ(board[board.size() - 2], "popups.ShowNewBuilding(2)");
    EXPECT_EQ(board[board.size() - 1], "world.TryActivateNextCity(2)");

    events.clear();
    // The city check still runs for a merge that sets no record; the global level and the window
    // are left alone.
    ASSERT_TRUE(level->OnMerge(*plots[2], *plots[3]));
    EXPECT_THAT(Lines("popups."), IsEmpty()) << "level 2 is no record the second time";
    EXPECT_THAT(Lines("world."), ElementsAre("world.TryActivateNextCity(2)"));
}

TEST_F(BoardTest, TrashAndTapReachThePluginsInOrder) {
    ViewBuilding* b = Put(2, 3);
    events.clear();

    level->OnClick(*plots[2]);
    level->OnClick(*plots[0]);
    // The click on empty Field0 adds no event. Analytics gets 4 for the level 3 building, as it
    // counts from one, while the plugin gets the level itself. By then the building has left its
    // plot, hence "@-".
    level->OnTag(*plots[2], "Trash");
    EXPECT_EQ(Board(), (Events{"plugin.OnClick(3@Field2)", "analytics.OnBuildingRemoved(4)", "sound.HouseDeleted",
                               "plugin.OnTrashed(3@-)"}));
    EXPECT_EQ(Layout(), "-,-,-,-,-,-");
    EXPECT_FALSE(b->GetGameObject().ActiveSelf()) << "back in the pool";
    EXPECT_EQ(BadgeText(2), "hidden");

    events.clear();
    level->OnTag(*plots[2], "Trash");
    EXPECT_THAT(Board(), IsEmpty()) << "nothing left to throw away";
}

TEST_F(BoardTest, DragReportsGoToThePluginsAndThePlot) {
    Put(1, 2);
    events.clear();
    level->OnDrag(MergeProcessorDragState::Started, *plots[1]);
    EXPECT_TRUE(plots[1]->IsDragged());
    EXPECT_FALSE(plots[1]->Building()->EnableRevenueAnimation());
    EXPECT_EQ(BadgeText(1), "hidden");
    // A drag that turns out to be a click ends like a released one: the plugins hear false, the
    // dim is lifted and the badge returns.
    level->OnDrag(MergeProcessorDragState::Click, *plots[1]);
    EXPECT_FALSE(plots[1]->IsDragged());
    EXPECT_EQ(BadgeText(1), "3");
    EXPECT_THAT(Lines("plugin."), ElementsAre("plugin.OnDragged(true,2@Field1)", "plugin.OnDragged(false,2@Field1)"));

    // Unknown and numbers outside the enum are refused with an exception rather than taken for the
    // end of a drag.
    EXPECT_THROW(level->OnDrag(MergeProcessorDragState::Unknown, *plots[1]), std::out_of_range);
    EXPECT_THROW(level->OnDrag(static_cast<MergeProcessorDragState>(7), *plots[1]), std::out_of_range);
    EXPECT_THROW(plots[1]->SetState(static_cast<FieldState>(9)), std::out_of_range);
}

TEST_F(BoardTest, PlacementTakesTheFirstFreePlotElseQueuesInOrder) {
    Put(0, 0);
    ViewBuilding* placed = level->GenerateBuilding(world->Ladder[1], ModelPacking::UsualPacking(), true);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(Layout(), "0,1b,-,-,-,-") << "Field0 is taken; Field4 is locked and Field5 unusable";
    // The first entry comes from Put, since the events were not cleared. The animated placement
    // then reports the dropped box to analytics and sound before the plugins hear of the building.
    EXPECT_EQ(Board(), (Events{"plugin.OnCreated(0@Field0)", "analytics.OnBoxDropped", "sound.BoxDropped",
                               "plugin.OnCreated(1@Field1 box)"}));
    EXPECT_TRUE(placed->GetAnimator()->IsTriggerSet("Appear"));
    EXPECT_TRUE(placed->GetAnimator()->GetBool("IsPacked"));

    // These two fill Field2 and Field3, the last open plots.
    level->GenerateBuilding(world->Ladder[2], ModelPacking::None(), false);
    level->GenerateBuilding(world->Ladder[2], ModelPacking::None(), false);
    EXPECT_TRUE(level->IsReadyForGenerate() == false);
    events.clear();

    // A full board: none back, the requests wait in order.
    EXPECT_EQ(level->GenerateBuilding(world->Ladder[3], ModelPacking::None(), false), nullptr);
    EXPECT_EQ(level->GenerateBuilding(world->Ladder[1], ModelPacking::ShopPacking(), true), nullptr);
    // This call gives up when there is no room, so only the two requests before it are in the
    // queue.
    EXPECT_EQ(level->GenerateBuildingOnEmptyFields(world->Ladder[0], ModelPacking::None(), false), nullptr);
    EXPECT_EQ(level->BuildingTasks().size(), 2u) << "placing on empty plots never queues";
    EXPECT_THAT(Board(), IsEmpty());
    // A failed attempt must leave the request queued; both are still placed further down.
    EXPECT_EQ(level->GenerateFromBuildingQueue(), nullptr) << "no plot free yet";

    // Field3 is freed before Field1, yet plots are searched in board order. The level 3 queued
    // first lands on Field1 and the level 1 box on Field3.
    level->OnTag(*plots[3], "Trash");
    level->OnTag(*plots[1], "Trash");
    ASSERT_NE(level->GenerateFromBuildingQueue(), nullptr);
    ASSERT_NE(level->GenerateFromBuildingQueue(), nullptr);
    // By now the queue is empty and the board full again.
    EXPECT_EQ(level->GenerateFromBuildingQueue(), nullptr);
    EXPECT_EQ(Layout(), "0,3,2,1b,-,-") << "first queued, first placed, on the first free plot";
    EXPECT_TRUE(level->BuildingTasks().empty());
}

TEST_F(BoardTest, GoldenBoxesDrawTheirModelOnceAndQueueWhatHasNoPlot) {
    level->GenerateGoldenBoxes(0);
    level->GenerateGoldenBoxes(-2);
    EXPECT_THAT(Board(), IsEmpty());

    Put(0, 0);
    // Two of the four open plots are taken, so of five boxes two are placed and three are queued.
    Put(1, 0);
    // One roll for all five: 1 of [0, 2) picks the row's second level.
    random->PushRange(1);
    level->GenerateGoldenBoxes(5);
    EXPECT_TRUE(random->Exhausted());
    EXPECT_EQ(Layout(), "0,0,2b,2b,-,-");
    ASSERT_EQ(level->BuildingTasks().size(), 3u);
    // A queued box keeps the level already drawn, its packing and its animation, so it will look
    // like the two that found a plot.
    for (const Game::Views::BuildTask& task : level->BuildingTasks()) {
        EXPECT_EQ(task.ModelBuilding.Level, 2);
        EXPECT_EQ(task.ModelPacking, ModelPacking::ShopPacking());
        EXPECT_TRUE(task.IsAnimated);
    }
}

TEST_F(BoardTest, TheBuildQueueStaysWithItsCity) {
    // Every open plot is filled, so the next request can only be queued.
    for (int plot = 0; plot < 4; ++plot) {
        Put(plot, 0);
    }
    level->GenerateBuilding(world->Ladder[2], ModelPacking::ShopPacking(), true);
    ASSERT_EQ(level->BuildingTasks().size(), 1u);

    world->Active = world->London.get();
    level->ChangeCity();
    EXPECT_TRUE(level->BuildingTasks().empty()) << "London's queue";
    EXPECT_EQ(level->GenerateFromBuildingQueue(), nullptr) << "a New York box never lands in London";
    EXPECT_EQ(Layout(), "-,-,-,-,-,-");

    world->Active = world->NewYork.get();
    level->ChangeCity();
    // Freeing Field1 after the return gives New York's waiting box a place; the queue was kept
    // while London was on the board.
    level->OnTag(*plots[1], "Trash");
    ASSERT_NE(level->GenerateFromBuildingQueue(), nullptr);
    EXPECT_EQ(Layout(), "0,2b,0,0,-,-");
}

TEST_F(BoardTest, ARestoreRebuildsTheLayoutOpenedAndSkipsWhatItCannotPlace) {
    Testing::LogCapture log;
    // The layout as a save brings it, while another city is on the board.
    world->Active = world->London.get();
    level->ChangeCity();
    // Set only after New York has left the board: a city change stores the outgoing layout in
    // State and would overwrite these entries.
    world->NewYork->State = {
        {"Field1", 2},
        {"Nowhere", 1},
        {"Field1", 3},        // the plot already took the first entry
        {"Field2", -1},
        {"Field3", 7},        // London's level in New York: New York's top
        {"Field0", INT_MAX},  // a corrupted save: the top too, without overflow
        {"Field4", 1},        // a locked plot still holds what was saved there
    };
    world->Active = world->NewYork.get();
    level->ChangeCity();
    // Field0 and Field3 are brought down to the top level 4, Field1 keeps its first entry 2,
    // Field2 stays empty because -1 is no level, and locked Field4 holds its 1.
    EXPECT_EQ(Layout(), "4,2,-,4,1,-");
    // The three are the unknown plot, the second entry for Field1 and the negative level.
    EXPECT_EQ(log.Count("; skipped"), 3);
    EXPECT_TRUE(log.Contains("\"Nowhere\" at level 1 names no plot"));
    // The two levels brought down to the top are 7 and INT_MAX; they are logged but still placed.
    EXPECT_EQ(log.Count("above the city's top level"), 2);
    for (int plot : {0, 1, 3, 4}) {
        EXPECT_TRUE(plots[plot]->Building()->IsUnpacked());
    }
}

TEST_F(BoardTest, ASavedBoxComesBackAsItsOpenedBuilding) {
    level->GenerateBuilding(world->Ladder[3], ModelPacking::UsualPacking(), true);
    // A saved entry is a plot name and a level, with nothing about the packing. That is why a box
    // returns as an opened building.
    EXPECT_EQ(level->GetState(), (std::vector<ViewLevelState>{{"Field0", 3}}));
    ASSERT_EQ(level->GetActiveBuildings().size(), 1u);
    EXPECT_EQ(level->GetActiveBuildings()[0].Level, 3) << "boxes count among the active buildings";

    world->NewYork->State = level->GetState();
    events.clear();
    // The active city has not changed, so this clears the board and loads the same city again. The
    // old view is reported as trashed before the restored one is created, and the plugins are
    // initialised last.
    level->ChangeCity();
    EXPECT_EQ(Layout(), "3,-,-,-,-,-");
    EXPECT_EQ(BadgeText(0), "4");
    EXPECT_THAT(Lines("plugin."), ElementsAre("plugin.OnTrashed(3@- box)", "plugin.OnCreated(3@Field0)",
                                              "plugin.Initialize"));
    EXPECT_THAT(Lines("analytics."), IsEmpty()) << "a restore places without animation";
}

TEST_F(BoardTest, ChangingCityKeepsTheOutgoingLayoutAndFollowsOnlyTheNewCity) {
    Put(0, 1);
    Put(2, 3);
    events.clear();

    world->Active = world->London.get();
    level->ChangeCity();
    // Empty plots are left out of the saved layout.
    EXPECT_EQ(world->NewYork->State, (std::vector<ViewLevelState>{{"Field0", 1}, {"Field2", 3}}));
    EXPECT_EQ(Layout(), "-,-,-,-,-,-");
    EXPECT_THAT(Lines("plugin."), ElementsAre("plugin.OnTrashed(1@-)", "plugin.OnTrashed(3@-)",
                                              "plugin.Initialize"));
    EXPECT_EQ(background->GetSprite()->Name(), "london_back");

    // New York's values no longer reach the board.
    events.clear();
    // A count of 1 would lock plots[1] and a user level of 2 would open a window if the board
    // still listened to New York. An unchanged UserLevelMax shows that the level handler did not
    // run either.
    world->NewYork->BuildingCountMax->SetValue(1);
    world->NewYork->UserLevel->SetValue(2);
    EXPECT_EQ(plots[1]->State(), FieldState::Available);
    EXPECT_THAT(Lines("popups."), IsEmpty());
    EXPECT_EQ(world->NewYork->UserLevelMax->Value(), 0);

    // The same kind of change in London does reach the board: with two plots allowed, the third is
    // locked.
    world->London->BuildingCountMax->SetValue(2);
    EXPECT_EQ(plots[2]->State(), FieldState::Locked);

    world->Active = world->NewYork.get();
    level->ChangeCity();
    // The level 3 comes back on Field2 although a count of 1 now locks that plot: a lock does not
    // drop what was saved there.
    EXPECT_EQ(Layout(), "1,-,3,-,-,-");
    EXPECT_EQ(plots[1]->State(), FieldState::Locked) << "New York's count, read again";
}

TEST_F(BoardTest, TheLevelUpWindowOpensOnceForEachNewUserLevel) {
    // Each window needs a level above the highest one shown. 1 opens it, 0 and the second 1 do
    // not, and 9 must not raise the maximum, or the later 3 would be taken for an old level.
    world->NewYork->UserLevel->SetValue(1);
    world->NewYork->UserLevel->SetValue(0);
    world->NewYork->UserLevel->SetValue(1);
    world->NewYork->UserLevel->SetValue(9); // past the table: nothing to show
    world->NewYork->UserLevel->SetValue(3);
    EXPECT_THAT(Lines("popups."), ElementsAre("popups.ShowLevelUp(1)", "popups.ShowLevelUp(3)"));
    EXPECT_EQ(world->NewYork->UserLevelMax->Value(), 3);
}

TEST_F(BoardTest, PlotStatesFollowThePlotCountAndAreAnnouncedEveryTime) {
    int announced = 0;
    std::size_t seen = 0;
    updatedFields->Subscribe([&](const Game::Views::FieldList& fields) {
        ++announced;
        seen = fields.size();
    });
    // A count of 2 opens the first two plots and locks the other configured ones; Field5 is
    // unavailable whatever the count.
    world->NewYork->BuildingCountMax->SetValue(2);
    EXPECT_EQ(plots[1]->State(), FieldState::Available);
    EXPECT_EQ(plots[2]->State(), FieldState::Locked);
    EXPECT_EQ(plots[4]->State(), FieldState::Locked);
    EXPECT_EQ(plots[5]->State(), FieldState::Unavailable);
    EXPECT_EQ(plots[2]->SpriteField()->GetSprite()->Name(), "field_04");
    // The same count changes no plot, yet the full list of six is sent out again.
    level->SetFieldsState(2);
    EXPECT_EQ(announced, 2) << "the same list is announced again";
    EXPECT_EQ(seen, 6u);

    // A count beyond the number of plots is accepted and opens all that can be opened, which is
    // five of the six.
    world->NewYork->BuildingCountMax->SetValue(9);
    EXPECT_EQ(plots[4]->State(), FieldState::Available);
    EXPECT_EQ(plots[5]->State(), FieldState::Unavailable) << "configured unusable stays so";
    EXPECT_EQ(level->GetAvailableFieldsCount(), 5);
}

TEST_F(BoardTest, StartingInitialisesThePluginsBeforeAndAfterTheCityLoad) {
    // SetUp has already started the level, so both calls have happened by now; each later city
    // change adds one more.
    EXPECT_EQ(plugin->Initializations(), 2);
    EXPECT_TRUE(level->IsInitialized());
    EXPECT_EQ(dragDrop->Receiver, level);
    EXPECT_EQ(background->GetSprite()->Name(), "newyork_back");

    world->Active = world->London.get();
    level->ChangeCity();
    EXPECT_EQ(plugin->Initializations(), 3);

    // Nothing has stepped the backend before this, so two steps give exactly two plugin updates.
    backend.Step();
    backend.Step();
    EXPECT_EQ(plugin->Updates, 2);
}

TEST_F(BoardTest, TheFreezeStopsGesturesAndTheGeneratorWhichResumesOnlyAfterTheFirstMerge) {
    level->SetFreeze(true);
    EXPECT_FALSE(dragDrop->IsEnabled);
    EXPECT_TRUE(generator->IsPaused());
    EXPECT_FALSE(plugin->IsPaused()) << "only the generator is paused";

    level->SetFreeze(false);
    EXPECT_TRUE(dragDrop->IsEnabled);
    EXPECT_TRUE(generator->IsPaused()) << "before the first merge the tutorial resumes it";

    // The generator is still paused from the first freeze. With the flag set, lifting a freeze
    // resumes it as well.
    firstMergeDone->SetValue(true);
    level->SetFreeze(true);
    level->SetFreeze(false);
    EXPECT_FALSE(generator->IsPaused());
}

TEST_F(BoardTest, HintTargetsFollowTheBoard) {
    EXPECT_EQ(level->GetViewFieldForTrashTip(), nullptr) << "an empty board has nothing to throw away";
    // Levels 3, 2 and 1 give no equal pair, which is what makes the lowest one worth throwing
    // away.
    Put(0, 3);
    Put(1, 2, true);
    Put(2, 1);
    EXPECT_EQ(level->GetViewFieldForTrashTip(), plots[2]) << "the lowest level";
    EXPECT_TRUE(level->HavePackedBuildings());
    // The box counts towards the pair even though a drop onto it is refused until it is opened.
    Put(3, 2);
    EXPECT_EQ(level->GetViewFieldForTrashTip(), nullptr) << "a box and a building of level 2: a merge";
}

// Has no SetUp of its own, because the test must start capturing the log before the board is
// built.
class UnconfiguredPlotTest : public FieldFixture {};

TEST_F(UnconfiguredPlotTest, APlotWithoutAConfigurationRowIsLoggedAndStaysUnavailable) {
    Testing::LogCapture log;
    // The last argument lists the plots left without a configuration row, here plots[1].
    Build({FieldState::Available, FieldState::Available, FieldState::Available}, 3, {1});
    Start();
    EXPECT_TRUE(log.Contains("[ViewLevel] Plot \"Field1\" has no configuration row; it stays unavailable"));
    EXPECT_TRUE(level->IsInitialized()) << "the start goes on";
    EXPECT_FALSE(plots[1]->Model().has_value());
    EXPECT_EQ(plots[1]->State(), FieldState::Unavailable) << "the plot count passes it over";
    EXPECT_EQ(plots[2]->State(), FieldState::Available);

    // Both placements pass over Field1 and take Field0 and Field2.
    level->GenerateBuilding(world->Ladder[0], ModelPacking::None(), false);
    level->GenerateBuilding(world->Ladder[0], ModelPacking::None(), false);
    EXPECT_EQ(Layout(), "0,-,0");
    // Two buildings of level 0 would normally merge, so the refusal comes from the state of the
    // target plot.
    Put(1, 0);
    EXPECT_FALSE(level->OnMerge(*plots[0], *plots[1])) << "nothing lands on it";
}

} // namespace
} // namespace FieldTesting
