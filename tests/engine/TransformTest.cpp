/*
 * Pins down how objects are placed, ordered and searched in the scene tree, and how their active
 * state travels down it. World positions come from the local ones by scale, then rotation, then
 * offset through the parent, and setting a world position or changing parent runs that backwards.
 * The later tests add rectangles, whose place also depends on the parent's size through anchors,
 * pivot and size delta. Each test gets its own scene from a fixture, and expected numbers can be
 * worked out by hand from the values set just above them.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "support/LogCapture.h"
#include "tests/engine/Recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Scene;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;
using ::testing::ElementsAre;

// Compares with a small tolerance because a quarter turn goes through floating-point sine and
// cosine, which need not give an exact 0 or 1.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Takes a snapshot of the child order, so that a move can be checked as one list instead of index
// by index.
std::vector<std::string> ChildNames(const Transform& t) {
    std::vector<std::string> names;
    for (int i = 0; i < t.ChildCount(); ++i) {
        names.push_back(t.GetChild(i).GetGameObject().Name());
    }
    return names;
}

class TransformTest : public ::testing::Test {
protected:
    // Declared before the scene so that it is destroyed after it: recorder components in the scene
    // are given this vector to write to.
    std::vector<std::string> log;
    Scene scene;
    // A parent moved, doubled and turned a quarter counter-clockwise.
    Transform& MakeTurnedParent(const char* name) {
        Transform& t = scene.CreateGameObject(name).GetTransform();
        t.SetLocalPosition({10.0f, 20.0f, 0.0f});
        t.SetLocalScale({2.0f, 2.0f, 1.0f});
        t.SetLocalEulerZ(90.0f);
        return t;
    }
};

TEST_F(TransformTest, WorldPositionComposesScaleRotationAndOffsetAndRoundTrips) {
    Transform& parent = MakeTurnedParent("Parent");
    Transform& child = scene.CreateGameObject("Child", &parent.GetGameObject()).GetTransform();
    child.SetLocalPosition({1.0f, 0.0f, 0.0f});
    // (1,0) doubled is (2,0), turned a quarter is (0,2), offset is (10,22).
    ExpectNear(child.Position(), {10.0f, 22.0f, 0.0f});
    EXPECT_FLOAT_EQ(child.EulerZ(), 90.0f);

    // Works back through the parent: (4,6) less the offset (10,20) is (-6,-14), turned back a
    // quarter is (-14,6), and halved gives a local (-7,3). Z has scale 1 and no offset, so it
    // stays 3.
    child.SetPosition({4.0f, 6.0f, 3.0f});
    ExpectNear(child.Position(), {4.0f, 6.0f, 3.0f});
    ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({0.5f, -2.0f, 1.0f})), {0.5f, -2.0f, 1.0f});
}

TEST_F(TransformTest, ReparentingKeepsWorldOrLocalAsAsked) {
    struct Case {
        bool KeepWorld;
        Vector3 ExpectedWorld;
        Vector3 ExpectedLocal;
    };
    // The child sits at world (5,5) under no parent and moves under the turned one.
    for (const Case& c : {Case{true, {5.0f, 5.0f, 0.0f}, {-7.5f, 2.5f, 0.0f}},
                          Case{false, {0.0f, 30.0f, 0.0f}, {5.0f, 5.0f, 0.0f}}}) {
        SCOPED_TRACE(c.KeepWorld ? "keep world" : "keep local");
        Transform& parent = MakeTurnedParent("Parent");
        Transform& child = scene.CreateGameObject("Child").GetTransform();
        child.SetLocalPosition({5.0f, 5.0f, 0.0f});
        // With the world kept, (5,5) less (10,20) is (-5,-15), turned back it is (-15,5), and
        // halved (-7.5,2.5). With the local kept, (5,5) doubles to (10,10), turns to (-10,10) and
        // lands at (0,30).
        child.SetParent(&parent, c.KeepWorld);
        EXPECT_EQ(child.Parent(), &parent);
        ExpectNear(child.Position(), c.ExpectedWorld);
        ExpectNear(child.LocalPosition(), c.ExpectedLocal);
        EXPECT_FLOAT_EQ(child.EulerZ(), c.KeepWorld ? 0.0f : 90.0f);
        // Keeping the world also keeps turn and scale, so the parent's doubling has to be
        // cancelled in the child's local scale.
        ExpectNear(child.LossyScale(), c.KeepWorld ? Vector3::One() : Vector3{2.0f, 2.0f, 1.0f});

        // And back out to the roots, which keeps the world position too.
        const Vector3 world = child.Position();
        child.SetParent(nullptr);
        EXPECT_EQ(child.Parent(), nullptr);
        ExpectNear(child.Position(), world);
        // The child is a root again by now, so destroying the parent would not take it along. Both
        // are cleared away before the next case makes objects of the same names.
        scene.Destroy(parent.GetGameObject());
        scene.Destroy(child.GetGameObject());
        scene.DestroyMarked();
    }
}

TEST_F(TransformTest, SiblingIndexMovesAndClampsAndNewChildrenGoLast) {
    GameObject& list = scene.CreateGameObject("List");
    for (const char* name : {"a", "b", "c", "d"}) {
        scene.CreateGameObject(name, &list);
    }
    Transform& t = list.GetTransform();
    // The reference stays with this child while its index changes, which is why b can be moved
    // twice below.
    Transform& b = t.GetChild(1);
    EXPECT_EQ(b.SiblingIndex(), 1);
    // The index is the place the child ends up at, counted with itself taken out first: b goes to
    // 3, behind d.
    b.SetSiblingIndex(3);
    EXPECT_THAT(ChildNames(t), ElementsAre("a", "c", "d", "b"));
    b.SetSiblingIndex(-5);
    EXPECT_THAT(ChildNames(t), ElementsAre("b", "a", "c", "d"));
    // Child 2 is "c" at this point, and 99 is cut down to the last place.
    t.GetChild(2).SetSiblingIndex(99);
    EXPECT_THAT(ChildNames(t), ElementsAre("b", "a", "d", "c"));
    t.GetChild(3).SetAsFirstSibling();
    EXPECT_THAT(ChildNames(t), ElementsAre("c", "b", "a", "d"));

    GameObject& other = scene.CreateGameObject("Other");
    scene.CreateGameObject("x", &other);
    t.GetChild(0).SetParent(&other.GetTransform());
    EXPECT_THAT(ChildNames(other.GetTransform()), ElementsAre("x", "c"));
    other.GetTransform().GetChild(1).SetParent(nullptr);
    // The roots stand in the order they arrived, List, Other, then c, which joined last.
    EXPECT_EQ(scene.GetRoot(scene.RootCount() - 1).Name(), "c");
    EXPECT_EQ(scene.GetRoot(0).GetTransform().SiblingIndex(), 0);
    // With c gone the list holds b, a and d, so index 3 is one past the end. An index is clamped
    // when moving a child but not when fetching one.
    EXPECT_THROW(t.GetChild(3), std::out_of_range);
}

TEST_F(TransformTest, ParentingUnderItselfOrADescendantIsRefused) {
    Testing::LogCapture capture;
    GameObject& top = scene.CreateGameObject("Top");
    GameObject& below = scene.CreateGameObject("Below", &top);
    // Either move would close a loop in the tree, and a walk up the parents would then not end. An
    // object counts as its own descendant here, so both attempts log the same message.
    top.GetTransform().SetParent(&below.GetTransform());
    top.GetTransform().SetParent(&top.GetTransform());
    EXPECT_EQ(top.Parent(), nullptr);
    EXPECT_EQ(below.Parent(), &top);
    EXPECT_EQ(capture.Count("[Transform] Can't move 'Top' under its own descendant"), 2);
}

TEST_F(TransformTest, FindFollowsAPathOfChildNames) {
    GameObject& window = scene.CreateGameObject("Window");
    GameObject& panel = scene.CreateGameObject("Panel", &window);
    GameObject& close = scene.CreateGameObject("Close", &panel);
    // The path starts below the object searched from, so "Window" itself is not part of it.
    EXPECT_EQ(window.GetTransform().Find("Panel/Close"), &close.GetTransform());
    EXPECT_EQ(window.GetTransform().Find("Panel/Open"), nullptr);
    EXPECT_EQ(&close.GetTransform().Root(), &window.GetTransform());
    EXPECT_TRUE(close.GetTransform().IsChildOf(window.GetTransform()));
    EXPECT_FALSE(window.GetTransform().IsChildOf(close.GetTransform()));
}

TEST_F(TransformTest, ComponentSearchesLookWhereTheirNamesSay) {
    GameObject& root = scene.CreateGameObject("Root");
    GameObject& first = scene.CreateGameObject("First", &root);
    GameObject& deep = scene.CreateGameObject("Deep", &first);
    GameObject& second = scene.CreateGameObject("Second", &root);
    Testing::Recorder& onDeep = deep.AddComponent<Testing::Recorder>(log, "deep");
    Testing::Recorder& onSecond = second.AddComponent<Testing::Recorder>(log, "second");
    Testing::Recorder& onRoot = root.AddComponent<Testing::Recorder>(log, "root");

    // Looks at direct children and no deeper, passing over the root's own recorder and the one on
    // Deep.
    EXPECT_EQ(root.GetComponentInChildren<Testing::Recorder>(), &onSecond);
    // Goes all the way down, finishing First's branch before it turns to Second, so Deep comes
    // before the shallower match. The root's own recorder is again left out.
    EXPECT_EQ(root.GetComponentInDescendants<Testing::Recorder>(), &onDeep);
    // The search upwards starts at the object itself, unlike the two downward ones, and climbs
    // when there is nothing there, as from First to Root.
    EXPECT_EQ(deep.GetComponentInParent<Testing::Recorder>(), &onDeep);
    EXPECT_EQ(first.GetComponentInParent<Testing::Recorder>(), &onRoot);
    EXPECT_EQ(onDeep.GetComponent<Transform>(), &deep.GetTransform());
    // The transform is a component as well and comes first, ahead of those added later.
    EXPECT_THAT(root.GetComponents<Engine::Component>(), ElementsAre(&root.GetTransform(), &onRoot));
}

TEST_F(TransformTest, ActiveInHierarchyFollowsParentsAndFiresOnChanges) {
    GameObject& parent = scene.CreateGameObject("Parent");
    GameObject& child = scene.CreateGameObject("Child", &parent);
    child.AddComponent<Testing::Recorder>(log, "child");
    // Drops the calls made while the recorder was being added, so the lists below hold just what
    // SetActive and SetParent cause.
    log.clear();

    parent.SetActive(false);
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The child is already inactive through its parent, so clearing its own flag changes nothing
    // in effect and calls nothing.
    child.SetActive(false);
    parent.SetActive(true); // the child stays off by its own flag
    EXPECT_THAT(log, ElementsAre("child.OnDisable"));
    child.SetActive(true);
    EXPECT_THAT(log, ElementsAre("child.OnDisable", "child.OnEnable"));

    // Moving under an inactive parent is a change of state as well.
    GameObject& hidden = scene.CreateGameObject("Hidden");
    hidden.SetActive(false);
    child.GetTransform().SetParent(&hidden.GetTransform());
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_THAT(log, ElementsAre("child.OnDisable", "child.OnEnable", "child.OnDisable"));
}

TEST_F(TransformTest, AwakeWaitsUntilTheObjectIsFirstActive) {
    GameObject& window = scene.CreateGameObject("Window");
    window.SetActive(false);
    // Added under an inactive window, the component gets neither Awake nor OnEnable yet. Code that
    // adds components to a hidden window can't count on Awake having run.
    Testing::Recorder& r =
        scene.CreateGameObject("Item", &window).AddComponent<Testing::Recorder>(log, "item");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(r.IsActiveAndEnabled());
    window.SetActive(true);
    EXPECT_THAT(log, ElementsAre("item.Awake", "item.OnEnable"));
    EXPECT_TRUE(r.IsActiveAndEnabled());
}

class RectTransformTest : public ::testing::Test {
protected:
    Scene scene;
    // A screen-space canvas: pivot and origin at the screen's bottom-left.
    RectTransform& MakeCanvas(Vector2 size) {
        // A UI object carries a RectTransform where a plain one has none, so the pointer can be
        // followed without a check.
        RectTransform& canvas = *scene.CreateUIObject("Canvas").GetRectTransform();
        canvas.SetPivot({0.0f, 0.0f});
        canvas.SetSize(size);
        return canvas;
    }
    RectTransform& MakeChild(RectTransform& parent, const char* name) {
        return *scene.CreateUIObject(name, &parent.GetGameObject()).GetRectTransform();
    }
};

TEST_F(RectTransformTest, CornersOfAPinnedRectAreScreenPixelsBottomLeftFirstClockwise) {
    RectTransform& canvas = MakeCanvas({1280.0f, 2272.0f});
    RectTransform& button = MakeChild(canvas, "Button");
    // Anchored to the top-right corner, pivot at its own top-right, inset by 20.
    button.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    button.SetPivot({1.0f, 1.0f});
    button.SetSize({200.0f, 100.0f});
    button.SetAnchoredPosition({-20.0f, -20.0f});
    // The pivot sits at (1280 - 20, 2272 - 20) = (1260,2252) and is the rect's top-right corner,
    // so the left edge is 1260 - 200 = 1060 and the bottom 2252 - 100 = 2152.
    const std::array<Vector3, 4> c = button.GetWorldCorners();
    ExpectNear(c[0], {1060.0f, 2152.0f, 0.0f});
    ExpectNear(c[1], {1060.0f, 2252.0f, 0.0f});
    ExpectNear(c[2], {1260.0f, 2252.0f, 0.0f});
    ExpectNear(c[3], {1260.0f, 2152.0f, 0.0f});
    EXPECT_EQ(scene.CreateGameObject("Plain").GetRectTransform(), nullptr);
}

TEST_F(RectTransformTest, StretchedChildrenFollowTheirParentsSize) {
    RectTransform& canvas = MakeCanvas({1000.0f, 2000.0f});
    RectTransform& panel = MakeChild(canvas, "Panel");
    panel.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    panel.SetSizeDelta({-100.0f, -200.0f}); // 50 and 100 margins
    RectTransform& centred = MakeChild(panel, "Icon");
    centred.SetSize({10.0f, 10.0f});

    // Stretched anchors span the whole parent, and the size delta is added to that span: 1000 -
    // 100 = 900 and 2000 - 200 = 1800. Halving the canvas later gives 400 by 800, since the
    // margins do not shrink with it.
    EXPECT_EQ(panel.Size(), (Vector2{900.0f, 1800.0f}));
    ExpectNear(centred.Position(), {500.0f, 1000.0f, 0.0f});
    canvas.SetSize({500.0f, 1000.0f});
    EXPECT_EQ(panel.Size(), (Vector2{400.0f, 800.0f}));
    ExpectNear(centred.Position(), {250.0f, 500.0f, 0.0f});
    ExpectNear(panel.GetWorldCorners()[0], {50.0f, 100.0f, 0.0f});
}

TEST_F(RectTransformTest, ReparentingARectKeepsItsPlaceOnScreen) {
    RectTransform& canvas = MakeCanvas({1000.0f, 1000.0f});
    RectTransform& left = MakeChild(canvas, "Left");
    left.SetAnchoredPosition({-200.0f, 0.0f});
    RectTransform& item = MakeChild(canvas, "Item");
    item.SetAnchoredPosition({100.0f, 50.0f});
    const Vector3 before = item.Position();
    // Left has its centre at (300,500) and the item at (600,550), both measured from the canvas
    // centre (500,500). Keeping the place therefore needs an offset of (300,50) from Left.
    item.SetParent(&left);
    ExpectNear(item.Position(), before);
    EXPECT_EQ(item.AnchoredPosition(), (Vector2{300.0f, 50.0f}));
    item.SetParent(&canvas, false);
    // Without keeping the world, the offset stays and is now measured from the canvas centre, so
    // the item does move on screen.
    EXPECT_EQ(item.AnchoredPosition(), (Vector2{300.0f, 50.0f}));
}

} // namespace
