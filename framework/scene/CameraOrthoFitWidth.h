#pragma once

#include "engine/Component.h"

namespace Engine {
class Camera;
class Screen;
} // namespace Engine

namespace Platform::Utils {

// Keeps the world width the camera shows that of the reference screen, so
// the board fits across any phone: a taller screen shows more height instead
// of cutting the sides. Sits on the camera's object. It fits when the object
// starts and again whenever the window changes size.
class CameraOrthoFitWidth : public Engine::Component {
public:
    // The screen (the window's drawable size) belongs to the Runtime, which
    // outlives the scene.
    explicit CameraOrthoFitWidth(const Engine::Screen& screen) : mScreen(screen) {}

    // The reference screen in pixels and the camera size it was laid out at.
    float ResolutionWidth = 1280.0f;
    float ResolutionHeight = 2272.0f;
    float OrthographicSize = 5.0f;
    // Never less than the reference height either: a screen wider than the
    // reference then shows all of its height, with more world at the sides,
    // instead of cutting its top and bottom off.
    bool KeepReferenceHeight = false;

    void Initialize() { UpdateCameraOrthographicSize(); }
    // size = ResolutionWidth / ((ResolutionHeight / screen height) * screen
    // width) * OrthographicSize, and at least OrthographicSize when keeping
    // the reference height.
    void UpdateCameraOrthographicSize();

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    const Engine::Screen& mScreen;
    int mFittedWidth = 0;
    int mFittedHeight = 0;
};

} // namespace Platform::Utils
