/*
 * Checks which box collider a point hits in a scene, and the order when several overlap. Tests
 * place named boxes with Plot and compare the name HitAt gives back, so a wrong pick shows by
 * name. No frame runs in between: moving, disabling or destroying a box has to count in the very
 * next query.
 */
#include "engine/Physics2D.h"

#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace {

using Engine::BoxCollider2D;
using Engine::GameObject;
using Engine::Physics2D;
using Engine::Vector2;
using Engine::Vector3;

class Physics2DTest : public ::testing::Test {
protected:
    Engine::Scene scene;

    BoxCollider2D& Plot(const std::string& name, Vector3 position, Vector2 size = {2, 2}) {
        GameObject& object = scene.CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<BoxCollider2D>(size);
    }

    // A miss reads as "none", so no box may bear that name.
    std::string HitAt(Vector2 point) const {
        const BoxCollider2D* hit = Physics2D::OverlapPoint(scene, point);
        return hit != nullptr ? hit->GetGameObject().Name() : "none";
    }
};

TEST_F(Physics2DTest, TheNearestThenTheLatestCreatedWins) {
    Plot("far", {0, 0, 0.5f});
    Plot("near", {0, 0, 0.1f});
    Plot("alsoNear", {0, 0, 0.1f});
    Plot("farthest", {0, 0, 2.0f});
    // A smaller z is nearer. Two boxes share 0.1, and the one created later goes first.
    EXPECT_EQ(HitAt({0.5f, 0.5f}), "alsoNear");
    std::vector<std::string> order;
    for (const BoxCollider2D* c : Physics2D::OverlapPointAll(scene, {0.5f, 0.5f})) {
        order.push_back(c->GetGameObject().Name());
    }
    EXPECT_THAT(order, ::testing::ElementsAre("alsoNear", "near", "far", "farthest"));
}

TEST_F(Physics2DTest, InactiveDisabledAndDyingCollidersAreSkipped) {
    // The board lies behind the others, which are all at z 0, so one that was not skipped would
    // win over it.
    Plot("board", {0, 0, 1.0f});
    Plot("hidden", {0, 0, 0.0f}).GetGameObject().SetActive(false);
    Plot("off", {0, 0, 0.0f}).SetEnabled(false);
    scene.Destroy(Plot("going", {0, 0, 0.0f}).GetGameObject());
    GameObject& parent = scene.CreateGameObject("Closed");
    Plot("underClosed", {0, 0, 0.0f}).GetTransform().SetParent(&parent.GetTransform());
    parent.SetActive(false);
    EXPECT_EQ(HitAt({0, 0}), "board");
}

TEST_F(Physics2DTest, TheBoxFollowsOffsetScaleAndRotation) {
    BoxCollider2D& box = Plot("trash", {10, 0, 0}, {2, 1});
    box.SetOffset({1, 0});                    // centre at x 11: spans 10..12, y -0.5..0.5
    EXPECT_EQ(HitAt({10.0f, 0.0f}), "trash"); // the edge counts
    EXPECT_EQ(HitAt({9.9f, 0.0f}), "none");
    box.GetTransform().SetLocalScale({2, 2, 1}); // centre x 12: spans 10..14, y -1..1
    EXPECT_EQ(HitAt({13.9f, 0.9f}), "trash");
    box.GetTransform().SetLocalEulerZ(90.0f); // now tall: x 9..11, y 0..4
    // The offset turns with the box: scaled to (2, 0), it becomes (0, 2) and puts the centre at
    // (10, 2).
    EXPECT_EQ(HitAt({10.0f, 3.5f}), "trash");
    EXPECT_EQ(HitAt({13.0f, 0.0f}), "none");
    // Zero scale flattens the box along its own x and takes the offset with it, so the former
    // centre finds nothing.
    box.GetTransform().SetLocalScale({0, 2, 1});
    EXPECT_EQ(HitAt({10.0f, 2.0f}), "none");
}

} // namespace
