/*
 * Lays out UI trees in a headless world and checks the resulting rectangles, mostly in screen
 * pixels with the origin at the bottom left. The tests go from anchors and canvas scaling through
 * group alpha, layout groups, nine-slicing, scrolling and sliders to the order in which renderers
 * and canvases are drawn. Layout settings take effect when LayoutNow runs or a frame is stepped,
 * so a test changes them first, triggers the layout, and then reads the rectangles. Expected
 * numbers are worked out by hand from a screen of 1000 by 2000 unless a test resizes it.
 */
#include "engine/CanvasGroup.h"
#include "engine/DrawOrder.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/Label.h"
#include "engine/LayoutElement.h"
#include "engine/NineSlice.h"
#include "engine/ParticleEmitter.h"
#include "engine/ScrollRect.h"
#include "engine/Slider.h"
#include "engine/SpriteAtlas.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/VerticalLayoutGroup.h"
#include "support/LogCapture.h"
#include "tests/engine/UIWorld.h"

#include <array>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace {

using Engine::GameObject;
using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;
using ::testing::ElementsAre;
using Testing::UIWorld;

// Compares the rectangle after canvas scaling, in pixels; tests that want canvas units read Size()
// instead.
void ExpectRect(const RectTransform& t, Rect expected) {
    const Rect r = t.GetWorldRect();
    EXPECT_NEAR(r.x, expected.x, 1e-3f);
    EXPECT_NEAR(r.y, expected.y, 1e-3f);
    EXPECT_NEAR(r.width, expected.width, 1e-3f);
    EXPECT_NEAR(r.height, expected.height, 1e-3f);
}

// A panel 400×300 at (100, 50) from the canvas centre, a child inset by 10
// on every side, and a 50×50 badge pinned to the child's top-right corner.
struct Nested {
    // The world comes first because the members below are built from it in the order declared,
    // each object under the one before.
    UIWorld World;
    Engine::Canvas& Canvas = World.MakeCanvas("Canvas");
    GameObject& Panel = World.Scene.CreateUIObject("Panel", &Canvas.GetGameObject());
    GameObject& Inset = World.Scene.CreateUIObject("Inset", &Panel);
    GameObject& Badge = World.Scene.CreateUIObject("Badge", &Inset);

    Nested() {
        RectTransform& panel = *Panel.GetRectTransform();
        panel.SetSizeDelta({400, 300});
        panel.SetAnchoredPosition({100, 50});
        RectTransform& inset = *Inset.GetRectTransform();
        inset.SetAnchors({0, 0}, {1, 1});
        // With the anchors on the parent's opposite corners, the size delta is added to the
        // parent's size: 400 - 20 by 300 - 20, centred, leaves 10 on each side.
        inset.SetSizeDelta({-20, -20});
        RectTransform& badge = *Badge.GetRectTransform();
        badge.SetAnchors({1, 1}, {1, 1});
        // Anchor and pivot both name the top-right corner, so the badge's corner meets its
        // parent's with no offset to work out.
        badge.SetPivot({1, 1});
        badge.SetSizeDelta({50, 50});
    }
};

// The panel's centre is (500 + 100, 1000 + 50); taking off half its size gives (400, 900). The
// inset then spans 410 to 790 and 910 to 1190, and the badge starts 50 short of its top-right
// corner, at (740, 1140).
TEST(CanvasTest, WorldCornersOfNestedRectsAreScreenPixels) {
    Nested n;
    const std::array<Vector3, 4> corners = n.Inset.GetRectTransform()->GetWorldCorners();
    EXPECT_EQ(corners[0], (Vector3{410, 910, 0}));  // bottom-left
    EXPECT_EQ(corners[1], (Vector3{410, 1190, 0})); // top-left
    EXPECT_EQ(corners[2], (Vector3{790, 1190, 0})); // top-right
    EXPECT_EQ(corners[3], (Vector3{790, 910, 0}));  // bottom-right
    ExpectRect(*n.Canvas.GetGameObject().GetRectTransform(), {0, 0, 1000, 2000});
    ExpectRect(*n.Panel.GetRectTransform(), {400, 900, 400, 300});
    ExpectRect(*n.Badge.GetRectTransform(), {740, 1140, 50, 50});
}

TEST(CanvasTest, AReferenceResolutionScalesTheLayoutButNotThePixels) {
    Nested n;
    n.Canvas.SetReferenceResolution({2000, 4000}); // the screen is half that
    EXPECT_FLOAT_EQ(n.Canvas.ScaleFactor(), 0.5f);
    ExpectRect(*n.Canvas.GetGameObject().GetRectTransform(), {0, 0, 1000, 2000});
    // The two sizes differ by the scale: children are laid out in 2000 by 4000 units, which cover
    // 1000 by 2000 pixels.
    EXPECT_EQ(n.Canvas.GetGameObject().GetRectTransform()->Size(), (Vector2{2000, 4000}));
    // Offsets shrink along with sizes: the centre moves to (500 + 50, 1000 + 25), and half of 200
    // by 150 taken off gives (450, 950).
    ExpectRect(*n.Panel.GetRectTransform(), {450, 950, 200, 150});
    ExpectRect(*n.Badge.GetRectTransform(), {620, 1070, 25, 25});

    // Matching the height on a screen twice as wide as the reference's shape.
    n.World.Backend.GetRuntime().GetScreen().SetSize(2000, 2000);
    // The second argument blends the width's ratio with the height's. The screen is now 2000 /
    // 1000 = 2 times as wide and 2000 / 2000 = 1 times as high, so a match of 1 takes the height's
    // 1.
    n.Canvas.SetReferenceResolution({1000, 2000}, 1.0f);
    EXPECT_FLOAT_EQ(n.Canvas.ScaleFactor(), 1.0f);
    n.Canvas.SetReferenceResolution({1000, 2000}, 0.5f); // between 2 and 1 on a log scale
    // Halfway between 2 and 1 on a log scale is 2 to the power 0.5, about 1.414, where a plain
    // average would give 1.5.
    EXPECT_NEAR(n.Canvas.ScaleFactor(), std::sqrt(2.0f), 1e-5f);
}

// Expanding keeps the whole reference layout on any screen: the smaller
// ratio scales, and the canvas grows past the reference on the longer side.
TEST(CanvasTest, ExpandingKeepsTheWholeReferenceOnScreensOfEveryShape) {
    struct Case {
        int Width;
        int Height;
        float Scale;
        Vector2 CanvasSize;
    };
    // For 400x1000 the ratios are 0.4 and 0.5; the smaller scales, and the canvas becomes 400 /
    // 0.4 = 1000 by 1000 / 0.4 = 2500. In the last case 688 / 0.35 gives the width of 1965.714.
    for (const Case& c : {Case{1000, 2000, 1.0f, {1000, 2000}}, Case{2000, 1000, 0.5f, {4000, 2000}},
                          Case{400, 1000, 0.4f, {1000, 2500}}, Case{688, 700, 0.35f, {1965.714f, 2000}}}) {
        SCOPED_TRACE(std::to_string(c.Width) + "x" + std::to_string(c.Height));
        Nested n;
        n.World.Backend.GetRuntime().GetScreen().SetSize(c.Width, c.Height);
        n.Canvas.SetReferenceResolution({1000, 2000});
        n.Canvas.SetScaleMode(Engine::Canvas::ScaleMode::Expand);
        EXPECT_FLOAT_EQ(n.Canvas.ScaleFactor(), c.Scale);
        const Vector2 size = n.Canvas.GetGameObject().GetRectTransform()->Size();
        // The expected width is itself rounded to three decimals, hence the wider tolerance.
        EXPECT_NEAR(size.x, c.CanvasSize.x, 0.01f);
        EXPECT_NEAR(size.y, c.CanvasSize.y, 0.01f);
        // Still the whole screen in pixels.
        ExpectRect(*n.Canvas.GetGameObject().GetRectTransform(),
                   {0, 0, static_cast<float>(c.Width), static_cast<float>(c.Height)});
    }
}

TEST(CanvasTest, RootCanvasesFollowTheScreenFromTheNextFrame) {
    Nested n;
    n.World.Backend.GetRuntime().GetScreen().SetSize(800, 1600);
    // The step gives the root canvas a frame in which to take up the new screen size before its
    // rectangle is read.
    n.World.Backend.Step();
    ExpectRect(*n.Canvas.GetGameObject().GetRectTransform(), {0, 0, 800, 1600});
    // With no reference resolution set, the panel keeps its 400 by 300 pixels and just moves with
    // the centre: 400 + 100 - 200 = 300 and 800 + 50 - 150 = 700.
    ExpectRect(*n.Panel.GetRectTransform(), {300, 700, 400, 300});
}

TEST(CanvasTest, GroupAlphaMultipliesDownTheHierarchy) {
    Nested n;
    Engine::Image& image = n.Badge.AddComponent<Engine::Image>();
    image.SetAlpha(0.8f);
    Engine::CanvasGroup& window = n.Panel.AddComponent<Engine::CanvasGroup>();
    window.SetAlpha(0.5f);
    n.Inset.AddComponent<Engine::CanvasGroup>().SetAlpha(0.5f);
    // The image's own alpha is multiplied by both groups above it: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(image.EffectiveColor().a, 0.2f);
    // Asked at the panel, the result counts the panel's own group but not the one on the inset
    // below it.
    EXPECT_FLOAT_EQ(Engine::CanvasGroup::AlphaAt(n.Panel), 0.5f);
    // A disabled group counts as 1, which leaves 0.8 * 0.5 = 0.4.
    window.SetEnabled(false);
    EXPECT_FLOAT_EQ(image.EffectiveColor().a, 0.4f);
    // Alpha is clamped to 1, also while the group is disabled.
    window.SetAlpha(3.0f);
    EXPECT_FLOAT_EQ(window.Alpha(), 1.0f);
}

// A list of 400 by 1000 at the canvas's bottom-left corner, with a vertical group to stack
// whatever rows a test adds.
class LayoutTest : public ::testing::Test {
protected:
    UIWorld world;
    GameObject& list = world.MakeBox(world.MakeCanvas("Canvas").GetGameObject(), "List", {0, 0, 400, 1000});
    Engine::VerticalLayoutGroup& group = list.AddComponent<Engine::VerticalLayoutGroup>();

    GameObject& Row(const std::string& name, float preferred = -1.0f, float min = -1.0f) {
        // The width of 123 is a marker: a row that still has it was not touched by the layout.
        GameObject& row = world.MakeBox(list, name, {0, 0, 123, 50});
        // A negative value stands for not set. With neither height given the row gets no layout
        // element at all, and the group has to fall back on the row's own 50.
        if (preferred >= 0.0f || min >= 0.0f) {
            Engine::LayoutElement& element = row.AddComponent<Engine::LayoutElement>();
            element.SetPreferredHeight(preferred);
            element.SetMinHeight(min);
        }
        return row;
    }
};

TEST_F(LayoutTest, ActiveChildrenStackFromTheTop) {
    // The order is left, right, top, bottom. Rows are therefore 400 - 10 - 20 = 370 wide, and the
    // first one hangs from 1000 - 30 = 970.
    group.SetPadding({10, 20, 30, 40});
    group.SetSpacing(5);
    GameObject& a = Row("A", 100);
    GameObject& b = Row("B"); // keeps its 50
    // A centred pivot, unlike the other rows' corner one, shows that rows are placed by their
    // edges and not by their pivots.
    b.GetRectTransform()->SetPivot({0.5f, 0.5f});
    Row("Hidden").SetActive(false);
    GameObject& d = Row("D", 60, 80); // the minimum wins
    GameObject& free = Row("Free");
    free.AddComponent<Engine::LayoutElement>().SetIgnoreLayout(true);
    group.LayoutNow();

    // Going down from 970: A takes 100 and starts at 870, B starts at 870 - 5 - 50 = 815, and D at
    // 815 - 5 - 80 = 730. The hidden row takes neither height nor spacing.
    ExpectRect(*a.GetRectTransform(), {10, 870, 370, 100});
    ExpectRect(*b.GetRectTransform(), {10, 815, 370, 50});
    ExpectRect(*d.GetRectTransform(), {10, 730, 370, 80});
    ExpectRect(*free.GetRectTransform(), {0, 0, 123, 50});
    EXPECT_FLOAT_EQ(group.PreferredHeight(), 30 + 100 + 5 + 50 + 5 + 80 + 40);

    // Giving up control of the width does not undo it: the rows keep the 370 that the first pass
    // set.
    group.SetChildControlWidth(false);
    group.SetFitHeight(true);
    group.LayoutNow(); // the list shrinks to 310 above its bottom-left pivot
    ExpectRect(*list.GetRectTransform(), {0, 0, 400, 310});
    // The rows hang from the list's new top: 310 - 30 - 100 = 180.
    ExpectRect(*a.GetRectTransform(), {10, 180, 370, 100});
}

// Each step lays the group out again, so a new row is in its place after one frame and needs no
// explicit LayoutNow.
TEST_F(LayoutTest, RowsAddedDuringPlaySettleWithinTheFrame) {
    GameObject& first = Row("First", 100);
    world.Backend.Step();
    ExpectRect(*first.GetRectTransform(), {0, 900, 400, 100});
    GameObject& second = Row("Second", 100);
    world.Backend.Step();
    ExpectRect(*second.GetRectTransform(), {0, 800, 400, 100});
    // From here on the group waits to be asked, so the third row keeps the rectangle it was made
    // with even after a step.
    group.SetLayoutEveryFrame(false);
    GameObject& third = Row("Third", 100);
    world.Backend.Step();
    ExpectRect(*third.GetRectTransform(), {0, 0, 123, 50});
}

TEST(LayoutGroupTest, ARowLinesUpFromTheLeftAndFitsItsWidth) {
    UIWorld world;
    GameObject& strip = world.MakeBox(world.MakeCanvas("Canvas").GetGameObject(), "Tabs", {0, 0, 1000, 120});
    Engine::HorizontalLayoutGroup& row = strip.AddComponent<Engine::HorizontalLayoutGroup>();
    // The same left, right, top, bottom order as in the vertical group; a row's bottom edge thus
    // sits at 15.
    row.SetPadding({10, 20, 5, 15});
    row.SetSpacing(8);
    GameObject& a = world.MakeBox(strip, "A", {0, 0, 200, 40});
    a.AddComponent<Engine::LayoutElement>().SetPreferredWidth(300);
    GameObject& b = world.MakeBox(strip, "B", {0, 0, 150, 40}); // keeps its width
    b.GetRectTransform()->SetPivot({0.5f, 0.5f});
    world.MakeBox(strip, "Hidden", {0, 0, 999, 40}).SetActive(false);
    GameObject& c = world.MakeBox(strip, "C", {0, 0, 50, 40});
    c.AddComponent<Engine::LayoutElement>().SetMinWidth(90);
    row.LayoutNow();

    // Stretched between the top and bottom padding: 120 - 5 - 15.
    ExpectRect(*a.GetRectTransform(), {10, 15, 300, 100});
    // Each child starts after the one before it plus the spacing: 10 + 300 + 8 = 318, then 318 +
    // 150 + 8 = 476. The minimum of 90 overrides C's own width of 50.
    ExpectRect(*b.GetRectTransform(), {318, 15, 150, 100});
    ExpectRect(*c.GetRectTransform(), {476, 15, 90, 100});
    EXPECT_FLOAT_EQ(row.PreferredWidth(), 10 + 300 + 8 + 150 + 8 + 90 + 20);

    row.SetChildControlHeight(false);
    row.SetFitWidth(true);
    // The first pass stretched C to a height of 100, and releasing control would leave it so; the
    // size is set back by hand to show a child with its own height.
    c.GetRectTransform()->SetSizeDelta({90, 40});
    row.LayoutNow();
    ExpectRect(*strip.GetRectTransform(), {0, 0, 586, 120});
    // From the top: 120 - 5 - 40 = 75.
    ExpectRect(*c.GetRectTransform(), {476, 75, 90, 40}); // its own height, at the top

    // A fitting row inside a fitting list is measured first.
    GameObject& list = world.MakeBox(world.MakeCanvas("Other").GetGameObject(), "List", {0, 0, 400, 0});
    Engine::VerticalLayoutGroup& column = list.AddComponent<Engine::VerticalLayoutGroup>();
    column.SetFitHeight(true);
    // Otherwise the column would set the inner row's width to its own 400, and the width the row
    // fits for itself could not be seen.
    column.SetChildControlWidth(false);
    GameObject& inner = world.MakeBox(list, "Row", {0, 0, 0, 60});
    Engine::HorizontalLayoutGroup& innerRow = inner.AddComponent<Engine::HorizontalLayoutGroup>();
    innerRow.SetFitWidth(true);
    world.MakeBox(inner, "Cell", {0, 0, 70, 10});
    // One call on the outer group settles both: the inner row grows from 0 to its cell's 70, and
    // the list from 0 to the row's 60.
    column.LayoutNow();
    EXPECT_FLOAT_EQ(inner.GetRectTransform()->Size().x, 70.0f);
    EXPECT_FLOAT_EQ(list.GetRectTransform()->Size().y, 60.0f);
}

// Cuts one sprite for three targets and follows the bottom-left corner and the middle piece. The
// source pieces stay the same in each case; the targets change with the size and the canvas scale.
TEST(NineSliceTest, CornersKeepTheirSizeAndTheMiddleStretches) {
    // A 30×20 sprite at (100, 50) in its texture, borders 4 left, 2 bottom,
    // 6 right, 8 top.
    const Rect source{100, 50, 30, 20};
    // The order is left, bottom, right, top, so the borders take up 10 across and 10 down, and the
    // middle of the source is 20 by 10 at (104, 52).
    const Engine::SpriteBorder border{4, 2, 6, 8};
    struct Case {
        const char* Name;
        Rect Target;
        Vector2 Scale;
        // The middle piece's target.
        Rect Middle;
    };
    // On a canvas scaled 2 the borders double to 8, 4, 12 and 16: the middle starts at (10 + 8, 10
    // + 4) and measures 300 - 20 by 100 - 20. In the last case the side borders need 10 but have
    // 5, so they shrink by half to 2 and 3 and leave nothing between them.
    const std::vector<Case> cases = {
        {"larger", {0, 0, 300, 100}, {1, 1}, {4, 2, 290, 90}},
        {"larger, on a canvas scaled 2", {10, 10, 300, 100}, {2, 2}, {18, 14, 280, 80}},
        {"narrower than its borders: they share what there is", {0, 0, 5, 100}, {1, 1}, {2, 2, 0, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<Engine::NineSlice::Piece> pieces =
            Engine::NineSlice::Cut(source, border, c.Target, c.Scale);
        const Rect& corner = pieces.front().Target;
        EXPECT_NEAR(corner.x, c.Target.x, 1e-4f);
        EXPECT_NEAR(corner.y, c.Target.y, 1e-4f);
        // The source corner is checked at its full 4 by 2 even for the narrow target: a border
        // that is squeezed shows the whole corner, smaller.
        EXPECT_EQ(pieces.front().Source, (Rect{100, 50, 4, 2})) << "the bottom-left corner";
        // The middle is looked up by its source rectangle, as it has no fixed index when pieces
        // can be left out.
        const auto middle = std::find_if(pieces.begin(), pieces.end(), [](const Engine::NineSlice::Piece& p) {
            return p.Source == Rect{104, 52, 20, 10};
        });
        if (c.Middle.width > 0.0f) {
            ASSERT_NE(middle, pieces.end());
            EXPECT_NEAR(middle->Target.x, c.Middle.x, 1e-4f);
            EXPECT_NEAR(middle->Target.y, c.Middle.y, 1e-4f);
            EXPECT_NEAR(middle->Target.width, c.Middle.width, 1e-4f);
            EXPECT_NEAR(middle->Target.height, c.Middle.height, 1e-4f);
            EXPECT_EQ(pieces.size(), 9u);
        } else {
            EXPECT_EQ(middle, pieces.end()) << "squeezed out";
            // Pieces of no width are dropped, so without the middle column two columns of three
            // rows remain.
            EXPECT_EQ(pieces.size(), 6u);
        }
        // Together the pieces cover the target exactly.
        float area = 0.0f;
        for (const Engine::NineSlice::Piece& p : pieces) {
            area += p.Target.width * p.Target.height;
        }
        EXPECT_NEAR(area, c.Target.width * c.Target.height, 1e-2f);
    }
}

// Slicing needs both the sliced type on the image and a border on its sprite; the test takes each
// away in turn.
TEST(NineSliceTest, AnImageIsSlicedOnlyWithASpriteBorderAndABorderThatFits) {
    UIWorld world;
    GameObject& box = world.MakeBox(world.MakeCanvas("Canvas").GetGameObject(), "Frame", {0, 0, 100, 50});
    Engine::Image& image = box.AddComponent<Engine::Image>(
        std::make_shared<Engine::Sprite>("Panel", Engine::TextureId{1}, Rect{0, 0, 32, 32}, 100.0f,
                                         Vector2{0.5f, 0.5f}, Engine::SpriteBorder{12, 12, 12, 12}));
    EXPECT_FALSE(image.IsSliced()) << "simple unless told";
    EXPECT_TRUE(image.Slices().empty());
    image.SetImageType(Engine::Image::Type::Sliced);
    EXPECT_TRUE(image.IsSliced());
    EXPECT_EQ(image.Slices().size(), 9u);
    EXPECT_FLOAT_EQ(image.Slices().front().Target.width, 12.0f);
    // A frame kept at half its painted pixels: its 6-pixel corner still
    // measures 12 canvas units.
    image.SetSprite(std::make_shared<Engine::Sprite>("Panel", Engine::TextureId{1}, Rect{0, 0, 16, 16},
                                                     100.0f, Vector2{0.5f, 0.5f},
                                                     Engine::SpriteBorder{6, 6, 6, 6, 0.5f}));
    EXPECT_FLOAT_EQ(image.Slices().front().Target.width, 12.0f);
    EXPECT_EQ(image.Slices().front().Source, (Rect{0, 0, 6, 6}));
    // The image's type is still sliced; the lack of a border alone makes it draw as a simple one.
    image.SetSprite(std::make_shared<Engine::Sprite>("Plain", Engine::TextureId{1}, Rect{0, 0, 32, 32}));
    EXPECT_FALSE(image.IsSliced());

    // The capture has to exist before the sprite, because the border is judged while the sprite is
    // being constructed.
    Testing::LogCapture log;
    // The side borders add up to 12 + 12 = 24 in a sprite 20 wide, so the border is dropped as a
    // whole and the sprite itself stays usable.
    const Engine::Sprite tooWide("Bubble", Engine::TextureId{1}, Rect{0, 0, 20, 20}, 100.0f, {0.5f, 0.5f},
                                 Engine::SpriteBorder{12, 0, 12, 0});
    EXPECT_FALSE(tooWide.GetBorder().IsSet());
    EXPECT_TRUE(log.Contains("[Sprite] 'Bubble' has a border that does not fit"));
}

// The content is 1000 high in a view of 300, which leaves 700 to travel. At 1 the tops meet, with
// the content's bottom at 1300 - 1000 = 300; at 0 the bottoms meet at 1000.
TEST(ScrollRectTest, NormalizedPositionRunsFromBottomToTop) {
    UIWorld world;
    GameObject& view = world.MakeBox(world.MakeCanvas("Canvas").GetGameObject(), "View", {0, 1000, 400, 300});
    // Placed relative to the view, -700 puts the content's bottom at 300 in the world, so the tops
    // already meet and the position reads 1 once the content is set.
    GameObject& content = world.MakeBox(view, "Content", {0, -700, 400, 1000});
    Engine::ScrollRect& scroll = view.AddComponent<Engine::ScrollRect>();
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f); // no content yet
    scroll.SetContent(content.GetRectTransform());
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);
    scroll.SetVerticalNormalizedPosition(0.0f);
    ExpectRect(*content.GetRectTransform(), {0, 1000, 400, 1000}); // bottoms meet
    scroll.SetVerticalNormalizedPosition(0.5f);
    // Halfway along the 700: 1000 - 350 = 650.
    ExpectRect(*content.GetRectTransform(), {0, 650, 400, 1000});
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.5f);
    // Positions outside 0 to 1 are clamped.
    scroll.SetVerticalNormalizedPosition(7.0f);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);

    content.GetRectTransform()->SetSizeDelta({400, 200}); // shorter than the view
    // With nothing to scroll there is no travel to divide by, so the position reads 1 whatever was
    // asked for.
    scroll.SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);
}

TEST(WidgetTest, NativeSizeAndSliderFill) {
    UIWorld world;
    Engine::SpriteAtlas atlas("AtlasMega");
    // The sprite's rectangle in its texture, 64 by 32, is what the icon's native size becomes.
    atlas.Add(Engine::Sprite("Coin", {7}, {64, 0, 64, 32}));
    GameObject& canvas = world.MakeCanvas("Canvas").GetGameObject();
    Engine::Image& icon = world.MakeBox(canvas, "Icon", {10, 10, 5, 5}).AddComponent<Engine::Image>();
    icon.SetNativeSize(); // no sprite: stays
    EXPECT_EQ(icon.GetRectTransform()->Size(), (Vector2{5, 5}));
    icon.SetSprite(atlas.GetSprite("Coin"));
    icon.SetNativeSize();
    ExpectRect(*icon.GetRectTransform(), {10, 10, 64, 32}); // pivot bottom-left stays put

    GameObject& bar = world.MakeBox(canvas, "Bar", {0, 100, 200, 20});
    GameObject& fill = world.Scene.CreateUIObject("Fill", &bar);
    // Stretched over the bar with no size of its own, the fill starts out as wide as the bar; the
    // slider then narrows it to the value's share.
    fill.GetRectTransform()->SetAnchors({0, 0}, {1, 1});
    fill.GetRectTransform()->SetSizeDelta({0, 0});
    Engine::Slider& slider = bar.AddComponent<Engine::Slider>();
    slider.SetFillRect(fill.GetRectTransform());
    slider.SetRange(200, 100); // reversed: put in order
    slider.SetValue(125);
    // In the ordered range of 100 to 200, the value 125 is (125 - 100) / 100 = 0.25 of the way,
    // and a quarter of the bar's 200 is 50.
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.25f);
    ExpectRect(*fill.GetRectTransform(), {0, 100, 50, 20});
    // A value past the range is clamped to its upper end.
    slider.SetValue(1000);
    EXPECT_FLOAT_EQ(slider.Value(), 200);
}

// A lookup succeeds on an exact match alone: neither a path prefix nor a different case finds the
// sprite, and a miss gives null.
TEST(SpriteAtlasTest, NamesAreKeysNeverPaths) {
    Engine::SpriteAtlas atlas("AtlasMega");
    atlas.Add(Engine::Sprite("House_1", {1}, {0, 0, 256, 128}, 128));
    EXPECT_EQ(atlas.GetSprite("../House_1"), nullptr);
    EXPECT_EQ(atlas.GetSprite("house_1"), nullptr);
    const std::shared_ptr<const Engine::Sprite> house = atlas.GetSprite("House_1");
    ASSERT_NE(house, nullptr);
    // The last constructor argument is pixels per world unit: 256 / 128 = 2 and 128 / 128 = 1.
    EXPECT_EQ(house->WorldSize(), (Vector2{2, 1}));
    // Adding under a name already taken replaces the entry, so later lookups see texture 2 and the
    // list of names does not grow.
    atlas.Add(Engine::Sprite("House_1", {2}, {0, 0, 64, 64}));
    EXPECT_EQ(atlas.GetSprite("House_1")->Texture().Value, 2);
    EXPECT_EQ(house->Texture().Value, 1); // a renderer holding the old one keeps it
    EXPECT_THAT(atlas.Names(), ElementsAre("House_1"));
}

// Objects are made out of order so that the result can't come from creation order. Greater z is
// drawn first, and sort order decides among those of equal z: at 0.2 the building (0) comes before
// its top (1), and the badge (2) after both.
TEST(DrawOrderTest, WorldFarFirstThenSortOrder) {
    Engine::Scene scene;
    // The return type is spelled out because a lambda's deduced type would drop the reference, and
    // the caller needs the renderer itself to disable it.
    const auto make = [&scene](const char* name, float z, int order) -> Engine::Renderer& {
        GameObject& o = scene.CreateGameObject(name);
        o.GetTransform().SetPosition({0, 0, z});
        Engine::Renderer& r = o.AddComponent<Engine::SpriteRenderer>();
        r.SetSortOrder(order);
        return r;
    };
    make("plot", 0.5f, 0);
    make("buildingTop", 0.2f, 1);
    make("building", 0.2f, 0);
    // Its z of 10 already puts it first; sort order is compared only where z is equal.
    make("background", 10.0f, -100);
    make("hidden", 0.0f, 0).SetEnabled(false);
    make("dragged", 0.0f, 0);
    GameObject& badge = scene.CreateGameObject("badge");
    badge.GetTransform().SetPosition({0, 0, 0.2f});
    badge.AddComponent<Engine::TextMesh>("5").SetSortOrder(2);
    // A box's sparks, among the sprites by their own z and sort order.
    GameObject& sparks = scene.CreateGameObject("sparks");
    sparks.GetTransform().SetPosition({0, 0, 0.2f});
    // The same z and sort order as buildingTop, which was made earlier and is expected to stay
    // ahead of it.
    sparks.AddComponent<Engine::ParticleEmitter>().SetSortOrder(1);
    std::vector<std::string> order;
    for (const Engine::Renderer* r : Engine::DrawOrder::World(scene)) {
        order.push_back(r->GetGameObject().Name());
    }
    EXPECT_THAT(order,
                ElementsAre("background", "plot", "building", "buildingTop", "sparks", "badge", "dragged"));
}

TEST(DrawOrderTest, CanvasesBySortOrderAndNestedCanvasesDrawApart) {
    UIWorld world;
    Engine::Canvas& hud = world.MakeCanvas("Hud", 0);
    Engine::Canvas& popup = world.MakeCanvas("Popup", 10);
    Engine::Canvas& toast = world.MakeCanvas("Toast", 0);
    world.MakeButton(hud.GetGameObject(), "coins", {0, 0, 10, 10});
    GameObject& window = world.MakeBox(hud.GetGameObject(), "Window", {0, 0, 10, 10});
    // A canvas on a box inside another canvas takes over the graphics below it: "buy" leaves the
    // Hud's list and is drawn with the Window.
    Engine::Canvas& nested = window.AddComponent<Engine::Canvas>(world.Backend.GetRuntime().GetScreen());
    nested.SetSortOrder(5);
    world.MakeButton(window, "buy", {0, 0, 10, 10});
    world.MakeButton(hud.GetGameObject(), "settings", {0, 0, 10, 10});

    std::vector<std::string> canvases;
    for (const Engine::Canvas* c : Engine::DrawOrder::Canvases(world.Scene)) {
        canvases.push_back(c->GetGameObject().Name());
    }
    // The nested canvas is sorted by its own order of 5 among the roots, between the two at 0 and
    // the Popup at 10, and not next to its parent.
    EXPECT_THAT(canvases, ElementsAre("Hud", "Toast", "Window", "Popup"));
    std::vector<std::string> hudGraphics;
    for (const Engine::Graphic* g : hud.Graphics()) {
        hudGraphics.push_back(g->GetGameObject().Name());
    }
    EXPECT_THAT(hudGraphics, ElementsAre("coins", "settings"));
    // The window is a bare box, so the button's graphic is the single one in the nested canvas.
    ASSERT_EQ(nested.Graphics().size(), 1u);
    EXPECT_FALSE(nested.IsRootCanvas());
    (void)popup;
    (void)toast;
}

TEST(DrawOrderTest, CanvasesOfOneSortOrderComeInTreeOrderWhateverOrderTheyWereMadeIn) {
    UIWorld world;
    // This root has no canvas of its own; it merely gives the canvases below it an earlier place
    // in the tree than Second.
    GameObject& first = world.Scene.CreateUIObject("First");
    world.MakeCanvas("Second", 0);
    const Engine::Screen& screen = world.Backend.GetRuntime().GetScreen();
    // Made after the second root, but under the first one: drawn first, its
    // object's own canvas before its child's.
    GameObject& inner = world.MakeBox(first, "Inner", {0, 0, 10, 10});
    GameObject& deeper = world.MakeBox(inner, "Deeper", {0, 0, 10, 10});
    // The child gets its canvas before its parent does, so sorting by creation would put Deeper
    // ahead of Inner.
    deeper.AddComponent<Engine::Canvas>(screen);
    inner.AddComponent<Engine::Canvas>(screen);
    // Neither a canvas under an inactive object nor a disabled one is drawn.
    GameObject& hidden = world.MakeBox(first, "Hidden", {0, 0, 10, 10});
    hidden.AddComponent<Engine::Canvas>(screen);
    hidden.SetActive(false);
    world.MakeCanvas("Off", 0).SetEnabled(false);

    std::vector<std::string> canvases;
    for (const Engine::Canvas* c : Engine::DrawOrder::Canvases(world.Scene)) {
        canvases.push_back(c->GetGameObject().Name());
    }
    // Creation order would have given Second, Deeper, Inner, the exact reverse of what the tree
    // asks for.
    EXPECT_THAT(canvases, ElementsAre("Inner", "Deeper", "Second"));
}

} // namespace
