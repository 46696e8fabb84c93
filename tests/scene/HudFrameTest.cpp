/*
 * Checks the HUD built by the scene: that its widgets exist under the names and with the
 * components other code looks for, that the trash button has a drop target in the world, and that
 * the loading canvas lies above the HUD. Widgets are found by searching the object tree by name,
 * while the fixture's content gives the direct pointers to compare with.
 */
#include "scene/HudFrame.h"

#include "SceneFixture.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "field/ViewCollider.h"
#include "field/ViewLevel.h"
#include "scene/SceneLayout.h"
#include "ui/UILoad.h"

#include <gtest/gtest.h>

namespace {

using Game::Scenes::HudFrame;
using Game::Scenes::SceneLayout;

// The first object of that name under `root`, depth first.
const Engine::GameObject* Find(const Engine::GameObject& root, std::string_view name) {
    // The root itself counts as a match, which is also what ends the recursion for each child.
    if (root.Name() == name) {
        return &root;
    }
    for (int i = 0; i < root.ChildCount(); ++i) {
        // A child's whole subtree is searched before the next sibling, so a deep match under the
        // first child wins over a direct second child of the same name. Null means that nothing
        // matched and the search goes on.
        if (const Engine::GameObject* found = Find(root.GetChild(i), name)) {
            return found;
        }
    }
    return nullptr;
}

class HudFrameTest : public ::testing::Test, protected SceneTesting::SceneFixture {};

TEST_F(HudFrameTest, EveryNamedWidgetIsThereWithItsComponent) {
    const HudFrame::Widgets& hud = content.Hud;
    ASSERT_NE(hud.Root, nullptr);
    EXPECT_EQ(hud.Root->Name(), "UIHud");
    const Engine::GameObject& root = *hud.Root;
    // These names must carry a label, since text is written to them; the pictures in the next loop
    // are checked for presence alone.
    for (const char* label : {"CoinsText", "CoinsPerSecondText", "BuksText", "LevelText", "QuickBuildPrice",
                              "ShipState", "ShipTimer"}) {
        const Engine::GameObject* object = Find(root, label);
        ASSERT_NE(object, nullptr) << label;
        EXPECT_NE(object->GetComponent<Engine::Label>(), nullptr) << label;
    }
    for (const char* image : {"TopBar", "BottomBar", "CoinsIcon", "BuksIcon", "LevelStar", "ExperienceBar"}) {
        EXPECT_NE(Find(root, image), nullptr) << image;
    }
    for (std::string_view name : HudFrame::ButtonNames) {
        const Engine::GameObject* button = Find(root, name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_NE(button->GetComponent<Engine::Button>(), nullptr) << name;
        const Engine::Vector2 size = button->GetRectTransform()->Size();
        // Keeps each button at least 120 units wide and high, large enough to be hit with a
        // finger.
        EXPECT_GE(size.x, 120.0f) << name;
        EXPECT_GE(size.y, 120.0f) << name;
    }
    EXPECT_NE(hud.ExperienceBar, nullptr);
    EXPECT_NE(hud.TrashAnimator, nullptr);
    ASSERT_NE(hud.TrashTarget, nullptr);
    // The tag marks this target as the trash and not as a plot.
    EXPECT_EQ(hud.TrashTarget->Tag(), HudFrame::TrashTag);
}

TEST_F(HudFrameTest, TheTrashBecomesADropTargetOverItsButton) {
    // The target is read after one frame has run.
    backend.Step();
    const Engine::GameObject* target = content.Hud.TrashTarget->Field();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Name(), "Field.ButtonTrash");
    // Over the bottom bar, below every plot.
    const float lowest = content.Field.Level->GetGameObject()
                             .GetChild(SceneLayout::UsablePlotCount - 1)
                             .GetTransform()
                             .Position()
                             .y;
    // The last usable plot is in the lowest row, and its position is its centre. With a centre at
    // -3 and a plot height of 1 the target must lie below -4, half a plot further down than the
    // plot's lower edge at -3.5.
    EXPECT_LT(target->GetTransform().Position().y, lowest - SceneLayout::ToWorld(SceneLayout::PlotSize.y));
}

TEST_F(HudFrameTest, TheCanvasesScaleFromTheReferenceAndStackLoadingOnTop) {
    const Engine::Canvas* hud = content.Hud.Root->GetComponent<Engine::Canvas>();
    ASSERT_NE(hud, nullptr);
    // Both axes must match the layout's reference, because the sizes and positions of the HUD are
    // given in its units.
    EXPECT_EQ(hud->ReferenceResolution().x, SceneLayout::ReferenceResolution.x);
    EXPECT_EQ(hud->ReferenceResolution().y, SceneLayout::ReferenceResolution.y);
    ASSERT_NE(content.UILoad, nullptr);
    EXPECT_EQ(content.UILoad->Name(), "UILoad");
    EXPECT_NE(content.UILoad->GetComponent<Game::UI::UILoad>(), nullptr);
    // Hidden until the composition root shows it.
    EXPECT_FALSE(content.UILoad->ActiveSelf());
    // The canvas with the higher sort order is drawn on top, so the loading screen covers the HUD
    // when both are active.
    EXPECT_GT(content.UILoad->GetComponent<Engine::Canvas>()->SortOrder(), hud->SortOrder());
}

} // namespace
