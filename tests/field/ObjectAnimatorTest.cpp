/*
 * Steps a headless engine through the floating text of ShowRevenue and checks its place, wording
 * and visibility at chosen moments. The call moves the text to its start at once, while the
 * callback, the showing and the rise wait for the next stepped frame. All of that needs a live
 * RuntimeBinding, so the fixture leaves the binding to the test that wants one; without it the
 * call returns null and the text stays hidden.
 */
#include "field/animation/ObjectAnimator.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "framework/scene/RuntimeBinding.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using Game::Animation::ObjectAnimator;

class ObjectAnimatorTest : public ::testing::Test {
protected:
    Engine::HeadlessBackend backend;
    Engine::GameObject& building = backend.GetScene().CreateGameObject("Building");
    Engine::TextMesh& text =
        backend.GetScene().CreateGameObject("Revenue", &building).AddComponent<Engine::TextMesh>();

    // The text starts inactive, so a test can tell whether the sequence showed it.
    ObjectAnimatorTest() { text.GetGameObject().SetActive(false); }
};

TEST_F(ObjectAnimatorTest, TheRevenueStartsThenRisesForASecondAndHides) {
    Game::Utils::RuntimeBinding binding{backend.GetRuntime()};
    std::vector<std::string> seen;
    ObjectAnimator::ShowRevenue(text, Game::Utils::BigInteger(1234567), [&] {
        seen.push_back(text.GetGameObject().ActiveSelf() ? "shown" : "hidden");
    });
    EXPECT_TRUE(seen.empty()) << "the sequence starts in the frame's job pass";
    EXPECT_EQ(text.GetTransform().LocalPosition(), Engine::Vector3(0.0f, 1.0f, 0.0f));

    backend.Step(0.1f);
    EXPECT_EQ(seen, std::vector<std::string>{"hidden"}) << "onStart runs before the text shows";
    EXPECT_TRUE(text.GetGameObject().ActiveSelf());
    // Thousands are cut, not rounded: 1,234,567 gives 1,234K and drops the 567.
    EXPECT_EQ(text.Text(), "+1,234K");

    backend.Advance(0.5, 10);
    // Roughly halfway through the rise from 1 to 2; the wide bounds leave the exact curve open.
    EXPECT_GT(text.GetTransform().LocalPosition().y, 1.3f);
    EXPECT_LT(text.GetTransform().LocalPosition().y, 1.8f);
    backend.Advance(0.8, 10);
    EXPECT_EQ(text.GetTransform().LocalPosition(), Engine::Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_FALSE(text.GetGameObject().ActiveSelf());
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(ObjectAnimatorTest, WithNoRuntimeBoundNothingRunsAndNoneIsReturned) {
    Testing::LogCapture log;
    bool started = false;
    EXPECT_EQ(ObjectAnimator::ShowRevenue(text, Game::Utils::BigInteger(5), [&] { started = true; }),
              nullptr);
    backend.Step(0.1f);
    EXPECT_FALSE(started);
    EXPECT_FALSE(text.GetGameObject().ActiveSelf());
}

} // namespace
