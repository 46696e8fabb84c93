#pragma once

#include "engine/Component.h"
#include "engine/ComponentHandle.h"
#include "engine/Rect.h"

#include <optional>

namespace Engine {

class GameObject;
class RectTransform;

// A vertical scroll view: a content rectangle moving behind a viewport that
// cuts off drawing and clicks outside it (the viewport is the scroll view's
// own rectangle unless set). The player drags it through UIInput; code sets
// the normalized position: 1 shows the top of the content, 0 its bottom.
// Content no taller than the viewport does not scroll and reads as 1.
class ScrollRect : public Component {
public:
    RectTransform* Content() const;
    void SetContent(RectTransform* content);
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);

    // Dragging moves the content only with this on.
    bool Vertical() const { return mVertical; }
    void SetVertical(bool vertical) { mVertical = vertical; }

    float VerticalNormalizedPosition() const;
    // Clamped to [0, 1]. Moves the content's anchored position.
    void SetVerticalNormalizedPosition(float position);
    // Moves the content up by `pixels` (screen pixels; negative moves it
    // down), stopping at either end.
    void ScrollBy(float pixels);

    // The intersection of the viewports of every enabled scroll view whose
    // viewport holds `object`, in screen pixels; none when there is none.
    static std::optional<Rect> ClipRectAt(const GameObject& object);

private:
    // How far the content can move, and how far it has, in screen pixels.
    struct Travel {
        float Range = 0.0f;
        float Scrolled = 0.0f;
    };
    std::optional<Travel> Measure() const;
    void MoveContent(float pixels) const;

    ComponentHandle<RectTransform> mContent;
    ComponentHandle<RectTransform> mViewport;
    bool mVertical = true;
};

} // namespace Engine
