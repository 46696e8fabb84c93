#pragma once

#include "engine/Rect.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"

#include <array>

namespace Engine {

// The transform of a UI object: a rectangle placed inside its parent's
// rectangle. The anchors are points of the parent's rectangle (0..1 on each
// axis; equal anchors pin a fixed-size rectangle, apart anchors stretch it);
// the pivot is the point of our own rectangle that sits at the anchored
// position, measured from the anchors' reference point. Under a parent that is
// not a RectTransform the parent's rectangle is a point at its origin.
//
// The local position follows from these and is never stored, so resizing a
// parent moves and stretches its children at once. Rectangles do not rotate.
class RectTransform : public Transform {
public:
    Vector2 AnchorMin() const { return mAnchorMin; }
    Vector2 AnchorMax() const { return mAnchorMax; }
    void SetAnchorMin(Vector2 anchor) { mAnchorMin = anchor; }
    void SetAnchorMax(Vector2 anchor) { mAnchorMax = anchor; }
    void SetAnchors(Vector2 min, Vector2 max) {
        mAnchorMin = min;
        mAnchorMax = max;
    }
    Vector2 Pivot() const { return mPivot; }
    void SetPivot(Vector2 pivot) { mPivot = pivot; }
    Vector2 AnchoredPosition() const { return mAnchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { mAnchoredPosition = position; }
    // The size minus the span between the anchors: the size itself when the
    // anchors meet.
    Vector2 SizeDelta() const { return mSizeDelta; }
    void SetSizeDelta(Vector2 delta) { mSizeDelta = delta; }

    // Width and height, in the parent's units (screen pixels on a
    // screen-space canvas).
    Vector2 Size() const;
    // Keeps the anchors and the pivot's place.
    void SetSize(Vector2 size);

    // Our rectangle in local space, the pivot at the origin.
    Rect GetRect() const;
    // The corners in world space, in the order bottom-left, top-left,
    // top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The world corners as an axis-aligned rectangle (z dropped): screen
    // pixels on a screen-space canvas, where clicks are tested.
    Rect GetWorldRect() const;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;

private:
    // Where the anchors put the pivot before the anchored position, in the
    // parent's local space.
    Vector2 AnchorReference() const;
    Rect ParentRect() const;

    Vector2 mAnchorMin{0.5f, 0.5f};
    Vector2 mAnchorMax{0.5f, 0.5f};
    Vector2 mPivot{0.5f, 0.5f};
    Vector2 mAnchoredPosition;
    Vector2 mSizeDelta{100.0f, 100.0f};
    float mZ = 0.0f;
};

} // namespace Engine
