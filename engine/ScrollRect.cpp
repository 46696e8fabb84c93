/*
 * Derives scrolling from the world rectangles of content and viewport, and stores no scroll
 * offset. Measure compares the two, the position getter turns the result into a share, and both
 * setters work out a wanted distance and pass the difference to MoveContent, which shifts the
 * content's anchored position. ClipRectAt stands apart: it walks up from an object to gather the
 * viewports that cut it.
 */
#include "engine/ScrollRect.h"

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"

#include <algorithm>

namespace Engine {

RectTransform* ScrollRect::Content() const {
    return GetScene().Resolve(mContent);
}

void ScrollRect::SetContent(RectTransform* content) {
    mContent = content != nullptr ? Scene::HandleOf(*content) : ComponentHandle<RectTransform>{};
}

RectTransform* ScrollRect::Viewport() const {
    RectTransform* viewport = GetScene().Resolve(mViewport);
    return viewport != nullptr ? viewport : GetGameObject().GetRectTransform();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    mViewport = viewport != nullptr ? Scene::HandleOf(*viewport) : ComponentHandle<RectTransform>{};
}

std::optional<ScrollRect::Travel> ScrollRect::Measure() const {
    const RectTransform* content = Content();
    const RectTransform* viewport = Viewport();
    if (content == nullptr || viewport == nullptr) {
        return std::nullopt;
    }
    const Rect c = content->GetWorldRect();
    const Rect v = viewport->GetWorldRect();
    // Scrolled is how far the content's top lies above the viewport's top. A viewport 400 high
    // with its top at 500 and content 1000 high with its top at 650 give Range 600 and Scrolled
    // 150, which reads as position 0.75.
    return Travel{std::max(c.height - v.height, 0.0f), c.Max().y - v.Max().y};
}

float ScrollRect::VerticalNormalizedPosition() const {
    const std::optional<Travel> travel = Measure();
    if (!travel || travel->Range <= 0.0f) {
        return 1.0f;
    }
    return 1.0f - travel->Scrolled / travel->Range;
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    const std::optional<Travel> travel = Measure();
    if (!travel) {
        return;
    }
    // With a Range of 0 this wants 0, so content that fits is lined up with the viewport's top.
    const float wanted = (1.0f - Mathf::Clamp01(position)) * travel->Range;
    MoveContent(wanted - travel->Scrolled);
}

void ScrollRect::ScrollBy(float pixels) {
    const std::optional<Travel> travel = Measure();
    if (!travel) {
        return;
    }
    // The sum is clamped, not the step: at 550 of 600, a step of 100 moves only 50.
    const float wanted = Mathf::Clamp(travel->Scrolled + pixels, 0.0f, travel->Range);
    MoveContent(wanted - travel->Scrolled);
}

void ScrollRect::MoveContent(float pixels) const {
    RectTransform* content = Content();
    if (content == nullptr || pixels == 0.0f) {
        return;
    }
    // The anchored position is in the parent's units; the travel in pixels.
    const Transform* parent = content->Parent();
    const float perUnit = parent != nullptr ? parent->LossyScale().y : 1.0f;
    if (perUnit == 0.0f) {
        return;
    }
    const Vector2 at = content->AnchoredPosition();
    content->SetAnchoredPosition({at.x, at.y + pixels / perUnit});
}

std::optional<Rect> ScrollRect::ClipRectAt(const GameObject& object) {
    std::optional<Rect> clip;
    const Transform& target = object.GetTransform();
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
        for (const ScrollRect* scroll : o->GetComponents<ScrollRect>()) {
            const RectTransform* viewport = scroll->Enabled() ? scroll->Viewport() : nullptr;
            // A viewport may be a child of the scroll view's object, so an object under the scroll
            // view but outside the viewport is not clipped.
            if (viewport == nullptr || !target.IsChildOf(*viewport)) {
                continue;
            }
            const Rect v = viewport->GetWorldRect();
            clip = clip ? clip->Intersection(v) : v;
        }
    }
    return clip;
}

} // namespace Engine
