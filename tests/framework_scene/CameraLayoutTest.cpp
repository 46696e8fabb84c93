#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/DeviceInfo.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "framework/scene/CameraOrthoFitWidth.h"
#include "framework/scene/CameraOrthoVerticalLimit.h"
#include "framework/scene/Device.h"
#include "framework/scene/Line.h"
#include "framework/scene/RectTransformExtension.h"
#include "framework/scene/UIOffsetPlatform.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace {

using Engine::DevicePlatform;
using Engine::Vector2;
using Engine::Vector3;
using Game::Utils::RectTransformExtension;
using Platform::Utils::CameraOrthoFitWidth;
using Platform::Utils::CameraOrthoVerticalLimit;

std::string ScreenName(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

TEST(CameraOrthoFitWidthTest, TheReferenceWidthFitsEveryScreenAndFollowsAResize) {
    struct Case {
        int Width, Height;
        float Size;
    };
    // size = 1280 / ((2272 / height) * width) * 5
    const Case cases[] = {
        {1280, 2272, 5.0f},     // the reference screen
        {1080, 2340, 6.10329f}, // a taller phone shows more height
        {576, 1024, 5.00782f},  // the desktop window at its start size
        {1536, 2048, 3.75587f}, // a tablet shows less height
        {1920, 1080, 1.58451f}, // a landscape window
    };
    for (const Case& c : cases) {
        Engine::HeadlessBackend backend(c.Width, c.Height);
        Engine::GameObject& object = backend.GetScene().CreateGameObject("Camera");
        Engine::Camera& camera = object.AddComponent<Engine::Camera>(backend.GetRuntime().GetScreen());
        object.AddComponent<CameraOrthoFitWidth>(backend.GetRuntime().GetScreen());
        backend.Step();
        EXPECT_NEAR(camera.OrthographicSize(), c.Size, 1e-4f) << ScreenName(c.Width, c.Height);
        // The world width shown is that of the reference screen at size 5.
        EXPECT_NEAR(2.0f * camera.OrthographicSize() * camera.Aspect(), 10.0f * 1280.0f / 2272.0f, 1e-4f);

        backend.GetRuntime().GetScreen().SetSize(1280, 2272);
        backend.Step();
        EXPECT_FLOAT_EQ(camera.OrthographicSize(), 5.0f) << "resized from " << ScreenName(c.Width, c.Height);
    }
}

// Keeping the reference height as well, the whole reference screen is in
// view at every shape: a window wider than the portrait reference shows its
// full height and more at the sides, a narrower one more height.
TEST(CameraOrthoFitWidthTest, KeepingTheReferenceHeightShowsTheWholeReferenceOnEveryScreen) {
    struct Case {
        int Width, Height;
        float Size;
    };
    const Case cases[] = {
        {1280, 2272, 5.0f},    {576, 1024, 5.00782f}, {1080, 2340, 6.10329f}, // as fitted to the width
        {400, 1000, 7.04225f},                                                // a tall narrow window
        {688, 700, 5.0f},      {1280, 720, 5.0f},     {1920, 1080, 5.0f},     // wider: the height fits
    };
    for (const Case& c : cases) {
        Engine::HeadlessBackend backend(c.Width, c.Height);
        Engine::GameObject& object = backend.GetScene().CreateGameObject("Camera");
        Engine::Camera& camera = object.AddComponent<Engine::Camera>(backend.GetRuntime().GetScreen());
        object.AddComponent<CameraOrthoFitWidth>(backend.GetRuntime().GetScreen()).KeepReferenceHeight = true;
        backend.Step();
        EXPECT_NEAR(camera.OrthographicSize(), c.Size, 1e-4f) << ScreenName(c.Width, c.Height);
        EXPECT_GE(2.0f * camera.OrthographicSize(), 10.0f - 1e-4f);
        EXPECT_GE(2.0f * camera.OrthographicSize() * camera.Aspect(), 10.0f * 1280.0f / 2272.0f - 1e-4f);
    }
}

TEST(CameraOrthoVerticalLimitTest, TheViewIsPulledBackInsideTheArea) {
    struct Case {
        float Size, Y, Expected;
    };
    const float pulled = 10.0f - 218.0f / 83.0f / 2.0f; // 830 pixels shown reach 218 past the area
    const Case cases[] = {
        {5.0f, 10.0f, pulled}, {5.0f, -10.0f, -pulled}, // either side
        {5.0f, 5.0f, 5.0f},    {5.0f, 0.0f, 0.0f},      // inside: left alone
        {14.0f, 3.0f, 0.0f},                            // 2324 pixels shown: taller than the area, centred
    };
    for (const Case& c : cases) {
        Engine::HeadlessBackend backend;
        Engine::GameObject& object = backend.GetScene().CreateGameObject("Camera");
        object.GetTransform().SetPosition({1.5f, c.Y, -10.0f});
        object.AddComponent<Engine::Camera>(backend.GetRuntime().GetScreen()).SetOrthographicSize(c.Size);
        object.AddComponent<CameraOrthoVerticalLimit>().UpdateCameraPosition();
        const Vector3 at = object.GetTransform().Position();
        EXPECT_NEAR(at.y, c.Expected, 1e-5f) << "size " << c.Size << ", y " << c.Y;
        EXPECT_FLOAT_EQ(at.x, 1.5f);
        EXPECT_FLOAT_EQ(at.z, -10.0f);
    }
}

// Added in either order, the two keep the view inside the area as the window
// grows taller: the limit follows the fitted size.
TEST(CameraOrthoVerticalLimitTest, ItFollowsTheFittedSizeInEitherOrder) {
    for (bool limitFirst : {false, true}) {
        Engine::HeadlessBackend backend;
        Engine::Screen& screen = backend.GetRuntime().GetScreen();
        Engine::GameObject& object = backend.GetScene().CreateGameObject("Camera");
        object.GetTransform().SetPosition({0.0f, 10.0f, -10.0f});
        Engine::Camera& camera = object.AddComponent<Engine::Camera>(screen);
        if (limitFirst) {
            object.AddComponent<CameraOrthoVerticalLimit>();
        }
        object.AddComponent<CameraOrthoFitWidth>(screen);
        if (!limitFirst) {
            object.AddComponent<CameraOrthoVerticalLimit>();
        }
        // After a pull the view's edge lies on the area's edge.
        const auto edgeY = [&] {
            return (2272.0f - 2.0f * camera.OrthographicSize() * 83.0f) / (2.0f * 83.0f);
        };
        backend.Step();
        backend.Step();
        EXPECT_NEAR(object.GetTransform().Position().y, edgeY(), 1e-4f) << "limit first: " << limitFirst;
        screen.SetSize(1080, 2340);
        backend.Step();
        backend.Step();
        EXPECT_NEAR(camera.OrthographicSize(), 6.10329f, 1e-4f);
        EXPECT_NEAR(object.GetTransform().Position().y, edgeY(), 1e-4f) << "limit first: " << limitFirst;
    }
}

// A camera at (cx, cy) with size 5 over a screen; a widget on a
// screen-space canvas, placed by its pixel rectangle.
struct WorldLocationCase {
    const char* Name;
    int Width, Height;
    Vector3 Eye;
    Engine::Rect Pixels;
    Vector3 Position;
    Vector2 Size;
};

void PrintTo(const WorldLocationCase& c, std::ostream* out) {
    *out << c.Name;
}

class WorldLocationTest : public ::testing::TestWithParam<WorldLocationCase> {};

TEST_P(WorldLocationTest, AWidgetMapsToTheWorldThroughTheCamera) {
    const WorldLocationCase& c = GetParam();
    Engine::HeadlessBackend backend(c.Width, c.Height);
    Engine::Scene& scene = backend.GetScene();
    Engine::GameObject& cameraObject = scene.CreateGameObject("Camera");
    cameraObject.GetTransform().SetPosition(c.Eye);
    Engine::Camera& camera = cameraObject.AddComponent<Engine::Camera>(backend.GetRuntime().GetScreen());
    Engine::GameObject& canvas = scene.CreateUIObject("Canvas");
    canvas.AddComponent<Engine::Canvas>(backend.GetRuntime().GetScreen())
        .SetReferenceResolution({1280.0f, 2272.0f}, 0.5f);
    // Placed through the canvas's scaled layout units, so the corners are
    // pixels only by way of the canvas.
    const float scale = canvas.GetComponent<Engine::Canvas>()->ScaleFactor();
    Engine::RectTransform& rt = *scene.CreateUIObject("Widget", &canvas).GetRectTransform();
    rt.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rt.SetPivot({0.0f, 0.0f});
    rt.SetAnchoredPosition(c.Pixels.Min() / scale);
    rt.SetSizeDelta(c.Pixels.Size() / scale);

    const RectTransformExtension::WorldLocation at = RectTransformExtension::GetWorldLocation(rt, camera);
    EXPECT_NEAR(at.Position.x, c.Position.x, 1e-4f);
    EXPECT_NEAR(at.Position.y, c.Position.y, 1e-4f);
    EXPECT_NEAR(at.Position.z, c.Position.z, 1e-4f);
    EXPECT_NEAR(at.Size.x, c.Size.x, 1e-4f);
    EXPECT_NEAR(at.Size.y, c.Size.y, 1e-4f);
}

// On a 2000-pixel-high screen one pixel is 10 / 2000 = 0.005 world units.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Screens, WorldLocationTest,
    ::testing::Values(
        // Centre (250, 400) is 250 left of and 600 below the screen's centre.
        WorldLocationCase{"Tall", 1000, 2000, {0, 0, -10},
                          {100, 200, 300, 400}, {-1.25f, -3.0f, -10.0f}, {1.5f, 2.0f}},
        WorldLocationCase{"TallMovedCamera", 1000, 2000, {5, 1, -10},
                          {100, 200, 300, 400}, {3.75f, -2.0f, -10.0f}, {1.5f, 2.0f}},
        // The reference screen: 10 / 2272 units per pixel; a centred widget.
        WorldLocationCase{"Reference", 1280, 2272, {0, 0, 0},
                          {440, 936, 400, 400}, {0, 0, 0}, {4000.0f / 2272.0f, 4000.0f / 2272.0f}},
        // A landscape window: 10 / 1000 units per pixel.
        WorldLocationCase{"Landscape", 2000, 1000, {0, 0, -10},
                          {1500, 0, 500, 100}, {7.5f, -4.5f, -10.0f}, {5.0f, 1.0f}}),
    [](const ::testing::TestParamInfo<WorldLocationCase>& info) { return std::string(info.param.Name); });
// clang-format on

TEST(RectTransformExtensionTest, ASpriteIsScaledToTheRectanglesWorldHeight) {
    Engine::HeadlessBackend backend(1000, 2000);
    Engine::Scene& scene = backend.GetScene();
    Engine::Camera& camera =
        scene.CreateGameObject("Camera").AddComponent<Engine::Camera>(backend.GetRuntime().GetScreen());
    Engine::RectTransform& rt = *scene.CreateUIObject("Slot").GetRectTransform();
    rt.SetSizeDelta({300.0f, 400.0f}); // 2 world units high
    Engine::SpriteRenderer& renderer = scene.CreateGameObject("House").AddComponent<Engine::SpriteRenderer>();
    EXPECT_EQ(RectTransformExtension::ConvertSpriteWorldSizeToCanvasSize(rt, camera, renderer),
              Vector2::Zero());
    renderer.SetSprite(
        std::make_shared<Engine::Sprite>("House", Engine::TextureId{1}, Engine::Rect{0, 0, 64, 32}));
    // 32 pixels at 100 per unit over 2 units: 0.16 of the pixel size.
    const Vector2 size = RectTransformExtension::ConvertSpriteWorldSizeToCanvasSize(rt, camera, renderer);
    EXPECT_NEAR(size.x, 10.24f, 1e-4f);
    EXPECT_NEAR(size.y, 5.12f, 1e-4f);
}

TEST(LineTest, GetYReadsTheLineThroughTwoPoints) {
    EXPECT_FLOAT_EQ(Game::Utils::Line::GetY({3, 1}, {9, 0}, 6), 0.5f);
    EXPECT_FLOAT_EQ(Game::Utils::Line::GetY({3, 1}, {9, 0}, 0), 1.5f);
    EXPECT_FLOAT_EQ(Game::Utils::Line::GetY({-1, -2}, {1, 2}, 0.25f), 0.5f);
    EXPECT_FALSE(std::isfinite(Game::Utils::Line::GetY({4, 1}, {4, 0}, 2)));
}

TEST(DeviceTest, OnlyATallIPhoneIsAnIPhoneX) {
    struct Case {
        DevicePlatform Platform;
        int Width, Height;
        bool Expected;
    };
    const Case cases[] = {
        {DevicePlatform::IOS, 1125, 2436, true},
        {DevicePlatform::IOS, 2436, 1125, true}, // 2.165 either way
        {DevicePlatform::Other, 1125, 2436, false},
        {DevicePlatform::Android, 1125, 2436, false},
        {DevicePlatform::IOS, 1080, 1920, false},
        {DevicePlatform::IOS, 1000, 2100, false}, // 1.78; 2.1 itself
        {DevicePlatform::IOS, 1000, 2200, false}, // 2.2 itself
    };
    for (const Case& c : cases) {
        Engine::Screen screen(c.Width, c.Height);
        Engine::DeviceInfo device(screen);
        device.SetPlatform(c.Platform);
        EXPECT_EQ(Platform::Utils::Device::IsIPhoneX(device), c.Expected)
            << Engine::ToString(c.Platform) << " " << ScreenName(c.Width, c.Height);
    }
}

TEST(UIOffsetPlatformTest, ATallIPhoneMovesTheElementWhenItStarts) {
    for (DevicePlatform platform : {DevicePlatform::IOS, DevicePlatform::Other}) {
        Engine::HeadlessBackend backend(1125, 2436);
        backend.GetRuntime().Device().SetPlatform(platform);
        Engine::GameObject& panel = backend.GetScene().CreateUIObject("TopPanel");
        panel.GetRectTransform()->SetAnchoredPosition({12.0f, -40.0f});
        Platform::Utils::UIOffsetPlatform& offset =
            panel.AddComponent<Platform::Utils::UIOffsetPlatform>(backend.GetRuntime().Device());
        offset.VerticalOffsetDefault = -40;
        offset.VerticalOffsetTarget = -130;
        EXPECT_EQ(panel.GetRectTransform()->AnchoredPosition(), (Vector2{12.0f, -40.0f})); // not before Start
        backend.Step();
        const float expected = platform == DevicePlatform::IOS ? -130.0f : -40.0f;
        EXPECT_EQ(panel.GetRectTransform()->AnchoredPosition(), (Vector2{12.0f, expected}))
            << Engine::ToString(platform);
    }
}

} // namespace
