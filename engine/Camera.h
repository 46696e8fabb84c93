#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector3.h"

namespace Engine {

class Scene;
class Screen;

// An orthographic camera looking down +z at its object's position: what lies
// at larger z is further away. Its orthographic size is half the height of
// the world it shows; the width follows from the screen's aspect, read from
// the Screen at every call, so a resized window is right at once.
// The camera does not rotate or scale with its transform.
//
// Screen points are pixels, origin bottom-left, y up; a screen point's z is
// the distance in front of the camera, kept by the round trip.
class Camera : public Component {
public:
    // The screen belongs to the Runtime, which outlives the scene.
    explicit Camera(const Screen& screen) : mScreen(screen) {}

    float OrthographicSize() const { return mOrthographicSize; }
    // Sizes of zero or less are refused (logged): they would show nothing.
    void SetOrthographicSize(float size);
    // The screen's width over its height.
    float Aspect() const;

    // What the renderer clears the screen to before drawing.
    Color BackgroundColor() const { return mBackground; }
    void SetBackgroundColor(Color color) { mBackground = color; }

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // World units per screen pixel.
    float WorldUnitsPerPixel() const;

    // The main camera: the first camera, in creation order, that is active and
    // enabled; nullptr when there is none.
    static Camera* Main(const Scene& scene);

private:
    const Screen& mScreen;
    float mOrthographicSize = 5.0f;
    Color mBackground = Color::Black();
};

} // namespace Engine
