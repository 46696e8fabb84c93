/*
 * Checks that a registry of named factories builds a separate object on each request, and that an
 * unknown name or a throwing factory gives a null pointer and a log line instead of an exception.
 * Factories are registered first, then run by name against a scene the test supplies. One further
 * test covers the hook list, whose connection objects can live longer than the list that handed
 * them out.
 */
#include "engine/TemplateRegistry.h"

#include "engine/GameObject.h"
#include "engine/HookList.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Engine::GameObject;
using Engine::Scene;
using Engine::TemplateRegistry;
using ::testing::ElementsAre;

TEST(TemplateRegistryTest, FactoriesBuildAFreshObjectUnderTheGivenParent) {
    TemplateRegistry templates;
    templates.Register("BuildingView", [](Scene& scene, GameObject* parent) -> GameObject& {
        GameObject& view = scene.CreateGameObject("BuildingView", parent);
        scene.CreateGameObject("Sprite", &view);
        return view;
    });
    Scene scene;
    GameObject& plot = scene.CreateGameObject("Plot");
    GameObject* a = templates.Instantiate("BuildingView", scene, &plot);
    GameObject* b = templates.Instantiate("BuildingView", scene, &plot);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Parent(), &plot);
    // The 1 is the Sprite that the factory hung below the view; the plot counts 2 because both
    // views landed on it, one per call.
    EXPECT_EQ(a->ChildCount(), 1);
    EXPECT_EQ(plot.ChildCount(), 2);
    EXPECT_THAT(templates.Names(), ElementsAre("BuildingView"));
}

TEST(TemplateRegistryTest, UnknownNamesAndThrowingFactoriesGiveNothingAndSaySo) {
    Testing::LogCapture capture;
    TemplateRegistry templates;
    templates.Register("Broken",
                       [](Scene&, GameObject*) -> GameObject& { throw std::runtime_error("no sprite"); });
    Scene scene;
    EXPECT_EQ(templates.Instantiate("Missing", scene), nullptr);
    EXPECT_EQ(templates.Instantiate("Broken", scene), nullptr);
    EXPECT_FALSE(templates.Has("Missing"));
    EXPECT_TRUE(capture.Contains("[TemplateRegistry] No template 'Missing'"));
    EXPECT_TRUE(capture.Contains("[TemplateRegistry] template 'Broken' threw: no sprite"));
}

TEST(HookListTest, AConnectionMayOutliveItsList) {
    Engine::HookConnection connection;
    int calls = 0;
    {
        Engine::HookList<int> hooks;
        connection = hooks.Add([&](int n) { calls += n; });
        hooks.Invoke(2);
        EXPECT_EQ(hooks.Count(), 1u);
    }
    // The list died with the inner scope, yet the connection still counts as connected until
    // Reset, which has to work without the list.
    EXPECT_TRUE(connection.IsConnected());
    connection.Reset();
    EXPECT_FALSE(connection.IsConnected());
    EXPECT_EQ(calls, 2);
}

} // namespace
