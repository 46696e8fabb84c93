/*
 * Drives the UI as a player would, by presses, moves, releases and typed text, and checks which
 * widget reacts. Input is handed to the backend first and takes effect when a frame is stepped. A
 * press picks the topmost widget that blocks it, a release on that same widget makes the click,
 * and a drag inside a scroll view takes the press over. The same set-up serves listeners that
 * throw or destroy their window, button tints, toggles and their groups, and the focus of text
 * fields.
 */
#include "engine/CanvasGroup.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "engine/ScrollRect.h"
#include "engine/Toggle.h"
#include "engine/ToggleGroup.h"
#include "support/LogCapture.h"
#include "tests/engine/UIWorld.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using Engine::Button;
using Engine::CanvasGroup;
using Engine::GameObject;
using Engine::Vector2;
using ::testing::ElementsAre;
using Testing::UIWorld;

// Two canvases whose buttons overlap in the square (150..300, 150..300):
// "a" on canvas A (made first), "b" on canvas B.
struct Overlap {
    // Order matters: the references below are made by calls on World, so it has to come first, and
    // A has to be made before B for B to lie on top when sort orders are equal.
    UIWorld World;
    Engine::Canvas& A = World.MakeCanvas("A");
    Engine::Canvas& B = World.MakeCanvas("B");
    Button& ButtonA = World.MakeButton(A.GetGameObject(), "a", {100, 100, 200, 200});
    Button& ButtonB = World.MakeButton(B.GetGameObject(), "b", {150, 150, 200, 200});
};

// Button a covers 100..300 and b covers 150..350 on both axes, so 200 lies in both, 120 in a alone
// and 320 in b alone.
constexpr Vector2 Both{200, 200};
constexpr Vector2 OnlyA{120, 120};
constexpr Vector2 OnlyB{320, 320};

TEST(UIInputTest, ClicksGoToTheTopmostWidgetThatTakesThem) {
    struct Case {
        const char* Name;
        // Runs on a freshly made pair of canvases before the press, so a case states just what
        // differs from the plain overlap.
        std::function<void(Overlap&)> Arrange;
        Vector2 Down;
        Vector2 Up;
        std::vector<std::string> Clicked;
    };
    const auto aOnTop = [](Overlap& o) { o.A.SetSortOrder(1); };
    const std::vector<Case> cases = {
        {"higher sort order wins", aOnTop, Both, Both, {"a"}},
        {"sort orders swapped", [](Overlap& o) { o.B.SetSortOrder(1); }, Both, Both, {"b"}},
        {"equal sort orders: later canvas on top", [](Overlap&) {}, Both, Both, {"b"}},
        {"a lower canvas still takes its own area", aOnTop, OnlyB, OnlyB, {"b"}},
        {"non-interactable group swallows the press",
         [](Overlap& o) {
             // Not being interactable takes away the click but not the hit: the press still ends
             // at a and does not fall through to b below.
             o.A.SetSortOrder(1);
             o.A.GetGameObject().AddComponent<CanvasGroup>().SetInteractable(false);
         },
         Both,
         Both,
         {}},
        {"group that lets raycasts through",
         [](Overlap& o) {
             // Turning off raycasts, by contrast, takes the whole canvas out of the hit test, so b
             // below gets the click.
             o.A.SetSortOrder(1);
             o.A.GetGameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
         },
         Both,
         Both,
         {"b"}},
        {"a disabled group changes nothing",
         [](Overlap& o) {
             o.A.SetSortOrder(1);
             CanvasGroup& group = o.A.GetGameObject().AddComponent<CanvasGroup>();
             // The group would block the click if it were enabled, so the click on a shows that
             // its setting is ignored.
             group.SetInteractable(false);
             group.SetEnabled(false);
         },
         Both,
         Both,
         {"a"}},
        {"inactive widget is looked through",
         [](Overlap& o) {
             o.A.SetSortOrder(1);
             o.ButtonA.GetGameObject().SetActive(false);
         },
         Both,
         Both,
         {"b"}},
        {"non-interactable button swallows the press",
         [](Overlap& o) {
             o.A.SetSortOrder(1);
             o.ButtonA.SetInteractable(false);
         },
         Both,
         Both,
         {}},
        {"release elsewhere on the same button", aOnTop, Both, OnlyA, {"a"}},
        {"press on one, release on another", aOnTop, OnlyA, OnlyB, {}},
        {"release off every widget", aOnTop, Both, Vector2{900, 900}, {}},
        {"a label over the button hands the press down",
         [](Overlap& o) {
             o.A.SetSortOrder(1);
             // The label's box covers the whole button and is made a raycast target, so it is what
             // the press hits. The click then goes to the button above it in the tree.
             GameObject& text = o.World.MakeBox(o.ButtonA.GetGameObject(), "Text", {0, 0, 200, 200});
             text.AddComponent<Engine::Label>("Go").SetRaycastTarget(true);
         },
         Both,
         Both,
         {"a"}},
        {"a plain panel on top blocks what is beneath",
         [](Overlap& o) {
             // Puts B above A. The panel is made after b on the same canvas, so it covers b, and
             // having no button of its own it takes the press without a click.
             o.A.SetSortOrder(-1);
             o.World.MakeBox(o.B.GetGameObject(), "Panel", {0, 0, 1000, 2000}).AddComponent<Engine::Image>();
         },
         Both,
         Both,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Built anew for each case, because sort orders, groups and recorded clicks would
        // otherwise carry over.
        Overlap o;
        c.Arrange(o);
        o.World.PressAndRelease(c.Down, c.Up);
        EXPECT_EQ(o.World.Clicks, c.Clicked);
    }
}

TEST(UIInputTest, AButtonMadeNonInteractableBeforeTheReleaseIsNotClicked) {
    Overlap o;
    o.World.Backend.PressAt(OnlyA.x, OnlyA.y);
    o.World.Backend.Step();
    EXPECT_EQ(o.World.Input.Pressed(), &o.ButtonA);
    // The press has already been taken, so whether a button is interactable must be asked again at
    // the release.
    o.A.GetGameObject().AddComponent<CanvasGroup>().SetInteractable(false); // the window starts closing
    o.World.Backend.Release();
    o.World.Backend.Step();
    EXPECT_TRUE(o.World.Clicks.empty());
    EXPECT_EQ(o.World.Input.Pressed(), nullptr);
}

TEST(UIInputTest, AHandlerMayDestroyItsOwnWindow) {
    UIWorld world;
    GameObject& window = world.MakeCanvas("Window").GetGameObject();
    Button& close = world.MakeButton(window, "close", {0, 0, 100, 100});
    // The window will be freed during the tap, after which the reference must not be used. The
    // handle can still be asked, and resolves to null.
    const Engine::ObjectHandle handle = window.Handle();
    bool seenAliveInHandler = false;
    // Starts at a phase other than the expected one, so the check below fails if the handler never
    // ran.
    Engine::FramePhase phase = Engine::FramePhase::Render;
    world.Connections.push_back(
        close.AddClickListener([&world, &window, &seenAliveInHandler, &phase, handle] {
            phase = world.Backend.GetRuntime().CurrentPhase();
            // Destroy just marks the window and the freeing waits for later in the frame, which
            // lets the click finish its work on a live button.
            world.Scene.Destroy(window);
            // Still there, and so is the button whose listeners are running.
            seenAliveInHandler = world.Scene.Resolve(handle) != nullptr && window.IsMarkedForDestroy();
        }));
    world.Tap({50, 50});
    EXPECT_TRUE(seenAliveInHandler);
    EXPECT_EQ(phase, Engine::FramePhase::Input); // before any Update, as docs/frame-order.md says
    EXPECT_THAT(world.Clicks, ElementsAre("close"));
    EXPECT_EQ(world.Scene.Resolve(handle), nullptr);
    // The next taps find nothing there and touch nothing freed.
    world.Tap({50, 50});
    EXPECT_FALSE(world.Input.IsPointerOverUI());
}

TEST(UIInputTest, AButtonDestroyedBetweenPressAndReleaseGetsNoClick) {
    UIWorld world;
    GameObject& canvas = world.MakeCanvas("Canvas").GetGameObject();
    Button& first = world.MakeButton(canvas, "first", {0, 0, 100, 100});
    world.Backend.PressAt(50, 50);
    world.Backend.Step();
    world.Scene.Destroy(first.GetGameObject());
    world.Backend.Step();                                 // destroyed at the end of this frame, still held
    world.MakeButton(canvas, "second", {0, 0, 100, 100}); // may take over the freed slot
    world.Backend.Release();
    world.Backend.Step();
    // The second button lies under the pointer at the release, but the press did not begin on it,
    // so it must not inherit the click.
    EXPECT_TRUE(world.Clicks.empty());
}

TEST(UIInputTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    UIWorld world;
    Testing::LogCapture log;
    GameObject& box = world.MakeBox(world.MakeCanvas("Canvas").GetGameObject(), "ok", {0, 0, 100, 100});
    Button& button = box.AddComponent<Button>();
    int later = 0;
    // The throwing listener is added first on purpose: the counter can reach 1 only if the loop
    // over the listeners carries on past the exception.
    Engine::HookConnection first = button.AddClickListener([] { throw std::runtime_error("no save"); });
    Engine::HookConnection second = button.AddClickListener([&later] { ++later; });
    world.Tap({10, 10});
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(log.Contains("[Click] Button on 'ok' threw: no save"));
}

TEST(UIInputTest, DroppingTheConnectionRemovesTheListener) {
    UIWorld world;
    Button& button = world.MakeButton(world.MakeCanvas("Canvas").GetGameObject(), "ok", {0, 0, 100, 100});
    int extra = 0;
    Engine::HookConnection connection = button.AddClickListener([&extra] { ++extra; });
    // One is the listener that MakeButton adds to fill Clicks, the other is the one added here.
    EXPECT_EQ(button.ClickListenerCount(), 2u);
    world.Tap({10, 10});
    connection.Reset();
    world.Tap({10, 10});
    // The second tap reached the button, as the two recorded clicks show, but no longer the
    // listener that was dropped.
    EXPECT_EQ(extra, 1);
    EXPECT_EQ(world.Clicks.size(), 2u);
}

TEST(UIInputTest, PointerOverUIFollowsTheRaycastTargets) {
    UIWorld world;
    GameObject& canvas = world.MakeCanvas("Hud").GetGameObject();
    world.MakeButton(canvas, "shop", {0, 0, 100, 100});
    world.MakeBox(canvas, "Caption", {0, 200, 100, 100}).AddComponent<Engine::Label>("not a target");
    // The answer belongs to the last frame, so the pointer is moved and a frame stepped before
    // asking.
    const auto overAfterMove = [&world](float x, float y) {
        world.Backend.MoveTo(x, y);
        world.Backend.Step();
        return world.Input.IsPointerOverUI();
    };
    EXPECT_TRUE(overAfterMove(50, 50));
    // This point is inside the caption, but a label is not a raycast target unless it is made one.
    EXPECT_FALSE(overAfterMove(50, 250));
    EXPECT_FALSE(overAfterMove(500, 500));
    canvas.SetActive(false);
    EXPECT_FALSE(overAfterMove(50, 50));
}

TEST(UIInputTest, ATogglePressedFlipsAndTellsItsListeners) {
    UIWorld world;
    GameObject& box = world.MakeBox(world.MakeCanvas("Settings").GetGameObject(), "Sound", {0, 0, 100, 100});
    box.AddComponent<Engine::Image>();
    Engine::Toggle& toggle = box.AddComponent<Engine::Toggle>();
    Engine::Image& check = world.MakeBox(box, "Check", {0, 0, 50, 50}).AddComponent<Engine::Image>();
    toggle.SetCheckmark(&check);
    // Setting the checkmark brings it in line with the toggle at once. A toggle that is off hides
    // it by disabling the image, not the object.
    EXPECT_FALSE(check.Enabled());
    std::vector<bool> heard;
    Engine::HookConnection c = toggle.AddValueChangedListener([&heard](bool on) { heard.push_back(on); });
    world.Tap({80, 80});
    world.Tap({80, 80});
    toggle.SetIsOnWithoutNotify(true);
    // The two taps are heard as on and off. The silent change after them adds no third entry, yet
    // still shows the checkmark.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(check.Enabled());
}

// A 300-pixel viewport (y 1000..1300) over a list of ten 100-pixel buttons,
// top first: rows 0, 1 and 2 show.
struct ScrollList {
    UIWorld World;
    GameObject& Viewport =
        World.MakeBox(World.MakeCanvas("Shop").GetGameObject(), "Viewport", {0, 1000, 400, 300});
    Engine::ScrollRect& Scroll = Viewport.AddComponent<Engine::ScrollRect>();
    // Measured from the viewport's bottom at 1000, the content runs from 300 to 1300, so its top
    // edge meets the viewport's and the list starts scrolled to the top.
    GameObject& Content = World.MakeBox(Viewport, "Content", {0, -700, 400, 1000});

    ScrollList() {
        Viewport.AddComponent<Engine::Image>();
        Scroll.SetContent(Content.GetRectTransform());
        for (int i = 0; i < 10; ++i) {
            // Row i has its bottom at 1200 - 100 * i on screen: row 0 covers 1200..1300, row 2
            // covers 1000..1100, and row 3 is the first below the viewport.
            World.MakeButton(Content, "row" + std::to_string(i), {0, 900.0f - 100.0f * i, 400, 100});
        }
    }
};

TEST(UIInputTest, AButtonShowsItsStateOnEveryGraphicItCarries) {
    UIWorld world;
    GameObject& canvas = world.MakeCanvas("Hud").GetGameObject();
    Engine::Button& button = world.MakeButton(canvas, "speed", {0, 0, 200, 100});
    Engine::Image& frame = *button.GetGameObject().GetComponent<Engine::Image>();
    // A colour other than white shows that the tint is multiplied into the graphic's own colour
    // and does not replace it.
    frame.SetColor({0.5f, 1.0f, 1.0f, 1.0f});
    Engine::Label& caption = world.MakeBox(button.GetGameObject(), "Caption", {0, 0, 200, 100})
                                 .AddComponent<Engine::Label>("SPEED");
    const Engine::Selectable::ColorTint tint = button.Transition();
    EXPECT_EQ(frame.EffectiveColor(), (Engine::Color{0.5f, 1.0f, 1.0f, 1.0f})) << "normal: as it is";

    // Held down: darker, frame and caption alike, until the release.
    world.Backend.PressAt(50, 50);
    world.Backend.Step();
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(button.CurrentState(), Engine::Selectable::State::Pressed);
    // The caption is white, so the product is the tint itself.
    EXPECT_EQ(caption.EffectiveColor(), tint.Pressed);
    EXPECT_EQ(frame.EffectiveColor(), (Engine::Color{0.5f, 1.0f, 1.0f, 1.0f} * tint.Pressed));
    world.Backend.Release();
    world.Backend.Step();
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(caption.EffectiveColor(), Engine::Color::White());
    EXPECT_THAT(world.Clicks, ElementsAre("speed"));

    // Disabled: greyed and deaf to taps.
    button.SetInteractable(false);
    EXPECT_EQ(button.CurrentState(), Engine::Selectable::State::Disabled);
    EXPECT_EQ(caption.EffectiveColor(), tint.Disabled);
    caption.SetText("<color=#ff0000ff>x100</color>");
    // Red from the tag stands in for the label's own colour in that run, and the button's tint
    // still multiplies it.
    EXPECT_EQ(caption.RunColor(caption.Runs().front()), (Engine::Color{1, 0, 0, 1} * tint.Disabled))
        << "a coloured word greys with the rest";
    world.Tap({50, 50});
    EXPECT_FALSE(button.IsPressed());
    EXPECT_THAT(world.Clicks, ElementsAre("speed"));
    button.SetInteractable(true);

    // A window fading out takes the clicks away without greying its buttons.
    canvas.AddComponent<CanvasGroup>().SetInteractable(false);
    // The group stops the taps without putting the button into its disabled state, so the caption
    // is back to plain white.
    EXPECT_EQ(caption.EffectiveColor(), Engine::Color::White());
    world.Tap({50, 50});
    EXPECT_THAT(world.Clicks, ElementsAre("speed"));
}

TEST(UIInputTest, APressThatTurnsIntoADragOrLosesItsButtonShowsNoMore) {
    ScrollList list;
    UIWorld& w = list.World;
    w.Backend.PressAt(200, 1250);
    w.Backend.Step();
    Engine::Selectable* row = w.Input.Pressed();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->IsPressed());
    // A move of 150 pixels is enough to become a drag, and the row is let go before the pointer is
    // released.
    w.Backend.MoveTo(200, 1100);
    w.Backend.Step();
    EXPECT_FALSE(row->IsPressed()) << "the list scrolls instead";
    w.Backend.Release();
    w.Backend.Step();

    // Hidden while held: it comes back unpressed.
    w.Backend.PressAt(200, 1250);
    w.Backend.Step();
    row = w.Input.Pressed();
    ASSERT_NE(row, nullptr);
    row->GetGameObject().SetActive(false);
    // Hiding drops the press for good. If it were only paused, the row would come back looking
    // held with no release to end it.
    row->GetGameObject().SetActive(true);
    EXPECT_FALSE(row->IsPressed());
}

TEST(UIInputTest, TogglesInAGroupAreOneChoice) {
    UIWorld world;
    GameObject& strip = world.MakeBox(world.MakeCanvas("Tasks").GetGameObject(), "Tabs", {0, 0, 300, 100});
    Engine::ToggleGroup& group = strip.AddComponent<Engine::ToggleGroup>();
    std::vector<std::string> heard;
    std::vector<Engine::Toggle*> tabs;
    for (const char* name : {"daily", "achievements", "rewards"}) {
        // The count of tabs made so far gives the x position, 0, 100 and 200, so the three lie
        // side by side.
        GameObject& box = world.MakeBox(strip, name, {100.0f * static_cast<float>(tabs.size()), 0, 100, 100});
        box.AddComponent<Engine::Image>();
        Engine::Toggle& toggle = box.AddComponent<Engine::Toggle>();
        // The name is captured as a bare pointer, which is fine because it points to a string
        // literal that lasts as long as the program.
        world.Connections.push_back(toggle.AddValueChangedListener(
            [&heard, name](bool on) { heard.push_back(std::string(name) + (on ? " on" : " off")); }));
        tabs.push_back(&toggle);
    }
    tabs[0]->SetIsOnWithoutNotify(true);
    // Joining while on: the one that joins wins, quietly.
    tabs[2]->SetIsOnWithoutNotify(true);
    // Daily joins while on, then rewards joins while on and turns daily off. Nothing is heard of
    // either, so listeners must not expect a call when a group is put together.
    for (Engine::Toggle* toggle : tabs) {
        toggle->SetGroup(&group);
    }
    EXPECT_EQ(group.ActiveToggle(), tabs[2]);
    EXPECT_FALSE(tabs[0]->IsOn());
    EXPECT_TRUE(heard.empty());

    // A tap on another tab: the old one goes off first, then the new one on.
    world.Tap({150, 50});
    EXPECT_THAT(heard, ElementsAre("rewards off", "achievements on"));
    // A tap on the tab that is on keeps it on.
    world.Tap({150, 50});
    EXPECT_TRUE(tabs[1]->IsOn());
    EXPECT_EQ(heard.size(), 2u);
    // Code choosing a tab is heard the same way.
    tabs[0]->SetIsOn(true);
    // SetIsOn follows the same order as a tap: the toggle that was on reports off before the new
    // one reports on, so a listener does not see two choices at once.
    EXPECT_THAT(heard, ElementsAre("rewards off", "achievements on", "achievements off", "daily on"));

    group.SetAllowSwitchOff(true);
    // The tap lands on daily, which is on. With switching off allowed it now goes off and leaves
    // the group with no choice at all.
    world.Tap({50, 50});
    EXPECT_FALSE(group.AnyTogglesOn());
    // A toggle that leaves the group is on its own again.
    tabs[1]->SetGroup(nullptr);
    tabs[1]->SetIsOn(true);
    // Turning rewards on clears the others in its group, and achievements stays on because it has
    // left.
    tabs[2]->SetIsOn(true);
    EXPECT_TRUE(tabs[1]->IsOn());
    EXPECT_EQ(group.Toggles(), (std::vector<Engine::Toggle*>{tabs[0], tabs[2]}));
}

TEST(UIInputTest, AScrollViewCutsOffClicksOutsideItsViewport) {
    ScrollList list;
    // A normalized position of 1 is the top of the list and 0 the bottom.
    EXPECT_FLOAT_EQ(list.Scroll.VerticalNormalizedPosition(), 1.0f);
    list.World.Tap({200, 1250});
    list.World.Tap({200, 950}); // row 3 lies there, below the viewport
    EXPECT_THAT(list.World.Clicks, ElementsAre("row0"));
    // The pointer still rests at (200,950), over the cut-off part of row 3, so the clipping holds
    // for hovering as well as for clicks.
    EXPECT_FALSE(list.World.Input.IsPointerOverUI());
}

TEST(UIInputTest, DraggingAScrollViewScrollsItAndClicksNothing) {
    ScrollList list;
    UIWorld& w = list.World;
    w.Backend.PressAt(200, 1050);
    w.Backend.Step();
    w.Backend.MoveTo(200, 1060); // within the threshold: still a press
    w.Backend.Step();
    EXPECT_NE(w.Input.Pressed(), nullptr);
    w.Backend.MoveTo(200, 1260);
    w.Backend.Step();
    EXPECT_TRUE(w.Input.IsDragging());
    // Starting the drag takes the press away from the row, which is why the release below clicks
    // nothing.
    EXPECT_EQ(w.Input.Pressed(), nullptr);
    w.Backend.Release();
    w.Backend.Step();
    EXPECT_TRUE(w.Clicks.empty());
    // 200 pixels of the 700 the content can travel.
    EXPECT_NEAR(list.Scroll.VerticalNormalizedPosition(), 1.0f - 200.0f / 700.0f, 1e-5f);
    w.Tap({200, 1250});
    // The content has moved up by 200, so row 2 now covers 1200..1300, where row 0 was.
    EXPECT_THAT(w.Clicks, ElementsAre("row2"));

    // A drag past the end stops there.
    w.Backend.PressAt(200, 1010);
    w.Backend.Step();
    // The move is nearly 2000 pixels while 500 are left to scroll, so the position stops at
    // exactly 0.
    w.Backend.MoveTo(200, 3000);
    w.Backend.Step();
    w.Backend.Release();
    w.Backend.Step();
    EXPECT_FLOAT_EQ(list.Scroll.VerticalNormalizedPosition(), 0.0f);
}

} // namespace

namespace {

// A text field and a button beside it, on one canvas.
struct FieldWorld {
    UIWorld World;
    Engine::Canvas& Canvas = World.MakeCanvas("Panel");
    Engine::GameObject& FieldObject = World.MakeBox(Canvas.GetGameObject(), "Field", {100, 100, 400, 100});
    // Initialised by a call that uses World and FieldObject, so both must be declared above it. It
    // also creates the label that the next member looks up.
    Engine::InputField& Field = MakeField();
    Engine::Label& Shown = *FieldObject.GetComponentInChildren<Engine::Label>();
    Engine::Button& Send = World.MakeButton(Canvas.GetGameObject(), "send", {600, 100, 200, 100});

    Engine::InputField& MakeField() {
        FieldObject.AddComponent<Engine::Image>();
        Engine::InputField& field = FieldObject.AddComponent<Engine::InputField>();
        Engine::Label& label = World.Scene.CreateUIObject("Text", &FieldObject).AddComponent<Engine::Label>();
        field.SetTextComponent(&label);
        return field;
    }
    void Type(std::string_view text) {
        // Text waits in a queue until a frame is stepped, so it reaches whichever field has the
        // focus in that frame.
        World.Backend.GetRuntime().Typing().QueueText(text);
        World.Backend.Step();
    }
};

TEST(UIInputTest, APressFocusesATextFieldThatThenTakesWhatIsTyped) {
    FieldWorld w;
    // Typed while nothing has the focus: lost, as on any desktop.
    w.Type("lost");
    EXPECT_EQ(w.Field.Text(), "");

    w.World.Tap({150, 150});
    ASSERT_TRUE(w.Field.IsFocused());
    ASSERT_EQ(w.World.Input.Focused(), &w.Field);
    // The label shows the text as typed, tags and all, with the caret.
    w.Type("tick_<b>é");
    w.Type("x");
    EXPECT_EQ(w.Field.Text(), "tick_<b>éx");
    // The bar at the end is the caret. It is added to what the label shows and is not part of the
    // field's text.
    EXPECT_EQ(w.Shown.Text(), "tick_<b>éx|");
    // If the label read the typed tag as markup, the plain text would lack it. Both being equal
    // shows that players can't style a field by typing tags.
    EXPECT_EQ(w.Shown.PlainText(), "tick_<b>éx|");

    // A backspace takes a whole code point, and none is left to take at the start.
    w.Type("\b\b");
    // The two backspaces take x and then é, which is two bytes in UTF-8. Removing single bytes
    // would leave half a character behind.
    EXPECT_EQ(w.Field.Text(), "tick_<b>");
    w.Field.SetText("a");
    // The first backspace removes the a, the other two find an empty field and do nothing, and the
    // b is then typed as usual.
    w.Type("\b\b\bb");
    EXPECT_EQ(w.Field.Text(), "b");

    // Pressing the button beside it takes the focus away, and clicks it.
    w.World.Tap({650, 150});
    EXPECT_FALSE(w.Field.IsFocused());
    EXPECT_EQ(w.World.Input.Focused(), nullptr);
    // The caret goes with the focus, so the label is back to the bare text.
    EXPECT_EQ(w.Shown.Text(), "b");
    EXPECT_THAT(w.World.Clicks, ElementsAre("send"));
    w.Type("more");
    EXPECT_EQ(w.Field.Text(), "b");
}

} // namespace
