#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Rect.h"

#include <optional>

namespace Engine {

class Canvas;
class RectTransform;

// A widget that draws on a canvas (an Image, a Label): a colour and whether
// it catches the pointer. It fills its object's RectTransform.
class Graphic : public Component {
public:
    Color GetColor() const { return mColor; }
    void SetColor(Color color) { mColor = color; }
    float Alpha() const { return mColor.a; }
    void SetAlpha(float alpha) { mColor.a = alpha; }

    // A raycast target takes the pointer over its rectangle (and hands a press
    // to the nearest Selectable at or above it), hiding what lies beneath.
    bool RaycastTarget() const { return mRaycastTarget; }
    void SetRaycastTarget(bool target) { mRaycastTarget = target; }

    // nullptr for an object made without a RectTransform.
    RectTransform* GetRectTransform() const;
    // The nearest canvas at or above this object; nullptr when there is none.
    Canvas* GetCanvas() const;

    // The colour with the state tint of the widget it belongs to (a pressed
    // or disabled button, see Selectable) and the alpha of every CanvasGroup
    // above multiplied in: what is drawn.
    Color EffectiveColor() const;
    // Where drawing and clicks are cut off, in screen pixels: the viewports of
    // the scroll views this widget lies in. None when nothing cuts it.
    std::optional<Rect> ClipRect() const;

protected:
    explicit Graphic(bool raycastTarget) : mRaycastTarget(raycastTarget) {}

private:
    Color mColor;
    bool mRaycastTarget;
};

} // namespace Engine
