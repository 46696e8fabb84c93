/*
 * Converts between screen pixels and world units with one factor for both axes, taken from the
 * screen's height and the orthographic size. The two point conversions are inverses, both measured
 * from the screen's centre, where the camera's position lies.
 */
#include "engine/Camera.h"

#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "framework/Log.h"

#include <string>

namespace Engine {

void Camera::SetOrthographicSize(float size) {
    // Written as a negation so that NaN is refused as well.
    if (!(size > 0.0f)) {
        Game::Utils::Log::Error("[Camera] orthographic size " + std::to_string(size) + " refused on '" +
                                GetGameObject().Name() + "'");
        return;
    }
    mOrthographicSize = size;
}

float Camera::Aspect() const {
    // Both sides are cast first, as integer division would turn 1280 / 720 into 1.
    return static_cast<float>(mScreen.Width()) / static_cast<float>(mScreen.Height());
}

float Camera::WorldUnitsPerPixel() const {
    return 2.0f * mOrthographicSize / static_cast<float>(mScreen.Height());
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 eye = GetTransform().Position();
    const float perPixel = WorldUnitsPerPixel();
    const float halfWidth = 0.5f * static_cast<float>(mScreen.Width());
    const float halfHeight = 0.5f * static_cast<float>(mScreen.Height());
    // With size 5 and a screen 600 pixels high, y = 600 is 300 pixels above the centre, so 300 *
    // 10 / 600 = 5 units above the camera.
    return {eye.x + (screen.x - halfWidth) * perPixel, eye.y + (screen.y - halfHeight) * perPixel,
            eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 eye = GetTransform().Position();
    const float pixelsPerUnit = 1.0f / WorldUnitsPerPixel();
    const float halfWidth = 0.5f * static_cast<float>(mScreen.Width());
    const float halfHeight = 0.5f * static_cast<float>(mScreen.Height());
    return {halfWidth + (world.x - eye.x) * pixelsPerUnit, halfHeight + (world.y - eye.y) * pixelsPerUnit,
            world.z - eye.z};
}

Camera* Camera::Main(const Scene& scene) {
    for (Camera* camera : scene.FindComponents<Camera>()) {
        if (camera->IsActiveAndEnabled()) {
            return camera;
        }
    }
    return nullptr;
}

} // namespace Engine
