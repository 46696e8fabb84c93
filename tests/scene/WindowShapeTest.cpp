// The scene on screens of every shape a desktop window takes: the whole
// portrait layout stays on the screen, board and bars alike, and the art
// follows a screen that grows taller.
#include "assets/SpriteNames.h"
#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Rect.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/TextureStore.h"
#include "engine/Transform.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "field/ViewLevel.h"
#include "framework/scene/RuntimeBinding.h"
#include "scene/HudFrame.h"
#include "scene/SceneArt.h"
#include "scene/SceneContent.h"
#include "scene/SceneLayout.h"
#include "support/SourceResources.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Game::Scenes::SceneLayout;

// The scene built on a headless screen of the given size.
struct ShapedScene {
    ShapedScene(int width, int height)
        : backend(width, height),
          content(Game::Scenes::SceneContent::Build(backend.GetRuntime(), resources)) {
        backend.Step();
    }

    // The HUD's canvas laid out on the screen as it will be when it comes up.
    void LayOutHud() const { content.Hud.Root->GetComponent<Engine::Canvas>()->FitToScreen(); }

    // A usable plot's rectangle on the screen, in pixels, through the camera.
    Engine::Rect PlotOnScreen(int index) {
        const Engine::GameObject& plot = content.Field.Level->GetGameObject().GetChild(index);
        const Engine::Vector3 at = plot.GetTransform().Position();
        const Engine::Vector2 half = plot.GetComponent<Engine::BoxCollider2D>()->Size() * 0.5f;
        const Engine::Camera& camera = *Engine::Camera::Main(backend.GetScene());
        const Engine::Vector3 low = camera.WorldToScreenPoint({at.x - half.x, at.y - half.y, at.z});
        const Engine::Vector3 high = camera.WorldToScreenPoint({at.x + half.x, at.y + half.y, at.z});
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    Engine::HeadlessBackend backend;
    Engine::Resources resources{Testing::SourceResources::Root() + "/resources"};
    Game::Utils::RuntimeBinding binding{backend.GetRuntime(), &resources};
    Game::Scenes::SceneContent content;
};

bool Inside(const Engine::Rect& r, float width, float height) {
    constexpr float Slack = 0.5f;
    return r.x >= -Slack && r.y >= -Slack && r.x + r.width <= width + Slack &&
           r.y + r.height <= height + Slack;
}

struct Shape {
    int Width;
    int Height;
};

std::string Name(Shape s) {
    return std::to_string(s.Width) + "x" + std::to_string(s.Height);
}

// The reference's shape, landscape windows, a full-screen 1920x1080, a
// square-ish one and a tall narrow one.
const Shape Shapes[] = {{576, 1024}, {1280, 720}, {1920, 1080}, {688, 700}, {400, 1000}, {1080, 2340}};

TEST(WindowShapeTest, EveryUsablePlotIsOnTheScreenBetweenTheBars) {
    for (const Shape shape : Shapes) {
        SCOPED_TRACE(Name(shape));
        ShapedScene scene(shape.Width, shape.Height);
        scene.LayOutHud();
        const float width = static_cast<float>(shape.Width);
        const float height = static_cast<float>(shape.Height);
        const Engine::Rect top = scene.content.Hud.TopBar->GetRectTransform()->GetWorldRect();
        const Engine::Rect bottom = scene.content.Hud.BottomBar->GetRectTransform()->GetWorldRect();
        EXPECT_TRUE(Inside(top, width, height));
        EXPECT_TRUE(Inside(bottom, width, height));
        for (int i = 0; i < SceneLayout::UsablePlotCount; ++i) {
            const Engine::Rect plot = scene.PlotOnScreen(i);
            EXPECT_TRUE(Inside(plot, width, height)) << "plot " << i;
            EXPECT_LE(plot.y + plot.height, top.y) << "plot " << i << " under the top bar";
            EXPECT_GE(plot.y, bottom.y + bottom.height) << "plot " << i << " under the bottom bar";
        }
    }
}

TEST(WindowShapeTest, EveryHudButtonIsWholeOnTheScreen) {
    for (const Shape shape : Shapes) {
        SCOPED_TRACE(Name(shape));
        const ShapedScene scene(shape.Width, shape.Height);
        scene.LayOutHud();
        const Engine::GameObject& bar = *scene.content.Hud.BottomBar;
        int buttons = 0;
        for (int i = 0; i < bar.ChildCount(); ++i) {
            const Engine::GameObject& child = bar.GetChild(i);
            if (child.GetComponent<Engine::Button>() == nullptr) {
                continue;
            }
            ++buttons;
            EXPECT_TRUE(Inside(child.GetRectTransform()->GetWorldRect(), static_cast<float>(shape.Width),
                               static_cast<float>(shape.Height)))
                << child.Name();
        }
        EXPECT_EQ(buttons, 8);
    }
}

// Grown taller, the art is painted again at the share the new height needs,
// in place: the sprites keep their rectangles over finer pixels. Shrunk again
// it stays fine.
TEST(WindowShapeTest, TheArtIsDrawnAgainFinerWhenTheScreenGrowsTaller) {
    ShapedScene scene(576, 1024);
    Game::Scenes::SceneArt& art = *scene.content.Art;
    ASSERT_FLOAT_EQ(art.Resolution(), 0.5f);
    const std::shared_ptr<const Engine::Sprite> coin =
        scene.content.AtlasMega->GetSprite(Game::Assets::SpriteNames::Coin);
    ASSERT_NE(coin, nullptr);
    const Engine::Rect rect = coin->PixelRect();
    const Engine::TextureStore& textures = scene.backend.GetRuntime().Textures();
    const std::uint64_t version = textures.Find(coin->Texture())->Version;

    scene.backend.GetRuntime().GetScreen().SetSize(1200, 2000);
    // A size still changing (an edge being dragged) paints nothing.
    for (int i = 0; i < Game::Scenes::SceneArt::SettleFrames; ++i) {
        scene.backend.Step();
    }
    EXPECT_FLOAT_EQ(art.Resolution(), 0.5f);
    scene.backend.Step();
    EXPECT_FLOAT_EQ(art.Resolution(), 1.0f);
    const Engine::TextureStore::Texture& texture = *textures.Find(coin->Texture());
    EXPECT_GT(texture.Version, version);
    EXPECT_EQ(coin->PixelRect().width, rect.width);
    EXPECT_EQ(texture.UnitWidth, static_cast<int>(rect.width));
    EXPECT_NEAR(texture.DensityX(), 2.0f, 0.1f);

    scene.backend.GetRuntime().GetScreen().SetSize(576, 1024);
    for (int i = 0; i <= Game::Scenes::SceneArt::SettleFrames + 1; ++i) {
        scene.backend.Step();
    }
    EXPECT_FLOAT_EQ(art.Resolution(), 1.0f);
}

} // namespace
