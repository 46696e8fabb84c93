/*
 * Checks two scene components on a headless backend: one that makes a tagged drop target when its
 * image is enabled, and one that sets the depth of plots from their height. The first test
 * switches the image off and on to show that the target is kept, not made again. The second places
 * plots out of height order, runs one frame and reads their positions back.
 */
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "field/DropTargetMarker.h"
#include "field/FieldBalancer.h"
#include "field/ViewCollider.h"
#include "field/ViewField.h"

#include <gtest/gtest.h>

namespace {

TEST(ViewColliderTest, TheDropTargetIsMadeOnceOverTheImage) {
    Engine::HeadlessBackend backend;
    Engine::Scene& scene = backend.GetScene();
    scene.CreateGameObject("Main Camera").AddComponent<Engine::Camera>(backend.GetRuntime().GetScreen());
    Engine::GameObject& image = scene.CreateUIObject("Trash");
    // Inactive before the component is added, so that adding it does not enable it and the null
    // check below holds.
    image.SetActive(false);
    Game::Views::ViewCollider& collider = image.AddComponent<Game::Views::ViewCollider>("Trash");
    EXPECT_EQ(collider.Field(), nullptr) << "made when enabled";

    image.SetActive(true);
    Engine::GameObject* field = collider.Field();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->Name(), "Field.Trash");
    EXPECT_EQ(field->GetComponent<Game::Views::DropTargetMarker>()->Tag(), "Trash");
    EXPECT_NE(field->GetComponent<Engine::BoxCollider2D>(), nullptr);
    EXPECT_EQ(field->GetComponent<Game::Views::ViewField>(), nullptr) << "a drop here is no plot";

    image.SetActive(false);
    image.SetActive(true);
    EXPECT_EQ(collider.Field(), field);
    // The same pointer alone would not rule out a stray second target, so the scene is searched
    // too.
    EXPECT_EQ(scene.FindComponents<Game::Views::DropTargetMarker>().size(), 1u);
}

TEST(FieldBalancerTest, LowerPlotsComeNearerTheCamera) {
    Engine::HeadlessBackend backend;
    Engine::Scene& scene = backend.GetScene();
    std::vector<Engine::Transform*> plots;
    for (float y : {2.0f, -1.0f, 0.5f}) {
        Engine::GameObject& plot = scene.CreateGameObject("Plot");
        plot.GetTransform().SetPosition({3.0f, y, 7.0f});
        plot.AddComponent<Game::Views::ViewField>();
        plots.push_back(&plot.GetTransform());
    }
    scene.CreateGameObject("Balancer").AddComponent<Game::Views::FieldBalancer>();
    backend.Step();
    // From the lowest plot up, heights -1, 0.5 and 2 get depths 0.1, 0.6 and 1.1; the shared
    // starting depth of 7 leaves no trace.
    EXPECT_FLOAT_EQ(plots[1]->Position().z, 0.1f);
    EXPECT_FLOAT_EQ(plots[2]->Position().z, 0.6f);
    EXPECT_FLOAT_EQ(plots[0]->Position().z, 1.1f);
    EXPECT_EQ(plots[0]->Position().x, 3.0f);
    EXPECT_EQ(plots[0]->Position().y, 2.0f);
}

} // namespace
