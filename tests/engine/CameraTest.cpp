/*
 * Checks how an orthographic camera maps between screen pixels and world points, and which camera
 * a scene treats as its main one. Each camera is given the backend's screen and takes its aspect
 * from that screen's size at the time of asking, so a resize needs no call on the camera. The
 * tests compare known corners first and then go there and back.
 */
#include "engine/Camera.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/backends/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

namespace {

using Engine::Camera;
using Engine::HeadlessBackend;
using Engine::Vector3;

// The tolerance allows for float rounding, which grows when coordinates run to thousands of
// pixels.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST(CameraTest, ScreenToWorldAndBackAtSeveralAspects) {
    struct Screen {
        int Width, Height;
    };
    for (const Screen s : {Screen{1280, 2272}, Screen{576, 1024}, Screen{1536, 2048}, Screen{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(s.Width) + "x" + std::to_string(s.Height));
        HeadlessBackend backend(s.Width, s.Height);
        Camera& camera = backend.GetScene()
                             .CreateGameObject("Main Camera")
                             .AddComponent<Camera>(backend.GetRuntime().GetScreen());
        camera.SetOrthographicSize(8.0f);
        // The camera stands at z = -10, so a screen point with a depth of 10 lands on the world
        // plane z = 0.
        camera.GetTransform().SetPosition({3.0f, -2.0f, -10.0f});
        const float w = static_cast<float>(s.Width);
        const float h = static_cast<float>(s.Height);

        // The centre is the camera; the top edge is the orthographic size up,
        // the right edge that times the aspect across.
        ExpectNear(camera.ScreenToWorldPoint({w / 2, h / 2, 10.0f}), {3.0f, -2.0f, 0.0f});
        // At 1920x1080 the half width is 8 * 1920 / 1080 = 14.22, which puts the right edge at x =
        // 17.22; the top is -2 + 8 = 6.
        ExpectNear(camera.ScreenToWorldPoint({w, h, 10.0f}), {3.0f + 8.0f * w / h, 6.0f, 0.0f});
        ExpectNear(camera.ScreenToWorldPoint({0, 0, 10.0f}), {3.0f - 8.0f * w / h, -10.0f, 0.0f});
        // The depths differ on purpose: the way back must return z as well as the pixel.
        for (const Vector3 p :
             {Vector3{0, 0, 10}, Vector3{w, h, 5}, Vector3{w * 0.25f, h * 0.9f, 10}, Vector3{17, 33, 1}}) {
            ExpectNear(camera.WorldToScreenPoint(camera.ScreenToWorldPoint(p)), p);
        }
    }
}

TEST(CameraTest, ANewWindowSizeIsFollowedAtOnce) {
    HeadlessBackend backend(1000, 2000);
    Camera& camera =
        backend.GetScene().CreateGameObject("Camera").AddComponent<Camera>(backend.GetRuntime().GetScreen());
    camera.SetOrthographicSize(10.0f);
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.5f);
    backend.GetRuntime().GetScreen().SetSize(2000, 2000);
    EXPECT_FLOAT_EQ(camera.Aspect(), 1.0f);
    // The aspect is now 1, so the half width equals the half height of 10, and a depth of 0 stays
    // on the camera's own plane.
    ExpectNear(camera.ScreenToWorldPoint({2000, 2000, 0}), {10.0f, 10.0f, 0.0f});
    camera.SetOrthographicSize(0.0f); // refused
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 10.0f);
}

TEST(CameraTest, TheMainCameraIsTheFirstActiveEnabledOne) {
    HeadlessBackend backend;
    Engine::Scene& scene = backend.GetScene();
    EXPECT_EQ(Camera::Main(scene), nullptr);
    Camera& first = scene.CreateGameObject("A").AddComponent<Camera>(backend.GetRuntime().GetScreen());
    Camera& second = scene.CreateGameObject("B").AddComponent<Camera>(backend.GetRuntime().GetScreen());
    EXPECT_EQ(Camera::Main(scene), &first);
    // A camera can drop out in two ways, by its own switch or through its inactive object; with
    // both used up there is no main camera.
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(scene), &second);
    second.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(scene), nullptr);
}

} // namespace
