/*
 * Takes views from a ServiceFactory, gives them back and takes them again, to pin down how its
 * pool behaves. Create hands out the view pooled last and builds from the registered template when
 * none is left. Dispose resets the view before it waits in the pool. The tests compare pointers to
 * tell a reused view from a new one, so the order of the Dispose calls matters in them.
 */
#include "FieldFixture.h"

#include "engine/ParticleEffects.h"
#include "support/LogCapture.h"

namespace FieldTesting {
namespace {

class PoolTest : public ::testing::Test {
protected:
    // Declared before the binding and the factory, which are both given it: members are destroyed
    // in reverse order, so it outlives them. The path names no real folder; the one template comes
    // from the constructor.
    Engine::Resources resources{"/nonexistent-resources"};
    Engine::HeadlessBackend backend;
    Engine::Scene& scene = backend.GetScene();
    Game::Utils::RuntimeBinding binding{backend.GetRuntime(), &resources};
    Game::Helpers::ServiceFactory factory{resources};
    Engine::GameObject& left = scene.CreateGameObject("Left");
    Engine::GameObject& right = scene.CreateGameObject("Right");

    PoolTest() {
        RegisterBuildingTemplate(resources);
        scene.CreateGameObject("Furniture", &right);
    }
};

TEST_F(PoolTest, AReturnedViewComesBackFirstActiveLastAndWhereItIsAsked) {
    ViewBuilding* a = factory.Create<ViewBuilding>(left);
    ViewBuilding* b = factory.Create<ViewBuilding>(left);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, a);
    EXPECT_EQ(a->GetGameObject().Name(), "ViewBuilding");
    // Counted with both views built, so that reusing them later adds nothing to it.
    const std::size_t objects = scene.ObjectCount();

    a->GetTransform().SetParent(nullptr);
    b->GetTransform().SetParent(nullptr);
    factory.Dispose(*a);
    // A view can be given back through its object or its component; this pair pools b twice.
    factory.Dispose(b->GetGameObject());
    factory.Dispose(*b);
    EXPECT_FALSE(a->GetGameObject().ActiveSelf());
    EXPECT_EQ(factory.PooledCount("ViewBuilding"), 2u) << "a view pooled twice is kept once";

    ViewBuilding* first = factory.Create<ViewBuilding>(right, Engine::Vector3(1.0f, 2.0f, 0.0f));
    ViewBuilding* second = factory.Create<ViewBuilding>(right);
    ViewBuilding* third = factory.Create<ViewBuilding>(right);
    // Last in, first out: a went in before b, so b comes out first.
    EXPECT_EQ(first, b);
    EXPECT_EQ(second, a);
    EXPECT_NE(third, nullptr);
    EXPECT_EQ(scene.ObjectCount(), objects + 11u) << "only the third was built";
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
    EXPECT_EQ(first->GetGameObject().Parent(), &right);
    EXPECT_EQ(first->GetTransform().LocalPosition(), Engine::Vector3(1.0f, 2.0f, 0.0f));
    // Furniture holds index 0 and the two reused views 1 and 2, which leaves 3 for the third.
    EXPECT_EQ(right.GetChild(3).GetComponent<ViewBuilding>(), third) << "each comes as the last child";
}

TEST_F(PoolTest, DisposingRestartsTheAnimatorAndStopsTheEffects) {
    ViewBuilding* view = factory.Create<ViewBuilding>(left);
    Engine::ParticleEmitter* fx = view->BoxOpenFxRenderer();
    fx->Play();
    view->GetAnimator()->SetTrigger("Unpack");
    view->GetAnimator()->SetBool("IsPacked", true);
    backend.Step();
    backend.Step();
    // Proves that the animator has left Idle, as the check for Idle below would otherwise pass
    // without any reset.
    ASSERT_EQ(view->GetAnimator()->CurrentStateName(), "Unpack");

    factory.Dispose(*view);
    EXPECT_FALSE(fx->IsPlaying());
    ASSERT_EQ(factory.Create<ViewBuilding>(left), view);
    EXPECT_EQ(view->GetAnimator()->CurrentStateName(), "Idle");
    EXPECT_FALSE(view->GetAnimator()->GetBool("IsPacked"));
}

TEST_F(PoolTest, NoTemplateNoView) {
    Testing::LogCapture log;
    EXPECT_EQ(factory.Create<Game::Views::ViewBadge>(left), nullptr);
    EXPECT_TRUE(log.Contains("[ServiceFactory] No template \"ViewBadge\""));
    EXPECT_FALSE(factory.CanCreate<Game::Views::ViewBadge>(scene));
    EXPECT_TRUE(factory.CanCreate<ViewBuilding>(scene));
    // The failed call leaves no empty object under the parent.
    EXPECT_EQ(left.ChildCount(), 0);
}

TEST_F(PoolTest, AViewDestroyedWhilePooledIsPassedOver) {
    ViewBuilding* doomed = factory.Create<ViewBuilding>(left);
    ViewBuilding* kept = factory.Create<ViewBuilding>(left);
    factory.Dispose(*kept);
    // Pooled last, so this view is next in line; the other order would return the kept one without
    // ever meeting the destroyed one.
    factory.Dispose(*doomed);
    scene.Destroy(doomed->GetGameObject());
    backend.Step();
    EXPECT_EQ(factory.Create<ViewBuilding>(right), kept);
}

} // namespace
} // namespace FieldTesting
