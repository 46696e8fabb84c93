/*
 * Builds a tab strip, a progress bar and a scrolling list on a headless screen and measures what
 * comes out. The fixture sets up one panel; each test builds its widget there, steps the backend
 * so the layout settles, then compares world rectangles with numbers worked out from the sizes it
 * passed in. Taps go in as presses at a point on the screen, so they reach a toggle through input
 * routing and not by a direct call. World y grows upwards, so a top edge is y plus height.
 */
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Slider.h"
#include "engine/Toggle.h"
#include "engine/ToggleGroup.h"
#include "engine/UIInput.h"
#include "engine/VerticalLayoutGroup.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "framework/scene/PaginatorScroll.h"
#include "scene/Anchors.h"
#include "scene/ProgressBar.h"
#include "scene/ScrollList.h"
#include "scene/TabStrip.h"
#include "scene/UiParts.h"

#include <gtest/gtest.h>

namespace {

using Engine::GameObject;
using Engine::Vector2;
using namespace Game::Scenes;

// A window's panel on a reference-sized screen with click routing, and no
// art: the parts fall back to flat colours.
class WindowWidgetsTest : public ::testing::Test {
protected:
    // Stays first: the scene, the input and the panel are built from it, and members are
    // initialised in the order they are declared.
    Engine::HeadlessBackend backend{1280, 2272};
    Engine::Scene& scene = backend.GetScene();
    Engine::UIInput input{backend.GetRuntime()};
    GameObject& panel =
        UiParts::Place(scene, "Panel", UiParts::ScreenCanvas(backend.GetRuntime(), "Window", 10),
                       Anchors::Center, {0.0f, 0.0f}, {1000.0f, 1600.0f});

    // Press and release get a step each, so the button goes down in one frame and comes up in a
    // later one. The centre is read at the moment of the tap, so the object must already be laid
    // out.
    void TapOn(const GameObject& object) {
        const Vector2 at = object.GetRectTransform()->GetWorldRect().Center();
        backend.PressAt(at.x, at.y);
        backend.Step();
        backend.Release();
        backend.Step();
    }
};

TEST_F(WindowWidgetsTest, TabsShowOnePageAtATimeAndAChosenTabStaysChosen) {
    GameObject& pages = UiParts::Stretch(scene, "Pages", panel);
    const TabStrip::Parts tabs = TabStrip::Build(scene, panel, pages, nullptr, {0.0f, -40.0f},
                                                 {800.0f, 120.0f}, {"Daily", "Achievements"});
    ASSERT_EQ(tabs.Tabs.size(), 2u);
    const TabStrip::Tab& daily = tabs.Tabs[0];
    const TabStrip::Tab& achievements = tabs.Tabs[1];
    backend.Step();

    // Side by side across the strip, the first chosen.
    const Engine::Rect left = daily.Toggle->GetGameObject().GetRectTransform()->GetWorldRect();
    const Engine::Rect right = achievements.Toggle->GetGameObject().GetRectTransform()->GetWorldRect();
    // Two tabs share the 800 wide strip with a gap of 16 between them, so each gets (800 - 16) / 2
    // = 392.
    EXPECT_NEAR(left.width, 392.0f, 1e-3f);
    EXPECT_NEAR(right.x - (left.x + left.width), 16.0f, 1e-3f);
    EXPECT_TRUE(daily.Toggle->IsOn());
    EXPECT_TRUE(daily.Page->ActiveSelf());
    EXPECT_FALSE(achievements.Page->ActiveSelf());
    EXPECT_FALSE(daily.Badge->ActiveSelf());

    TapOn(achievements.Toggle->GetGameObject());
    EXPECT_EQ(tabs.Group->ActiveToggle(), achievements.Toggle);
    EXPECT_FALSE(daily.Page->ActiveSelf());
    EXPECT_TRUE(achievements.Page->ActiveSelf());
    // Looks only at the tab's direct children and at the child's own active flag, not its
    // parents'. A name that is not found counts as inactive.
    const auto look = [](const TabStrip::Tab& tab, const char* name) {
        for (int i = 0; i < tab.Toggle->GetGameObject().ChildCount(); ++i) {
            const GameObject& child = tab.Toggle->GetGameObject().GetChild(i);
            if (child.Name() == name) {
                return child.ActiveSelf();
            }
        }
        return false;
    };
    EXPECT_TRUE(look(achievements, "StateEnabled"));
    EXPECT_FALSE(look(achievements, "StateDisabled"));
    EXPECT_TRUE(look(daily, "StateDisabled"));

    // The chosen tab tapped again stays as it is.
    TapOn(achievements.Toggle->GetGameObject());
    EXPECT_TRUE(achievements.Page->ActiveSelf());
}

TEST_F(WindowWidgetsTest, AProgressBarFillsFromTheLeftUnderItsCaption) {
    const ProgressBar::Parts bar = ProgressBar::Build(scene, "Progress", panel, nullptr, Anchors::Top,
                                                      {0.0f, -300.0f}, {600.0f, 60.0f}, ProgressBar::Green());
    bar.Slider->SetRange(0.0f, 10.0f);
    bar.Slider->SetValue(3.0f);
    bar.Caption->SetText("3/10");
    backend.Step();
    const Engine::Rect back = bar.Back->GetRectTransform()->GetWorldRect();
    const Engine::Rect fill = bar.Fill->GetRectTransform()->GetWorldRect();
    EXPECT_NEAR(fill.x, back.x, 1e-3f);
    // A value of 3 in the range 0 to 10 fills 0.3 of the 600 wide bar, which is 180.
    EXPECT_NEAR(fill.width, 180.0f, 1e-3f);
    EXPECT_NEAR(fill.height, back.height, 1e-3f);
    // The caption spans the whole bar and not the fill, so the text stays put as the value
    // changes.
    EXPECT_EQ(bar.Caption->GetRectTransform()->GetWorldRect(), back);
    EXPECT_FALSE(bar.Back->RaycastTarget()) << "a bar does not catch the taps meant for its row";
    EXPECT_EQ(bar.Fill->ImageType(), Engine::Image::Type::Sliced) << "rounded ends at any length";
}

TEST_F(WindowWidgetsTest, AScrollingListStacksItsRowsAndMeasuresThemForTheRecyclingList) {
    const ScrollList::Parts list = ScrollList::Build(
        scene, "List", panel, Anchors::Top, {0.0f, -200.0f}, {900.0f, 500.0f},
        {.Spacing = 10.0f, .Padding = {.Left = 20.0f, .Right = 20.0f, .Top = 5.0f, .Bottom = 5.0f}});
    std::vector<GameObject*> rows;
    for (int i = 0; i < 4; ++i) {
        // The layout replaces the width of 300 with the list's own, 900 - 20 - 20 = 860, and keeps
        // the height of 150.
        rows.push_back(&ScrollList::Row(*list.Content, "Row", {300.0f, 150.0f}));
    }
    backend.Step();

    const Engine::Rect view = list.Scroll->GetGameObject().GetRectTransform()->GetWorldRect();
    const Engine::Rect first = rows[0]->GetRectTransform()->GetWorldRect();
    const Engine::Rect second = rows[1]->GetRectTransform()->GetWorldRect();
    EXPECT_NEAR(first.width, 860.0f, 1e-3f) << "rows take the list's width";
    EXPECT_NEAR(view.y + view.height - (first.y + first.height), 5.0f, 1e-3f);
    EXPECT_NEAR(first.y - (second.y + second.height), 10.0f, 1e-3f);
    // That is 5 + 600 + 30 + 5 = 640, which is 140 more than the 500 high view, so the list has
    // something to scroll.
    EXPECT_NEAR(list.Content->GetRectTransform()->Size().y, 5.0f + 4 * 150.0f + 3 * 10.0f + 5.0f, 1e-3f);
    // The height counts the spacing too, 150 + 10, which is the distance from one row to the next.
    EXPECT_FLOAT_EQ(Game::Utils::PaginatorScroll::ItemHeight(*rows[0]), 160.0f);
    EXPECT_FLOAT_EQ(list.Scroll->VerticalNormalizedPosition(), 1.0f);
    // Position 1 is the top and 0 the bottom. No step follows, so the content has to move at once
    // for the next rectangle to be right.
    list.Scroll->SetVerticalNormalizedPosition(0.0f);
    const Engine::Rect last = rows[3]->GetRectTransform()->GetWorldRect();
    EXPECT_NEAR(last.y - view.y, 5.0f, 1e-3f) << "scrolled to the end, the last row shows";
}

} // namespace
