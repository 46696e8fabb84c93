/*
 * Derives a UI rectangle from anchors, pivot, anchored position and size delta, afresh on each
 * call. Size and AnchorReference start from ParentRect, which asks the parent's GetRect and so
 * climbs until a parent is no RectTransform. The setters run the same sums backwards, so their
 * result depends on the parent's size at that moment.
 */
#include "engine/RectTransform.h"

namespace Engine {

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = dynamic_cast<const RectTransform*>(Parent());
    return parent != nullptr ? parent->GetRect() : Rect{};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    const Vector2 min = parent.Min() + Vector2::Scale(mAnchorMin, parent.Size());
    const Vector2 max = parent.Min() + Vector2::Scale(mAnchorMax, parent.Size());
    // In a parent 200 wide with a centred pivot, anchors 0 and 1 give -100 and 100; our pivot 0.25
    // puts the reference at -50.
    return min + Vector2::Scale(max - min, mPivot);
}

Vector2 RectTransform::Size() const {
    const Vector2 parentSize = ParentRect().Size();
    return Vector2::Scale(mAnchorMax - mAnchorMin, parentSize) + mSizeDelta;
}

void RectTransform::SetSize(Vector2 size) {
    // Anchors 0 to 1 in a parent 200 wide span 200, so a size of 150 stores -50.
    mSizeDelta = size - Vector2::Scale(mAnchorMax - mAnchorMin, ParentRect().Size());
}

Rect RectTransform::GetRect() const {
    const Vector2 size = Size();
    return {-mPivot.x * size.x, -mPivot.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = GetRect();
    return {TransformPoint({r.x, r.y}), TransformPoint({r.x, r.y + r.height}),
            TransformPoint({r.x + r.width, r.y + r.height}), TransformPoint({r.x + r.width, r.y})};
}

Rect RectTransform::GetWorldRect() const {
    const std::array<Vector3, 4> corners = GetWorldCorners();
    // Bottom-left and top-right, swapped by a negative scale if need be.
    return Rect::MinMax(corners[0].XY(), corners[2].XY());
}

Vector3 RectTransform::LocalPosition() const {
    const Vector2 p = AnchorReference() + mAnchoredPosition;
    return {p.x, p.y, mZ};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    mAnchoredPosition = position.XY() - AnchorReference();
    mZ = position.z;
}

} // namespace Engine
