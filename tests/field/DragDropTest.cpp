/*
 * Plays presses, moves and releases frame by frame and checks what drag and drop makes of them:
 * taps, drags, drops on a plot, on the trash or on empty space, and gestures that a freeze calls
 * off. The reports reach the board through a recording receiver, so a test can compare the calls,
 * the resulting layout and the positions on screen. Receiver and plugins write to one event list,
 * which lets a test check their order against each other. Slides run on frame time, so the backend
 * has to be advanced past the return time before a building is expected at its plot's centre.
 */
#include "field/DragDrop.h"

#include "FieldFixture.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "field/DropTargetMarker.h"
#include "field/IDragDropControl.h"
#include "field/IMergeProcessor.h"
#include "support/LogCapture.h"

#include <functional>
#include <gmock/gmock.h>
#include <ostream>
#include <stdexcept>

namespace FieldTesting {
namespace {

using Game::Views::DragDrop;
using Game::Views::IMergeProcessor;
using Game::Views::MergeProcessorDragState;

// The switch has no default label, so a compiler can warn when a state is added; Unknown and
// values outside the enum reach the last return.
std::string Name(MergeProcessorDragState state) {
    switch (state) {
    case MergeProcessorDragState::Started:
        return "Started";
    case MergeProcessorDragState::Ended:
        return "Ended";
    case MergeProcessorDragState::Click:
        return "Click";
    case MergeProcessorDragState::Unknown:
        break;
    }
    return "Unknown";
}

// Stands between drag and drop and the real board: logs every call as
// "drag.…" in the fixture's event list (so it interleaves with the plugins'
// lines), then hands it on. `BeforeDrag` runs before the board hears of a
// state, as a window opened by the gesture would.
class RecordingReceiver final : public IMergeProcessor {
public:
    RecordingReceiver(Events& events, IMergeProcessor& board) : mEvents(events), mBoard(board) {}

    void OnDrag(MergeProcessorDragState state, ViewField& from) override {
        // Logged before it is handed on, so this line comes ahead of the plugin lines the board
        // adds while it handles the state. If BeforeDrag throws, the line is already there but the
        // board never hears of the state.
        mEvents.push_back("drag.OnDrag(" + Name(state) + "," + from.GetGameObject().Name() + ")");
        if (BeforeDrag) {
            BeforeDrag(state);
        }
        mBoard.OnDrag(state, from);
    }
    bool OnMerge(ViewField& from, ViewField& to) override {
        // The board runs first because the line needs its answer. Plugin lines caused by a merge
        // therefore come before the drag.OnMerge line, the reverse of the other calls.
        const bool accepted = mBoard.OnMerge(from, to);
        mEvents.push_back("drag.OnMerge(" + from.GetGameObject().Name() + "," + to.GetGameObject().Name() +
                          ")=" + (accepted ? "true" : "false"));
        return accepted;
    }
    void OnClick(ViewField& target) override {
        mEvents.push_back("drag.OnClick(" + target.GetGameObject().Name() + ")");
        mBoard.OnClick(target);
    }
    void OnTag(ViewField& target, const std::string& tag) override {
        mEvents.push_back("drag.OnTag(" + target.GetGameObject().Name() + "," + tag + ")");
        mBoard.OnTag(target, tag);
    }

    std::function<void(MergeProcessorDragState)> BeforeDrag;

private:
    // Neither is owned: the list and the board must both outlive the receiver.
    Events& mEvents;
    IMergeProcessor& mBoard;
};

// Four plots 1 apart (Field0..Field3 at (i, i % 3)), each with a 0.8 square
// collider; the trash target below them; an orthographic camera over both;
// the drag icon on a screen-space canvas; drag and drop wired to the board
// as the start-up wires it, with a recording receiver in between.
class DragDropTest : public FieldFixture {
protected:
    Engine::Camera* camera = nullptr;
    Engine::Image* icon = nullptr;
    Engine::GameObject* trash = nullptr;
    DragDrop* drag = nullptr;
    std::unique_ptr<RecordingReceiver> receiver;

    void SetUp() override {
        Build({FieldState::Available, FieldState::Available, FieldState::Available, FieldState::Available},
              4);
        // Half a side is 0.4, so Field0 ends at x = 0.4 and Field1 begins at x = 0.6; no point
        // lies over two neighbouring plots.
        for (ViewField* plot : plots) {
            plot->GetGameObject().AddComponent<Engine::BoxCollider2D>(Engine::Vector2{0.8f, 0.8f});
        }
        Engine::GameObject& eye = scene.CreateGameObject("Camera");
        eye.GetTransform().SetPosition({1.5f, 1.0f, -10.0f});
        camera = &eye.AddComponent<Engine::Camera>(backend.GetRuntime().GetScreen());
        trash = &scene.CreateGameObject("Field.Trash");
        trash->GetTransform().SetPosition({1.5f, -3.0f, 0.0f});
        trash->AddComponent<Game::Views::DropTargetMarker>("Trash");
        trash->AddComponent<Engine::BoxCollider2D>(Engine::Vector2{1.0f, 1.0f});
        Engine::GameObject& canvas = scene.CreateUIObject("Canvas");
        canvas.AddComponent<Engine::Canvas>(backend.GetRuntime().GetScreen());
        icon = &scene.CreateUIObject("IconDrag", &canvas).AddComponent<Engine::Image>();

        drag = &scene.CreateGameObject("DragDrop").AddComponent<DragDrop>(backend.GetRuntime());
        drag->SetTargetCamera(camera);
        drag->SetIconDrag(icon);
        level->SetDragDrop(drag->Control());
        Start();
        ASSERT_EQ(drag->OnMerge(), static_cast<IMergeProcessor*>(level)) << "the board takes the gestures";
        receiver = std::make_unique<RecordingReceiver>(events, *level);
        // By the end of Start the board has made itself the receiver, so the recorder goes in
        // afterwards; put in earlier, it would be replaced and record nothing.
        drag->SetOnMerge(receiver.get());
        backend.Step();
        ASSERT_FALSE(icon->GetGameObject().ActiveSelf()) << "hidden when the scene starts";
    }

    // The receiver belongs to this class and is destroyed before the base fixture's scene, while
    // drag and drop holds only a raw pointer to it. That pointer has to be cleared first.
    void TearDown() override {
        if (drag != nullptr) {
            drag->SetOnMerge(nullptr);
        }
    }

    // Lets the tests name gesture points in field coordinates and still feed pixels to the
    // backend, whatever the screen size.
    Engine::Vector2 ScreenOf(Engine::Vector3 world) const {
        const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    Engine::Vector2 ScreenOfPlot(int plot) const { return ScreenOf(plots[plot]->GetTransform().Position()); }
    // Field2 is the highest plot at y = 2 and its collider ends at 2.4, so a release at y = 4.5
    // hits no drop target.
    Engine::Vector2 EmptySpace() const { return ScreenOf({1.5f, 4.5f, 0.0f}); }
    Engine::Vector2 Trash() const { return ScreenOf(trash->GetTransform().Position()); }

    // Each input helper runs one frame after its input, so the press, every move and the release
    // are seen as separate steps.
    void Press(Engine::Vector2 at) {
        backend.PressAt(at.x, at.y);
        backend.Step();
    }
    void Move(Engine::Vector2 to) {
        backend.MoveTo(to.x, to.y);
        backend.Step();
    }
    void Release() {
        backend.Release();
        backend.Step();
    }
    // Down on the plot's centre, two moves, up at `to`.
    void DragTo(int from, Engine::Vector2 to) {
        const Engine::Vector2 start = ScreenOfPlot(from);
        Press(start);
        Move((start + to) * 0.5f);
        Move(to);
        Release();
    }

    // Measured from the plot, so zero means home wherever the plot stands.
    Engine::Vector3 Local(const ViewBuilding* building) const {
        return building->GetTransform().LocalPosition();
    }
};

// Compares exactly on purpose: a finished slide has to land on the centre itself, not merely close
// to it.
MATCHER(IsHome, "stands at its plot's centre") {
    return arg.x == 0.0f && arg.y == 0.0f && arg.z == 0.0f;
}

// ---------------------------------------------------------------- tap or drag

struct RadiusCase {
    const char* Name;
    // True puts an unopened box on Field0 instead of an opened building.
    bool Box;
    float Pixels;
    // The receiver's lines.
    Events Calls;
    // One entry per plot in order: the level, with a b after it for an unopened box, or a dash for
    // an empty plot.
    std::string LayoutAfter;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const RadiusCase& c, std::ostream* os) {
    *os << c.Name;
}

class DragDropRadiusTest : public DragDropTest, public ::testing::WithParamInterface<RadiusCase> {};

TEST_P(DragDropRadiusTest, MovementUpToTheRadiusIsATapAndBeyondItADrag) {
    const RadiusCase& c = GetParam();
    drag->SetDragRadius(10);
    ViewBuilding* building = Put(0, 1, c.Box);
    events.clear();
    const Engine::Vector3 home = building->GetTransform().Position();

    Press(ScreenOfPlot(0));
    Move(ScreenOfPlot(0) + Engine::Vector2{c.Pixels, 0.0f});
    // The radius itself still counts as a tap: with a radius of 10, a move of 10 pixels leaves the
    // building in place and one of 11 picks it up.
    const bool dragged = c.Pixels > 10.0f && !c.Box;
    EXPECT_EQ(building->GetTransform().Position() != home, dragged);
    EXPECT_EQ(icon->GetGameObject().ActiveSelf(), dragged);
    EXPECT_EQ(plots[0]->IsDragged(), dragged);
    Release();

    EXPECT_EQ(Lines("drag."), c.Calls);
    EXPECT_EQ(Layout(), c.LayoutAfter);
    EXPECT_FALSE(icon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(plots[0]->IsDragged());
    // Slightly more than the default return time of one second, so a slide back is over by the
    // check.
    backend.Advance(1.1);
    EXPECT_THAT(Local(plots[0]->Building()), IsHome());
}

// In building_beyond the 11 pixels start a drag, but the finger is still over Field0 when it
// lifts. The drop is then reported as a merge of the plot with itself, which the board accepts
// without changing the layout.
INSTANTIATE_TEST_SUITE_P(
    Radius, DragDropRadiusTest,
    ::testing::Values(RadiusCase{"building_within",
                                 false,
                                 10.0f,
                                 {"drag.OnClick(Field0)", "drag.OnDrag(Click,Field0)"},
                                 "1,-,-,-"},
                      RadiusCase{"building_beyond",
                                 false,
                                 11.0f,
                                 {"drag.OnDrag(Started,Field0)", "drag.OnDrag(Ended,Field0)",
                                  "drag.OnMerge(Field0,Field0)=true"},
                                 "1,-,-,-"},
                      // A box is never picked: within the radius the tap opens it, beyond it
                      // nothing happens.
                      RadiusCase{"box_within", true, 10.0f, {"drag.OnClick(Field0)"}, "1,-,-,-"},
                      RadiusCase{"box_beyond", true, 11.0f, {}, "1b,-,-,-"}),
    [](const ::testing::TestParamInfo<RadiusCase>& info) { return std::string(info.param.Name); });

TEST_F(DragDropTest, TheDraggedBuildingFollowsTheFingerWithItsIconOnTheHud) {
    ViewBuilding* building = Put(0, 1);
    // Grabbed off-centre: the building keeps the grab offset from the
    // plot's own first child (its centre here).
    const Engine::Vector2 grab = ScreenOfPlot(0) + Engine::Vector2{30.0f, -20.0f};
    Press(grab);
    const Engine::Vector2 finger = ScreenOf({2.0f, 3.5f, 0.0f});
    Move(finger);

    const Engine::Vector3 at = building->GetTransform().Position();
    const float unitsPerPixel = camera->WorldUnitsPerPixel();
    // The grab was 30 pixels right of the centre and 20 below it, so the building hangs 30 pixels
    // left of the finger and 20 above it, converted to world units.
    EXPECT_NEAR(at.x, 2.0f - 30.0f * unitsPerPixel, 1e-4f);
    EXPECT_NEAR(at.y, 3.5f + 20.0f * unitsPerPixel, 1e-4f);
    EXPECT_EQ(at.z, 0.0f) << "in front of every plot";
    EXPECT_EQ(building->GetGameObject().Parent(), &plots[0]->GetGameObject()) << "still on its plot";
    EXPECT_EQ(BadgeText(0), "hidden");

    ASSERT_TRUE(icon->GetGameObject().ActiveSelf());
    EXPECT_EQ(icon->GetSprite()->Name(), "house_1");
    // A 100-pixel sprite at 100 pixels per unit is one world unit tall.
    const Engine::Vector2 size = icon->GetGameObject().GetRectTransform()->Size();
    // One divided by the units per pixel is the number of pixels in a world unit, so the icon on
    // the canvas covers as much of the screen as the sprite does in the world.
    EXPECT_NEAR(size.y, 1.0f / unitsPerPixel, 0.01f);
    EXPECT_NEAR(size.x, 1.0f / unitsPerPixel, 0.01f);
    const Engine::Vector3 iconAt = icon->GetTransform().Position();
    // Positions on a screen-space canvas are pixels, so the icon can be compared with the
    // building's screen point directly.
    EXPECT_NEAR(iconAt.x, ScreenOf(at).x, 0.01f);
    EXPECT_NEAR(iconAt.y, ScreenOf(at).y, 0.01f);

    Move(finger + Engine::Vector2{-40.0f, 0.0f});
    // The same 40 pixels move the building by their worth in world units and the icon by 40 as
    // they stand.
    EXPECT_NEAR(building->GetTransform().Position().x, at.x - 40.0f * unitsPerPixel, 1e-4f);
    EXPECT_NEAR(icon->GetTransform().Position().x, iconAt.x - 40.0f, 0.01f) << "the icon follows every frame";
    EXPECT_THAT(Lines("drag."), ::testing::ElementsAre("drag.OnDrag(Started,Field0)")) << "reported once";
    Release();
    EXPECT_FALSE(icon->GetGameObject().ActiveSelf());
}

// ---------------------------------------------------------------- drops

struct DropCase {
    const char* Name;
    int FromLevel;
    // Level on Field1, or -1 for an empty plot.
    int ToLevel;
    Events Calls;
    std::string LayoutAfter;
};

void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.Name;
}

class DragDropDropTest : public DragDropTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DragDropDropTest, ADropOnAnotherPlotGoesThroughTheBoard) {
    const DropCase& c = GetParam();
    ViewBuilding* picked = Put(0, c.FromLevel);
    if (c.ToLevel >= 0) {
        Put(1, c.ToLevel);
    }
    events.clear();
    // Off the target's centre, so the landing slide has a way to go.
    const Engine::Vector2 release = ScreenOfPlot(1) + Engine::Vector2{25.0f, 25.0f};
    DragTo(0, release);

    EXPECT_EQ(Lines("drag."), c.Calls);
    EXPECT_EQ(Layout(), c.LayoutAfter);
    EXPECT_FALSE(plots[0]->IsDragged());
    // A move carries the picked view itself over to the new plot. Only the release frame has run
    // since the drop, so the slide cannot have finished yet.
    if (c.Name == std::string("move")) {
        EXPECT_EQ(plots[1]->Building(), picked);
        EXPECT_THAT(Local(picked), ::testing::Not(IsHome())) << "kept where it was dropped, then slides";
    }
    backend.Advance(1.1);
    // Whichever way the drop went, what stands on a plot must end at its centre: the refused
    // building back on Field0, the accepted one on Field1.
    for (const ViewField* plot : plots) {
        if (const ViewBuilding* standing = plot->Building()) {
            EXPECT_THAT(Local(standing), IsHome()) << plot->GetGameObject().Name();
        }
    }
}

// All three cases report Ended before OnMerge, so the drag is closed by the time the board
// decides. Equal levels give the next level on the target, an empty plot takes the building over,
// and unequal levels leave both where they were.
INSTANTIATE_TEST_SUITE_P(
    Drops, DragDropDropTest,
    ::testing::Values(DropCase{"merge",
                               1,
                               1,
                               {"drag.OnDrag(Started,Field0)", "drag.OnDrag(Ended,Field0)",
                                "drag.OnMerge(Field0,Field1)=true"},
                               "-,2,-,-"},
                      DropCase{"move",
                               1,
                               -1,
                               {"drag.OnDrag(Started,Field0)", "drag.OnDrag(Ended,Field0)",
                                "drag.OnMerge(Field0,Field1)=true"},
                               "-,1,-,-"},
                      DropCase{"refused",
                               1,
                               2,
                               {"drag.OnDrag(Started,Field0)", "drag.OnDrag(Ended,Field0)",
                                "drag.OnMerge(Field0,Field1)=false"},
                               "1,2,-,-"}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.Name); });

TEST_F(DragDropTest, ADropOnTheTrashRemovesTheBuildingWithoutASlide) {
    ViewBuilding* building = Put(0, 1);
    events.clear();
    DragTo(0, Trash() + Engine::Vector2{10.0f, 5.0f});

    EXPECT_THAT(Lines("drag."),
                ::testing::ElementsAre("drag.OnDrag(Started,Field0)", "drag.OnDrag(Ended,Field0)",
                                       "drag.OnTag(Field0,Trash)"));
    EXPECT_EQ(Layout(), "-,-,-,-");
    // The view goes back to the pool rather than being destroyed, so its position can still be
    // read below, and a slide started by mistake would show as a change in it.
    EXPECT_EQ(factory->PooledCount("ViewBuilding"), 1u);
    const Engine::Vector3 left = Local(building);
    backend.Advance(1.1);
    EXPECT_EQ(Local(building), left) << "nothing slides the removed view";
}

TEST_F(DragDropTest, ADropOnEmptySpaceSlidesBackOverReturnTime) {
    ViewBuilding* building = Put(0, 1);
    DragTo(0, EmptySpace());
    const Engine::Vector3 dropped = Local(building);
    // Field0 stands at y = 0 and the release at y = 4.5, so after the one frame of Release most of
    // the way is still left.
    ASSERT_GT(dropped.y, 3.0f);
    EXPECT_EQ(building->GetGameObject().Parent(), &plots[0]->GetGameObject());

    // Linear by default, one second.
    backend.Advance(0.5);
    // Half of a linear second leaves half of the way. The tolerance of 4% of the distance leaves
    // room for steps of whole frames.
    EXPECT_NEAR(Local(building).y, dropped.y * 0.5f, dropped.y * 0.04f);
    // This makes 0.9 s in all, still short of the second; the 0.15 s that follow bring it to 1.05
    // s, just past it.
    backend.Advance(0.4);
    EXPECT_THAT(Local(building), ::testing::Not(IsHome()));
    backend.Advance(0.15);
    EXPECT_THAT(Local(building), IsHome());
    // The badge, hidden during a drag, is back once the building is home; for a level 1 building
    // it reads 2.
    EXPECT_EQ(BadgeText(0), "2");

    // The new time holds from the next drop: 0.2 s is short of 0.25 s and 0.3 s is past it,
    // whereas a one-second slide would still be under way.
    drag->SetReturnTime(0.25f);
    DragTo(0, EmptySpace());
    backend.Advance(0.2);
    EXPECT_THAT(Local(building), ::testing::Not(IsHome()));
    backend.Advance(0.1);
    EXPECT_THAT(Local(building), IsHome());
}

TEST_F(DragDropTest, PickingABuildingMidSlideStopsTheSlide) {
    ViewBuilding* building = Put(0, 1);
    DragTo(0, EmptySpace());
    backend.Advance(0.3);

    // The press goes to the plot's centre although the building is still part of the way up its
    // slide: a building is picked through its plot, not through where it happens to be drawn.
    const Engine::Vector2 start = ScreenOfPlot(0);
    Press(start);
    const Engine::Vector2 finger = ScreenOf({3.0f, -1.0f, 0.0f});
    Move(finger);
    // About 0.8 s of the old slide's second have passed by the check, so a slide that had not been
    // stopped would still be pulling the building away from the finger.
    backend.Advance(0.5);
    const Engine::Vector3 at = building->GetTransform().Position();
    // Pressing the plot's centre makes the grab offset zero, so the building sits at the finger
    // itself.
    EXPECT_NEAR(at.x, 3.0f, 0.01f) << "the finger holds it; the old slide does not pull";
    EXPECT_NEAR(at.y, -1.0f, 0.01f);
    Release();
}

// ---------------------------------------------------------------- freeze

class DragDropFreezeTest : public DragDropTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DragDropFreezeTest, AFreezeCallsOffAGestureUnderWay) {
    // True lifts the finger during the freeze; false keeps it down until the freeze is over.
    const bool releaseWhileFrozen = GetParam();
    ViewBuilding* picked = Put(0, 1);
    Put(1, 1);
    events.clear();
    Press(ScreenOfPlot(0));
    // Field1 holds a building of the same level, so a release that got through would merge the two
    // and change the layout.
    Move(ScreenOfPlot(1));
    ASSERT_TRUE(plots[0]->IsDragged());

    // A window opens over the field mid-drag.
    level->SetFreeze(true);
    // The freeze has to report Ended itself, because the later release is ignored and nothing else
    // would clear the plot's dragged mark.
    EXPECT_THAT(Lines("drag."),
                ::testing::ElementsAre("drag.OnDrag(Started,Field0)", "drag.OnDrag(Ended,Field0)"));
    EXPECT_THAT(Lines("plugin."), ::testing::ElementsAre("plugin.OnDragged(true,1@Field0)",
                                                         "plugin.OnDragged(false,1@Field0)"));
    EXPECT_FALSE(plots[0]->IsDragged());
    EXPECT_FALSE(icon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(drag->IsGestureActive());

    if (releaseWhileFrozen) {
        Release();
    }
    // The slide home runs on during the freeze: 1.1 s cover its second, and only a few single
    // frames follow before the position is checked.
    backend.Advance(1.1);
    level->SetFreeze(false);
    backend.Step();
    if (!releaseWhileFrozen) {
        // Still held over Field1 when the window closes, then lifted there.
        Move(ScreenOfPlot(1) + Engine::Vector2{5.0f, 0.0f});
        Release();
    }
    backend.Step();

    // The two lines are the Started and Ended from before; neither a release during the freeze nor
    // a finger moved and lifted after it may add a third.
    EXPECT_EQ(Lines("drag.").size(), 2u) << "nothing merged, moved or tapped";
    EXPECT_EQ(Layout(), "1,1,-,-");
    EXPECT_EQ(plots[0]->Building(), picked);
    EXPECT_THAT(Local(picked), IsHome());
    EXPECT_EQ(BadgeText(0), "2");

    // The next gesture starts afresh: its drag start is reported again.
    events.clear();
    DragTo(0, ScreenOfPlot(1));
    EXPECT_THAT(Lines("drag."),
                ::testing::ElementsAre("drag.OnDrag(Started,Field0)", "drag.OnDrag(Ended,Field0)",
                                       "drag.OnMerge(Field0,Field1)=true"));
    EXPECT_EQ(Layout(), "-,2,-,-");
}

INSTANTIATE_TEST_SUITE_P(Freeze, DragDropFreezeTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "ReleasedWhileFrozen" : "ReleasedAfterwards");
                         });

TEST_F(DragDropTest, AWindowOpenedByTheDragStartCallsItOffOnceTheBoardHasHeard) {
    Put(0, 1);
    Put(1, 1);
    events.clear();
    receiver->BeforeDrag = [this](MergeProcessorDragState state) {
        if (state == MergeProcessorDragState::Started) {
            // This runs inside the report of Started, before the board has heard it, so drag and
            // drop is disabled in the middle of its own call.
            drag->SetIsEnabled(false);
        }
    };
    Press(ScreenOfPlot(0));
    Move(ScreenOfPlot(1));

    // Ended comes after the board has finished with Started, not inside it,
    // so the plot is not left marked dragged.
    EXPECT_THAT(Board(),
                ::testing::ElementsAre("drag.OnDrag(Started,Field0)", "plugin.OnDragged(true,1@Field0)",
                                       "drag.OnDrag(Ended,Field0)", "plugin.OnDragged(false,1@Field0)"));
    EXPECT_FALSE(plots[0]->IsDragged());
    EXPECT_FALSE(icon->GetGameObject().ActiveSelf());
    // The finger lifts over a building of the same level, so a gesture that was still alive would
    // merge the pair into level 2.
    Release();
    backend.Advance(1.1);
    EXPECT_EQ(Layout(), "1,1,-,-");
    EXPECT_THAT(Local(plots[0]->Building()), IsHome());
}

TEST_F(DragDropTest, AReceiverThatThrowsDoesNotKeepAFreezeWaiting) {
    Put(0, 1);
    events.clear();
    Testing::LogCapture log;
    receiver->BeforeDrag = [](MergeProcessorDragState state) {
        if (state == MergeProcessorDragState::Started) {
            throw std::runtime_error("broken plugin");
        }
    };
    Press(ScreenOfPlot(0));
    Move(ScreenOfPlot(2));
    // The exception is caught and logged within the frame; it does not come out of Step.
    EXPECT_TRUE(log.Contains("broken plugin"));
    receiver->BeforeDrag = nullptr;

    // Calling off a gesture during a report waits until that report is over. A report that ends in
    // a throw has to count as over too, or this freeze would wait for good.
    level->SetFreeze(true);
    EXPECT_FALSE(drag->IsGestureActive()) << "called off at once, not at a step that never comes";
    EXPECT_THAT(Lines("drag."),
                ::testing::ElementsAre("drag.OnDrag(Started,Field0)", "drag.OnDrag(Ended,Field0)"));
    backend.Advance(1.1);
    EXPECT_THAT(Local(plots[0]->Building()), IsHome());
}

TEST_F(DragDropTest, WhileDisabledTouchesAreIgnored) {
    // A box and an opened building, because each would answer differently: the tap would open the
    // one and the drag would move the other.
    Put(0, 1, true);
    ViewBuilding* building = Put(1, 1);
    events.clear();
    const Engine::Vector3 home = building->GetTransform().Position();
    drag->SetIsEnabled(false);

    backend.Tap(ScreenOfPlot(0).x, ScreenOfPlot(0).y);
    backend.Step();
    backend.Step();
    DragTo(1, ScreenOfPlot(2));
    EXPECT_EQ(building->GetTransform().Position(), home);

    // A touch that went down while disabled is not taken up halfway.
    Press(ScreenOfPlot(0));
    drag->SetIsEnabled(true);
    // If the touch were taken up on enabling, this release would count as a tap on Field0 and open
    // the box, and the layout would begin with 1 instead of 1b.
    Release();
    EXPECT_THAT(events, ::testing::IsEmpty());
    EXPECT_EQ(Layout(), "1b,1,-,-");
}

// ---------------------------------------------------------------- one frame

TEST_F(DragDropTest, APressAndReleaseInOneFrameIsATap) {
    Put(0, 1, true);
    Put(1, 1);
    events.clear();
    const auto tap = [this](int plot) {
        // The press and the release are both given before the next frame runs, so the tap has to
        // be recognised without a frame in which the finger rests.
        backend.Tap(ScreenOfPlot(plot).x, ScreenOfPlot(plot).y);
        backend.Step();
        backend.Step();
    };

    tap(0);
    EXPECT_EQ(Layout(), "1,1,-,-") << "the box opened";
    // Tapping the box reported no drag state, so the first tap on Field1 is the one that brings
    // Click.
    tap(1);
    tap(1);
    // Click is reported only when it differs from the last state reported.
    EXPECT_THAT(Lines("drag."), ::testing::ElementsAre("drag.OnClick(Field0)", "drag.OnClick(Field1)",
                                                       "drag.OnDrag(Click,Field1)", "drag.OnClick(Field1)"));
}

TEST(DragDropRadius, ARealScreenGetsTwoPercentOfItsShortSide) {
    // The short side is 1280 either way up: 1280 x 0.02 = 25.6, which comes out as 26. For the
    // smallest screen, 20 x 0.02 = 0.4 is raised to 1.
    EXPECT_EQ(DragDrop::DragRadiusFor(Engine::Screen(1280, 2272)), 26);
    EXPECT_EQ(DragDrop::DragRadiusFor(Engine::Screen(2272, 1280)), 26);
    EXPECT_EQ(DragDrop::DragRadiusFor(Engine::Screen(20, 20)), 1) << "never below one pixel";
}

TEST_F(DragDropTest, TheControlOutlivesTheComponent) {
    // The board is given this shared control, not the component, and may still call it after the
    // component is gone. Such calls must then do nothing.
    const std::shared_ptr<Game::Views::IDragDropControl> control = drag->Control();
    control->SetIsEnabled(false);
    EXPECT_FALSE(drag->IsEnabled());
    scene.Destroy(drag->GetGameObject());
    backend.Step();
    control->SetIsEnabled(true);
    control->SetOnMerge(nullptr);
    // The component no longer exists, and TearDown would otherwise call through the stale pointer.
    drag = nullptr;
}

} // namespace
} // namespace FieldTesting
