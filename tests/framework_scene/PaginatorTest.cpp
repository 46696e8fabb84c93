/*
 * Checks a paged list that binds models to row objects, pools the rows it no longer needs and
 * scrolls to an index. ListFixture supplies the scroll view, the content and a counted row
 * factory; the tests call Refresh, look at the rows through Views and the content's children, and
 * step the backend before reading positions on screen. Row identity, sibling order, fill counts
 * and the number of rows made together show whether rows were reused or created. The scroll
 * arithmetic is also checked alone, through the static functions of PaginatorScroll.
 */
#include "ListFixture.h"
#include "framework/scene/PaginatorExtension.h"
#include "framework/scene/PaginatorScroll.h"
#include "support/LogCapture.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Game::Utils::PaginatorScroll;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::ListFixture;
using Testing::RowView;

// Object names tell where a row came from: "Row" is the template, "Extra" rows were in the content
// from the start, and "Made" rows came from the factory.
std::vector<std::string> Names(const std::vector<RowView*>& views) {
    std::vector<std::string> names;
    for (const RowView* view : views) {
        names.push_back(view->GetGameObject().Name());
    }
    return names;
}

// Row i shows model i and sits at sibling i, active.
void ExpectBound(const ListFixture::List& list, const std::vector<int>& models) {
    const std::vector<RowView*> views = list.Views();
    // A failed ASSERT leaves this helper but not the calling test; it is needed here because the
    // loop indexes both vectors with the same i.
    ASSERT_EQ(views.size(), models.size());
    for (std::size_t i = 0; i < views.size(); ++i) {
        EXPECT_EQ(views[i]->Model, models[i]) << "row " << i;
        EXPECT_EQ(views[i]->GetTransform().SiblingIndex(), static_cast<int>(i)) << "row " << i;
        EXPECT_TRUE(views[i]->GetGameObject().ActiveSelf()) << "row " << i;
    }
}

// Counts over the content's children rather than the list's views, so rows waiting in the pool are
// included.
int InactiveRows(const ListFixture& f) {
    int inactive = 0;
    for (int i = 0; i < f.Content.ChildCount(); ++i) {
        inactive += f.Content.GetChild(i).ActiveSelf() ? 0 : 1;
    }
    return inactive;
}

// Follows one list through 30, 12, 30 and 31 models. Each refresh uses a new range of model
// numbers, so a row that was not bound again would show a stale value.
TEST(PaginatorTest, ALongListKeepsItsRowsWhileScrollingAndRebindsThemWhenItsLengthChanges) {
    ListFixture f;
    ListFixture::List list = f.MakeList();
    std::vector<int> models = ListFixture::Models(30);
    list.Refresh(models);
    EXPECT_EQ(f.Made, 29); // the template is the first row
    const std::vector<RowView*> rows = list.Views();

    // Scroll down and back up, by index and by dragging distances, a frame
    // apart, as a player would.
    const auto checkVisible = [&](const std::string& step) {
        // Rectangles are read after a full frame. The visible models come from the rows' own
        // rectangles and the expected ones from the 100-pixel pitch, so the two answers are
        // reached independently.
        f.Backend.Step();
        const std::vector<int> visible = f.VisibleModels(list);
        EXPECT_FALSE(visible.empty()) << step;
        EXPECT_EQ(visible, f.ExpectedVisible(models)) << step;
    };
    for (int index : {0, 7, 29, 12, 3}) {
        list.ScrollTo(index);
        checkVisible("ScrollTo " + std::to_string(index));
        EXPECT_THAT(f.VisibleModels(list), ::testing::Contains(models[static_cast<std::size_t>(index)]));
    }
    // Thirty rows are 30 * 90 + 29 * 10 = 2990 pixels high, which leaves 2590 to scroll in a
    // 400-pixel view. The last two distances ask for more than that, and rows must still be in
    // view afterwards.
    for (float pixels : {250.0f, 1333.0f, -480.0f, 5000.0f, -5000.0f}) {
        f.Scroll.ScrollBy(pixels);
        checkVisible("ScrollBy " + std::to_string(pixels));
    }
    // The same pointers in the same order: scrolling neither made, swapped nor reordered a row.
    EXPECT_EQ(list.Views(), rows);
    EXPECT_EQ(f.Made, 29);

    // Shrinking the list while scrolled to its end keeps rows in view.
    list.ScrollTo(29);
    models = ListFixture::Models(12, 2000);
    list.Refresh(models);
    ExpectBound(list, models);
    // Of the 30 rows 12 stay in use, so 18 wait inactive under the content.
    EXPECT_EQ(InactiveRows(f), 18);
    checkVisible("shrunk at the end");
    // Zero is the bottom, so the view rests at the end of the shorter list.
    EXPECT_FLOAT_EQ(f.Scroll.VerticalNormalizedPosition(), 0.0f);
    for (int index : {11, 0, 6}) {
        list.ScrollTo(index);
        checkVisible("short list, ScrollTo " + std::to_string(index));
    }

    models = ListFixture::Models(30, 3000);
    list.Refresh(models);
    ExpectBound(list, models);
    EXPECT_EQ(f.Made, 29); // the pooled rows come back
    list.ScrollTo(20);
    checkVisible("long again, ScrollTo 20");

    // One model more than there are rows, so exactly one new row is made and the count goes from
    // 29 to 30.
    models.push_back(4000);
    list.Refresh(models);
    ExpectBound(list, models);
    EXPECT_EQ(f.Made, 30);
}

// Follows named rows through refreshes of 3, 5, 2, 4, 6 and 0 models, so that the names show the
// order in which the pool gives rows out.
TEST(PaginatorTest, RowsComeFromTheContentFirstThenThePoolOldestFirstThenTheTemplate) {
    ListFixture f(4);
    ListFixture::List list = f.MakeList();
    EXPECT_EQ(InactiveRows(f), 5); // the template is pooled too
    EXPECT_THAT(list.Views(), IsEmpty());

    list.Refresh(ListFixture::Models(3));
    EXPECT_THAT(Names(list.Views()), ElementsAre("Row", "Extra0", "Extra1"));

    list.Refresh(ListFixture::Models(5, 10)); // three reused in place, two from the pool
    EXPECT_THAT(Names(list.Views()), ElementsAre("Row", "Extra0", "Extra1", "Extra2", "Extra3"));
    ExpectBound(list, ListFixture::Models(5, 10));
    EXPECT_EQ(f.Made, 0);

    list.Refresh(ListFixture::Models(2, 20)); // Extra1, Extra2, Extra3 go back, in that order
    ExpectBound(list, ListFixture::Models(2, 20));
    EXPECT_EQ(InactiveRows(f), 3);

    // Two rows are in use and two more are needed. The pool holds Extra1, Extra2, Extra3, and the
    // two that went in first come out; taking the newest first would give Extra3.
    list.Refresh(ListFixture::Models(4, 30));
    EXPECT_THAT(Names(list.Views()), ElementsAre("Row", "Extra0", "Extra1", "Extra2"));
    ExpectBound(list, ListFixture::Models(4, 30));

    // The pool has only Extra3 left for the two missing rows, so the factory makes the sixth.
    list.Refresh(ListFixture::Models(6, 40));
    EXPECT_THAT(Names(list.Views()), ElementsAre("Row", "Extra0", "Extra1", "Extra2", "Extra3", "Made1"));
    ExpectBound(list, ListFixture::Models(6, 40));
    // Every refresh fills every row it shows, once.
    EXPECT_EQ(list.Views()[0]->Fills, 5);
    // Extra3 was shown by the refreshes of 5 and 6 models, hence two fills; the row at index 5 was
    // made by the last refresh and has one.
    EXPECT_EQ(list.Views()[4]->Fills, 2);
    EXPECT_EQ(list.Views()[5]->Fills, 1);

    list.Refresh({});
    EXPECT_THAT(list.Views(), IsEmpty());
    // An empty refresh returns the rows to the pool without destroying them: the template, four
    // extras and one made row.
    EXPECT_EQ(InactiveRows(f), 6);
}

TEST(PaginatorTest, ARowMovedOutOfPlaceIsPutBackAtItsModelsPosition) {
    ListFixture f(2);
    ListFixture::List list = f.MakeList();
    list.Refresh(ListFixture::Models(3));
    // The list still holds this row as its first, while the hierarchy now has it last. Refresh has
    // to restore the sibling index, or the layout group would show model 50 at the bottom.
    list.Views()[0]->GetTransform().SetAsLastSibling();
    list.Refresh(ListFixture::Models(3, 50));
    ExpectBound(list, ListFixture::Models(3, 50));
}

// Position table: a 400-unit view over rows 100 units apart.
TEST(PaginatorTest, PositionRunsFromTopToBottomAndStaysInRange) {
    // Position takes plain numbers, so the table needs no scene. The result is a normalized scroll
    // position, 1 at the top and 0 at the bottom.
    struct Case {
        float ViewHeight, ItemHeight;
        int Count, Index;
        float Expected;
    };
    // With ten rows, index 3 is the last that still fits the view at the top and index 9 is the
    // end, so index 6, halfway between them, gives 0.5. Indices outside the list give the value of
    // the nearer end.
    const Case cases[] = {
        {400, 100, 10, 0, 1.0f},
        {400, 100, 10, 3, 1.0f},
        {400, 100, 10, 6, 0.5f},
        {400, 100, 10, 9, 0.0f},
        {400, 100, 10, -2, 1.0f},
        {400, 100, 10, 40, 0.0f},
        // The rows fill the view exactly: the line through them stands upright.
        {400, 100, 5, 0, 1.0f},
        {400, 100, 5, 3, 1.0f},
        {400, 100, 5, 4, 0.0f},
        // Fewer rows than fit: the list does not scroll, any answer in range will do.
        {400, 100, 3, 0, 0.0f},
        {400, 100, 3, 2, 0.0f},
        // Rows of no height would divide by zero.
        {400, 0, 10, 5, 1.0f},
    };
    for (const Case& c : cases) {
        const float p = PaginatorScroll::Position(c.ViewHeight, c.ItemHeight, c.Count, c.Index);
        EXPECT_FLOAT_EQ(p, c.Expected) << c.Count << " rows, index " << c.Index << ", item " << c.ItemHeight;
    }
}

TEST(PaginatorTest, ItemHeightIsSpacingPlusMinimumHeightUnderALayoutGroupElseTheRectangle) {
    ListFixture f;
    // The template lies under the content's layout group and has a LayoutElement, so its height is
    // 10 spacing plus 90 minimum height.
    Engine::GameObject& row = f.Template.GetGameObject();
    EXPECT_FLOAT_EQ(f.MakeList().GetItemHeight(), ListFixture::Pitch);

    row.GetComponent<Engine::LayoutElement>()->SetMinHeight(-1.0f); // unset: the rectangle stands in
    EXPECT_FLOAT_EQ(PaginatorScroll::ItemHeight(row), ListFixture::Spacing + ListFixture::RowHeight);

    row.GetComponent<Engine::LayoutElement>()->SetMinHeight(120.0f);
    f.Content.GetComponent<Engine::VerticalLayoutGroup>()->SetSpacing(4.0f);
    EXPECT_FLOAT_EQ(PaginatorScroll::ItemHeight(row), 124.0f);

    // Each object below lacks one of the two conditions, so its rectangle's height counts and no
    // spacing is added: 70 rather than the minimum of 30, and 55.
    Engine::GameObject& loose = f.MakeBox(f.CanvasObject, "Loose", {0, 0, 10, 70});
    loose.AddComponent<Engine::LayoutElement>().SetMinHeight(30.0f); // no group above
    EXPECT_FLOAT_EQ(PaginatorScroll::ItemHeight(loose), 70.0f);
    Engine::GameObject& plain = f.MakeBox(f.Content, "Plain", {0, 0, 10, 55}); // no element
    EXPECT_FLOAT_EQ(PaginatorScroll::ItemHeight(plain), 55.0f);
}

TEST(PaginatorTest, ListsThatDoNotFillTheViewStayAtTheTop) {
    // Four rows take 4 * 90 + 3 * 10 = 390 pixels, still less than the view's 400. For a count of
    // 0 the index count - 1 is -1, so an index below the range is tried as well.
    for (int count : {0, 1, 3, 4}) {
        ListFixture f;
        ListFixture::List list = f.MakeList();
        list.Refresh(ListFixture::Models(count));
        for (int index : {0, count - 1, count + 5}) {
            list.ScrollTo(index);
            f.Backend.Step();
            EXPECT_FLOAT_EQ(f.Scroll.VerticalNormalizedPosition(), 1.0f) << count << " rows, index " << index;
            // GetPosition may give another value than the one the view shows here, so just its
            // range is checked.
            const float p = list.GetPosition(f.Scroll, index);
            EXPECT_TRUE(p >= 0.0f && p <= 1.0f) << count << " rows, index " << index << " gives " << p;
        }
        EXPECT_EQ(f.VisibleModels(list), ListFixture::Models(count));
    }
}

TEST(PaginatorTest, AnAnimatedScrollEndsWhereAnInstantOneGoes) {
    ListFixture f;
    ListFixture::List list = f.MakeList();
    list.Refresh(ListFixture::Models(10));
    list.ScrollTo(6);
    // The instant scroll supplies the expected value; the list then returns to the top so that the
    // animation has a distance to cover.
    const float target = f.Scroll.VerticalNormalizedPosition();
    EXPECT_FLOAT_EQ(target, 0.5f);
    list.ScrollTo(0);
    list.AnimatedScrollTo(6);
    // Runs 0.2 seconds past the animation's length, so its last step has surely been taken.
    f.Backend.Advance(PaginatorScroll::AnimatedScrollSeconds + 0.2);
    EXPECT_FLOAT_EQ(f.Scroll.VerticalNormalizedPosition(), target);
}

TEST(PaginatorTest, RowsThatCannotBeMadeOrWereDestroyedAreLeftOut) {
    Testing::LogCapture log;
    ListFixture f;
    Engine::GameObject& stray = f.MakeBox(f.Content, "Header", {0, 0, 10, 10}); // not a row
    // This list's factory names a template that was never registered, so the template row already
    // in the content is the one row it can use.
    ListFixture::List list(
        f.Template, [](const int& model, RowView& view) { view.Model = model; },
        ListFixture::List::FromTemplate(f.Templates, "Missing"));
    EXPECT_TRUE(log.Contains("[Paginator] 'Header' under 'Content' has no RowView"));
    EXPECT_TRUE(stray.ActiveSelf());

    list.Refresh(ListFixture::Models(3));
    ExpectBound(list, {1000});
    EXPECT_TRUE(log.Contains("[Paginator] no row for model 1 of 3"));

    ListFixture g(2);
    ListFixture::List other = g.MakeList();
    other.Refresh(ListFixture::Models(3));
    // The object remains until the backend steps, but Views leaves it out at once, and the refresh
    // below runs before it is really gone.
    g.Scene.Destroy(other.Views()[1]->GetGameObject());
    EXPECT_EQ(other.Views().size(), 2u); // a row on its way out is not shown
    other.Refresh(ListFixture::Models(3, 10));
    g.Backend.Step();
    ExpectBound(other, ListFixture::Models(3, 10));
    // The template and two extras gave three rows; one was destroyed, so a single replacement is
    // made for the third model.
    EXPECT_EQ(g.Made, 1);
    EXPECT_TRUE(log.Contains("destroyed behind the list"));
}

TEST(PaginatorTest, DisposingTheListPoolsItsRowsForTheNextList) {
    ListFixture f;
    {
        ListFixture::List list = f.MakeList();
        list.Refresh(ListFixture::Models(6));
        Game::Utils::PaginatorExtension::Dispose(list);
        EXPECT_EQ(InactiveRows(f), 6);
        EXPECT_EQ(list.Views().size(), 6u); // spent: the rows stay listed
        const std::vector<RowView*> rows = list.Views();
        // This row is already in the pool. If it were stored twice, two of the CreateView calls
        // below would return the same row.
        list.Dispose(*rows[0]); // pooling twice still hands a row out once
        std::vector<RowView*> handedOut;
        // Six rows are pooled, so the seventh call has to use the factory. Five rows were made
        // before, which is why the new one is named Made6.
        for (int i = 0; i < 7; ++i) {
            handedOut.push_back(list.CreateView());
        }
        EXPECT_EQ(std::vector<RowView*>(handedOut.begin(), handedOut.begin() + 6), rows);
        EXPECT_EQ(Names({handedOut[6]}), std::vector<std::string>{"Made6"});
    }
    // The rows belong to the scene and outlive the first list. The new list picks them up from the
    // content, so the count of made rows stays at six.
    ListFixture::List next = f.MakeList();
    next.Refresh(ListFixture::Models(6, 70));
    ExpectBound(next, ListFixture::Models(6, 70));
    EXPECT_EQ(f.Made, 6);
}

} // namespace
