/*
 * Checks the scene helpers that find a component on a direct child, list children, change the
 * alpha of a colour and size an image to its sprite. Each test builds its own headless backend and
 * a small hierarchy, calls the static helpers on it and compares the result with the objects or
 * values it set up.
 */
#include "framework/scene/Extensions.h"

#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/backends/headless/HeadlessBackend.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using Game::Utils::Extensions;

// Carries no data; the tests tell one instance from another by address.
class Marker : public Engine::Component {};

TEST(ExtensionsTest, GetComponentInChildrenCloseLooksAtDirectChildrenOnly) {
    Engine::HeadlessBackend backend;
    Engine::Scene& scene = backend.GetScene();
    Engine::GameObject& target = scene.CreateGameObject("Target");
    target.AddComponent<Marker>(); // the target itself does not count
    EXPECT_EQ(Extensions::GetComponentInChildrenClose<Marker>(target.GetTransform()), nullptr);

    Engine::GameObject& plain = scene.CreateGameObject("Plain", &target);
    // This marker sits two levels below the target, so a search that went deeper than the direct
    // children would find it and fail the next check.
    scene.CreateGameObject("Grandchild", &plain).AddComponent<Marker>();
    EXPECT_EQ(Extensions::GetComponentInChildrenClose<Marker>(target.GetTransform()), nullptr);

    Engine::GameObject& second = scene.CreateGameObject("Second", &target);
    Marker& wanted = second.AddComponent<Marker>();
    second.SetActive(false); // inactive children count
    // A second match, later in sibling order, shows that the earlier one wins although it is
    // inactive.
    scene.CreateGameObject("Third", &target).AddComponent<Marker>();
    EXPECT_EQ(Extensions::GetComponentInChildrenClose<Marker>(target.GetTransform()), &wanted);

    const std::vector<Engine::Transform*> children = Extensions::ChildrenToList(target.GetTransform());
    // Stops here on a wrong count, because the lines below index the list. The order is the order
    // of creation, and the inactive child keeps its place.
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0]->GetGameObject().Name(), "Plain");
    EXPECT_EQ(children[1], &second.GetTransform());
    EXPECT_EQ(children[2]->GetGameObject().Name(), "Third");
    EXPECT_TRUE(Extensions::ChildrenToList(plain.GetChild(0).GetTransform()).empty());
}

TEST(ExtensionsTest, AlphaKeepsTheColourAndActualSizeFollowsTheSprite) {
    Engine::HeadlessBackend backend;
    Engine::Scene& scene = backend.GetScene();
    const Engine::Color tint{0.25f, 0.5f, 0.75f, 1.0f};
    Engine::SpriteRenderer& renderer = scene.CreateGameObject("Ship").AddComponent<Engine::SpriteRenderer>();
    renderer.SetColor(tint);
    Extensions::SetAlpha(renderer, 0.3f);
    EXPECT_EQ(renderer.GetColor(), tint.WithAlpha(0.3f));

    Engine::Image& image = scene.CreateUIObject("Icon").AddComponent<Engine::Image>();
    image.SetColor(tint);
    Extensions::SetAlpha(image, 0.0f);
    EXPECT_EQ(image.GetColor(), tint.WithAlpha(0.0f));

    image.GetRectTransform()->SetSizeDelta({5.0f, 5.0f});
    Extensions::SetActualSize(image); // no sprite: left as it is
    EXPECT_EQ(image.GetRectTransform()->Size(), (Engine::Vector2{5.0f, 5.0f}));
    // The sprite's rectangle starts at x 64; its width and height, 48 by 20, become the size and
    // the offset plays no part.
    image.SetSprite(
        std::make_shared<Engine::Sprite>("Coin", Engine::TextureId{3}, Engine::Rect{64, 0, 48, 20}));
    Extensions::SetActualSize(image);
    EXPECT_EQ(image.GetRectTransform()->Size(), (Engine::Vector2{48.0f, 20.0f}));
}

} // namespace
