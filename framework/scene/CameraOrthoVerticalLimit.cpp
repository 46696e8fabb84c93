/*
 * Pulls a camera back vertically so that its view stays within a fixed height centred on y 0.
 * Start applies the limit and switches on updates; Update repeats it once the camera's size no
 * longer matches the one stored by the last pass.
 */
#include "framework/scene/CameraOrthoVerticalLimit.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/Log.h"

#include <cmath>

namespace Platform::Utils {

void CameraOrthoVerticalLimit::UpdateCameraPosition() {
    Engine::Camera* camera = GetComponent<Engine::Camera>();
    if (camera == nullptr) {
        Game::Utils::Log::Warning("[CameraOrthoVerticalLimit] no camera on '" + GetGameObject().Name() + "'");
        return;
    }
    mLimitedSize = camera->OrthographicSize();
    Engine::Transform& transform = GetTransform();
    Engine::Vector3 position = transform.Position();
    const float p = PixelsPerUnit;
    const float visible = 2.0f * mLimitedSize * p;
    if (visible > ResolutionHeight) {
        position.y = 0.0f;
        transform.SetPosition(position);
        return;
    }
    // How far the view reaches past the area's edge, in pixels (negative), on
    // the side the camera is off to.
    const float d = ResolutionHeight - (visible + std::fabs(2.0f * position.y * p));
    if (d >= 0.0f) {
        return;
    }
    // d counts the offset twice, hence the half. With the defaults, size 10 at y 5 sees 1660
    // pixels, so d = 2272 - (1660 + 830) = -218 and back is about -1.31; y becomes 3.69 and the
    // view's top lands on the area's edge.
    const float back = d / p * 0.5f;
    // back is negative, so adding it lowers a positive y and subtracting it raises a negative one.
    if (position.y * p > 0.0f) {
        position.y += back;
    } else {
        position.y -= back;
    }
    transform.SetPosition(position);
}

void CameraOrthoVerticalLimit::Start() {
    Initialize();
    SetUpdating(true);
}

void CameraOrthoVerticalLimit::Update(float deltaTime) {
    (void)deltaTime;
    const Engine::Camera* camera = GetComponent<Engine::Camera>();
    if (camera != nullptr && camera->OrthographicSize() != mLimitedSize) {
        UpdateCameraPosition();
    }
}

} // namespace Platform::Utils
