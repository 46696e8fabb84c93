/*
 * Drives a scene by hand through its start, update and destroy passes and compares the callbacks
 * that recording components append to one shared log. A typical test builds objects, runs a frame
 * to get the creation callbacks out of the way, clears the log, acts, and then checks the exact
 * order of what follows. Destroying or unloading only marks objects, and the destroy pass at the
 * end of a frame carries it out. References to objects dangle after that pass, so tests take
 * handles beforehand and resolve them afterwards.
 */
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "support/LogCapture.h"
#include "tests/engine/Recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Engine::GameObject;
using Engine::Scene;
using ::testing::ElementsAre;
using Testing::Recorder;

// The scene's part of a frame, without the rest of the runtime.
void Frame(Scene& scene, float dt = 1.0f / 60.0f) {
    // Starts run before updates so that a component's Start comes ahead of its first Update.
    // Destruction runs last, so an object marked during an update still exists until every update
    // of that frame is done.
    scene.RunStarts();
    scene.RunUpdates(dt);
    scene.DestroyMarked();
}

class SceneLifecycleTest : public ::testing::Test {
protected:
    // Declared before the scene so that it is destroyed after it: a scene that ends still runs
    // OnDisable and OnDestroy, and the recorders write those here.
    std::vector<std::string> log;
    Scene scene;
};

TEST_F(SceneLifecycleTest, StartWaitsForTheNextStartPassAndPrecedesTheFirstUpdate) {
    GameObject& object = scene.CreateGameObject("Hud");
    // The last argument turns updating on from the beginning. Recorders made without it get no
    // Update until SetUpdating(true).
    object.AddComponent<Recorder>(log, "a", true);
    // Awake and OnEnable have already run inside AddComponent, before any pass of the scene.
    EXPECT_THAT(log, ElementsAre("a.Awake", "a.OnEnable"));

    Frame(scene);
    Frame(scene);
    EXPECT_THAT(log, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"));
}

TEST_F(SceneLifecycleTest, ComponentsAddedDuringUpdateStartNextFrame) {
    GameObject& object = scene.CreateGameObject("Spawner");
    Recorder& spawner = object.AddComponent<Recorder>(log, "spawner", true);
    Frame(scene);
    log.clear();

    // The hook clears itself after one run, so later frames add no second child.
    spawner.OnUpdateDo = [this](Recorder& self) {
        self.GetGameObject().AddComponent<Recorder>(log, "child", true);
        self.OnUpdateDo = nullptr;
    };
    Frame(scene);
    // The start pass of this frame was over when the child was added, so the child gets neither
    // Start nor Update yet. Both come in the next frame, with its Start ahead of the spawner's
    // Update.
    EXPECT_THAT(log, ElementsAre("spawner.Update", "child.Awake", "child.OnEnable"));
    log.clear();
    Frame(scene);
    EXPECT_THAT(log, ElementsAre("child.Start", "spawner.Update", "child.Update"));
}

TEST_F(SceneLifecycleTest, UpdateIsOptInAndRunsInCreationOrder) {
    GameObject& object = scene.CreateGameObject("Board");
    Recorder& first = object.AddComponent<Recorder>(log, "first");
    object.AddComponent<Recorder>(log, "quiet");
    Recorder& third = object.AddComponent<Recorder>(log, "third");
    third.SetUpdating(true);
    Frame(scene);
    // Turned on later, yet it keeps its place by creation.
    first.SetUpdating(true);
    log.clear();
    Frame(scene);
    EXPECT_THAT(log, ElementsAre("first.Update", "third.Update"));

    // Turning updating off and on again between frames must leave a single entry, so the third
    // recorder updates once and not twice.
    third.SetUpdating(false);
    third.SetUpdating(true);
    first.SetUpdating(false);
    log.clear();
    Frame(scene);
    EXPECT_THAT(log, ElementsAre("third.Update"));
}

TEST_F(SceneLifecycleTest, DisabledAndInactiveComponentsDoNotStartOrUpdate) {
    GameObject& object = scene.CreateGameObject("Window");
    Recorder& r = object.AddComponent<Recorder>(log, "r", true);
    // Disabled before any start pass has run, so its Start stays pending instead of being spent or
    // lost.
    r.SetEnabled(false);
    Frame(scene);
    EXPECT_THAT(log, ElementsAre("r.Awake", "r.OnEnable", "r.OnDisable"));
    log.clear();

    r.SetEnabled(true);
    // The component itself is enabled, but an inactive object disables it all the same: it gets
    // OnDisable and its Start keeps waiting.
    object.SetActive(false);
    Frame(scene);
    EXPECT_THAT(log, ElementsAre("r.OnEnable", "r.OnDisable"));
    log.clear();

    object.SetActive(true);
    Frame(scene);
    // This is the first frame in which the component is enabled and its object active, so the
    // Start held back through two frames runs here, just before the first Update.
    EXPECT_THAT(log, ElementsAre("r.OnEnable", "r.Start", "r.Update"));
}

TEST_F(SceneLifecycleTest, DestroyWaitsForTheEndOfTheFrameAndTheHandleThenReadsNone) {
    // Created first, so it updates before the victim and destroys it.
    GameObject& killer = scene.CreateGameObject("Killer");
    Recorder& k = killer.AddComponent<Recorder>(log, "killer", true);
    GameObject& victim = scene.CreateGameObject("Ship");
    Recorder& victimRecorder = victim.AddComponent<Recorder>(log, "victim", true);
    const Engine::ObjectHandle handle = victim.Handle();
    const Engine::ComponentHandle<Recorder> componentHandle = Scene::HandleOf(victimRecorder);
    Frame(scene);
    log.clear();

    bool seenDuringFrame = false;
    // The captured locals are read inside the frame, between the Destroy call and the destroy
    // pass.
    k.OnUpdateDo = [&](Recorder& self) {
        self.GetScene().Destroy(victim);
        // Destroy only marks the victim, so its handle still resolves to it here. The flag is
        // checked after the frame because the object is gone by then.
        seenDuringFrame = self.GetScene().Resolve(handle) == &victim && victim.IsMarkedForDestroy();
        self.OnUpdateDo = nullptr;
    };
    Frame(scene);
    EXPECT_TRUE(seenDuringFrame);
    // The victim's Update was skipped; its callbacks came at the end of the frame.
    EXPECT_THAT(log, ElementsAre("killer.Update", "victim.OnDisable", "victim.OnDestroy"));
    EXPECT_EQ(scene.Resolve(handle), nullptr);
    EXPECT_EQ(scene.Resolve(componentHandle), nullptr);

    // The freed slot is reused, but the old handle never names the newcomer.
    GameObject& newcomer = scene.CreateGameObject("Newcomer");
    // Both handles carry the same index, so the index alone does not identify an object: the old
    // handle has to be told apart by something else in it.
    EXPECT_EQ(newcomer.Handle().Index, handle.Index);
    EXPECT_EQ(scene.Resolve(handle), nullptr);
    EXPECT_EQ(scene.Resolve(newcomer.Handle()), &newcomer);
    // A default-made handle names no object, even while the scene has objects.
    EXPECT_EQ(scene.Resolve(Engine::ObjectHandle{}), nullptr);
}

TEST_F(SceneLifecycleTest, DestroyingAParentDestroysItsChildrenDisablingAllFirst) {
    GameObject& parent = scene.CreateGameObject("Window");
    GameObject& child = scene.CreateGameObject("Button", &parent);
    GameObject& grandchild = scene.CreateGameObject("Label", &child);
    parent.AddComponent<Recorder>(log, "parent");
    grandchild.AddComponent<Recorder>(log, "grandchild");
    // Taken now because the references to the child and the grandchild dangle once the destroy
    // pass has run.
    const Engine::ObjectHandle childHandle = child.Handle();
    const Engine::ObjectHandle grandchildHandle = grandchild.Handle();
    GameObject& bystander = scene.CreateGameObject("Hud");
    Frame(scene);
    log.clear();

    scene.Destroy(parent);
    scene.Destroy(grandchild); // already going with its ancestor: harmless
    EXPECT_TRUE(grandchild.IsMarkedForDestroy());
    scene.DestroyMarked();
    // The whole subtree is disabled before the first OnDestroy, so a parent's OnDestroy never runs
    // while a descendant is still enabled. The child has no recorder and leaves no entry.
    EXPECT_THAT(log, ElementsAre("parent.OnDisable", "grandchild.OnDisable", "parent.OnDestroy",
                                 "grandchild.OnDestroy"));
    EXPECT_EQ(scene.Resolve(childHandle), nullptr);
    EXPECT_EQ(scene.Resolve(grandchildHandle), nullptr);
    // Four objects were made and three went, which leaves the bystander as the only object and the
    // only root.
    EXPECT_EQ(scene.ObjectCount(), 1u);
    EXPECT_EQ(scene.RootCount(), 1);
    EXPECT_EQ(&scene.GetRoot(0), &bystander);
}

TEST_F(SceneLifecycleTest, WhatOnDestroyDestroysGoesInTheSameFrame) {
    GameObject& first = scene.CreateGameObject("First");
    GameObject& second = scene.CreateGameObject("Second");
    Recorder& r = first.AddComponent<Recorder>(log, "first");
    second.AddComponent<Recorder>(log, "second");
    const Engine::ObjectHandle secondHandle = second.Handle();
    // This marks the second object while the destroy pass is already running, so the pass has to
    // take up marks made by its own callbacks.
    r.OnDestroyDo = [&second](Recorder& self) { self.GetScene().Destroy(second); };
    Frame(scene);
    log.clear();

    scene.Destroy(first);
    scene.DestroyMarked();
    // The second object is disabled only after the first one's OnDestroy, because it was not
    // marked when the first round of disabling ran.
    EXPECT_THAT(log,
                ElementsAre("first.OnDisable", "first.OnDestroy", "second.OnDisable", "second.OnDestroy"));
    EXPECT_EQ(scene.Resolve(secondHandle), nullptr);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(SceneLifecycleTest, CallbacksThatBuildOrMarkDuringDestructionAreHandledInTheSameFrame) {
    GameObject& window = scene.CreateGameObject("Window");
    Recorder& closing = window.AddComponent<Recorder>(log, "window");
    Recorder& extra = window.AddComponent<Recorder>(log, "extra");
    GameObject& rescued = scene.CreateGameObject("Rescued", &window);
    rescued.AddComponent<Recorder>(log, "rescued");
    Frame(scene);
    log.clear();

    // Runs in the middle of the destroy pass, after everything marked so far has been disabled.
    closing.OnDestroyDo = [this, &rescued](Recorder& self) {
        // Made under an object that is going: it goes with it, callbacks and all.
        scene.CreateGameObject("Late", &self.GetGameObject()).AddComponent<Recorder>(log, "late");
        // Moved out of the way: it was already on its way out and still goes.
        rescued.GetTransform().SetParent(nullptr);
        scene.Destroy(rescued);
    };
    // The extra recorder is marked twice, once by itself and once through its object, yet each of
    // its callbacks runs once.
    scene.Destroy(extra);
    scene.Destroy(window);
    scene.DestroyMarked();
    // The three marked recorders are disabled first. The window's OnDestroy then creates the late
    // object, whose Awake and OnEnable run at once. The rest of the first round follows, and the
    // late object is disabled and destroyed in a round of its own.
    EXPECT_THAT(log, ElementsAre("window.OnDisable", "extra.OnDisable", "rescued.OnDisable",
                                 "window.OnDestroy", "late.Awake", "late.OnEnable", "extra.OnDestroy",
                                 "rescued.OnDestroy", "late.OnDisable", "late.OnDestroy"));
    EXPECT_EQ(scene.ObjectCount(), 0u);
    // A further frame over the emptied scene would touch any entry that the passes still held for
    // a destroyed object.
    Frame(scene);
}

TEST_F(SceneLifecycleTest, OneComponentCanBeDestroyedButNotTheTransform) {
    Testing::LogCapture capture;
    GameObject& object = scene.CreateGameObject("Plot");
    object.AddComponent<Recorder>(log, "r", true);
    Frame(scene);
    log.clear();

    // Destroying a component only marks it, as with objects: its callbacks come at the end of the
    // next frame. The Transform is refused with a log line and stays.
    scene.Destroy(*object.GetComponent<Recorder>());
    scene.Destroy(object.GetTransform());
    EXPECT_TRUE(capture.Contains("[Scene] The Transform of 'Plot' goes only with its object"));
    Frame(scene);
    EXPECT_THAT(log, ElementsAre("r.OnDisable", "r.OnDestroy"));
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    // The Transform counts as a component, so one is left after the recorder has gone.
    EXPECT_EQ(object.Components().size(), 1u);
}

TEST_F(SceneLifecycleTest, AnExceptionInOneUpdateIsLoggedAndTheOthersStillRun) {
    Testing::LogCapture capture;
    GameObject& object = scene.CreateGameObject("Faulty");
    Recorder& thrower = object.AddComponent<Recorder>(log, "thrower", true);
    object.AddComponent<Recorder>(log, "after", true);
    // The hook is not cleared, so it throws in both frames. Two log lines therefore also show that
    // a component that threw goes on being updated.
    thrower.OnUpdateDo = [](Recorder&) { throw std::runtime_error("boom"); };
    Frame(scene);
    Frame(scene);
    EXPECT_EQ(std::count(log.begin(), log.end(), "after.Update"), 2);
    EXPECT_EQ(capture.Count("[Update] Recorder on 'Faulty' threw: boom"), 2);
}

TEST_F(SceneLifecycleTest, TheSceneDestroysWhatIsLeftWithCallbacks) {
    {
        // This scene writes to the fixture's log, which outlives it, so the callbacks from its
        // destructor can be read after the block. No destroy pass is run here.
        Scene local;
        GameObject& root = local.CreateGameObject("Root");
        local.CreateGameObject("Child", &root).AddComponent<Recorder>(log, "child");
    }
    EXPECT_THAT(log, ElementsAre("child.Awake", "child.OnEnable", "child.OnDisable", "child.OnDestroy"));
}

TEST_F(SceneLifecycleTest, FindComponentsListsInCreationOrderAndSkipsInactiveUnlessAsked) {
    GameObject& a = scene.CreateGameObject("A");
    GameObject& b = scene.CreateGameObject("B");
    Recorder& ra = a.AddComponent<Recorder>(log, "a");
    Recorder& rb = b.AddComponent<Recorder>(log, "b");
    // Deactivates the object, not the component, and that is enough to leave its recorder out of
    // the default search.
    b.SetActive(false);
    EXPECT_THAT(scene.FindComponents<Recorder>(), ElementsAre(&ra));
    EXPECT_THAT(scene.FindComponents<Recorder>(Engine::FindInactive::Include), ElementsAre(&ra, &rb));
    EXPECT_EQ(scene.FindComponent<Recorder>(), &ra);
    EXPECT_EQ(ra.TypeName(), "Recorder");
    EXPECT_EQ(a.GetTransform().TypeName(), "Transform");
}

} // namespace

namespace {

// A scene change: the platform's object stays with everything under it, the
// rest goes with the usual callbacks; only a root can be kept.
TEST_F(SceneLifecycleTest, AnUnloadKeepsOnlyTheRootsKeptAcrossScenes) {
    Testing::LogCapture capture;
    GameObject& kept = scene.CreateGameObject("Integration");
    GameObject& keptChild = scene.CreateGameObject("Child", &kept);
    keptChild.AddComponent<Recorder>(log, "keptChild");
    GameObject& board = scene.CreateGameObject("Board");
    GameObject& boardChild = scene.CreateGameObject("Plot", &board);
    boardChild.AddComponent<Recorder>(log, "plot");
    scene.KeepAcrossScenes(kept);
    // The plot has a parent, so the request is refused: a line is logged and its flag stays false.
    // It then goes with the board.
    scene.KeepAcrossScenes(boardChild);
    EXPECT_TRUE(capture.Contains("[Scene] Only a root of this scene can be kept across scenes; 'Plot'"));
    EXPECT_FALSE(boardChild.IsKeptAcrossScenes());
    const Engine::ObjectHandle keptHandle = kept.Handle();
    const Engine::ObjectHandle boardHandle = board.Handle();
    Frame(scene);
    log.clear();

    scene.Unload();
    // Unload only marks what is to go, so the board still resolves until the destroy pass of the
    // next frame.
    EXPECT_EQ(scene.Resolve(boardHandle), &board);
    Frame(scene);
    // The recorder under the kept root is absent from the log: it was neither disabled nor
    // destroyed, although only its root was asked to be kept.
    EXPECT_THAT(log, ElementsAre("plot.OnDisable", "plot.OnDestroy"));
    EXPECT_EQ(scene.Resolve(boardHandle), nullptr);
    ASSERT_EQ(scene.Resolve(keptHandle), &kept);
    EXPECT_EQ(kept.ChildCount(), 1);
    EXPECT_EQ(scene.RootCount(), 1);

    // Kept for every later change too.
    scene.Unload();
    Frame(scene);
    EXPECT_EQ(scene.Resolve(keptHandle), &kept);
}

} // namespace
