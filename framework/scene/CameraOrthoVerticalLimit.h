#pragma once

#include "engine/Component.h"

namespace Platform::Utils {

// Keeps the camera's view inside the area the art covers: a camera placed
// off centre is pulled back toward y 0 until its view ends at the area's edge,
// and a view taller than the whole area is centred. Sits on the camera's
// object. It runs when the object starts and again whenever the camera's size
// changes (CameraOrthoFitWidth refits it on a resize), in whichever order the
// two components were added.
class CameraOrthoVerticalLimit : public Engine::Component {
public:
    float PixelsPerUnit = 83.0f;
    // The height in pixels of the area the camera may show, centred on y 0.
    float ResolutionHeight = 2272.0f;

    void Initialize() { UpdateCameraPosition(); }
    void UpdateCameraPosition();

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    float mLimitedSize = 0.0f;
};

} // namespace Platform::Utils
