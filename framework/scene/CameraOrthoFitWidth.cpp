/*
 * Derives a camera's orthographic size from the screen's proportions. Start fits once and switches
 * on per-frame updates; Update then refits only when the screen differs from the size the last fit
 * recorded.
 */
#include "framework/scene/CameraOrthoFitWidth.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "framework/Log.h"

#include <algorithm>

namespace Platform::Utils {

void CameraOrthoFitWidth::UpdateCameraOrthographicSize() {
    // Recorded before the camera check, so a missing camera is warned about once per screen size
    // rather than on each frame.
    mFittedWidth = mScreen.Width();
    mFittedHeight = mScreen.Height();
    Engine::Camera* camera = GetComponent<Engine::Camera>();
    if (camera == nullptr) {
        Game::Utils::Log::Warning("[CameraOrthoFitWidth] no camera on '" + GetGameObject().Name() + "'");
        return;
    }
    // With the default fields, a 1080 x 2400 screen gives scale 0.947 and a size of about 6.26.
    const float scale = ResolutionHeight / static_cast<float>(mFittedHeight);
    const float fitted = ResolutionWidth / (scale * static_cast<float>(mFittedWidth)) * OrthographicSize;
    camera->SetOrthographicSize(KeepReferenceHeight ? std::max(fitted, OrthographicSize) : fitted);
}

void CameraOrthoFitWidth::Start() {
    Initialize();
    SetUpdating(true);
}

void CameraOrthoFitWidth::Update(float deltaTime) {
    (void)deltaTime;
    if (mScreen.Width() != mFittedWidth || mScreen.Height() != mFittedHeight) {
        UpdateCameraOrthographicSize();
    }
}

} // namespace Platform::Utils
