#pragma once

#include "engine/Component.h"

namespace Engine {

class RectTransform;

// Lines up the active children of its object along one axis: padding
// inside the edges, spacing between children. Each child is pinned to the
// top-left corner (its anchors move there, its pivot stays). Its length
// along the line comes from its LayoutElement, else stays as it is; across
// the line it is stretched to the inner size when the group controls it,
// else it keeps its size at the top or left edge. Children with a
// LayoutElement that ignores layout, inactive children and children without
// a RectTransform are left alone.
//
// It lays out when asked (LayoutNow), when enabled, and in every Update while
// LayoutEveryFrame is on (the default), so rows added by game code settle by
// the end of the frame. With fitting on, it also sets its own length to its
// content's (a list inside a scroll view). A child that is itself a fitting
// group is laid out first, so nested lists measure right in one pass.
//
// VerticalLayoutGroup and HorizontalLayoutGroup say which axis.
class LayoutGroup : public Component {
public:
    struct Padding {
        float Left = 0.0f;
        float Right = 0.0f;
        float Top = 0.0f;
        float Bottom = 0.0f;
    };

    float Spacing() const { return mSpacing; }
    void SetSpacing(float spacing) { mSpacing = spacing; }
    const Padding& GetPadding() const { return mPadding; }
    void SetPadding(Padding padding) { mPadding = padding; }
    bool LayoutEveryFrame() const { return mLayoutEveryFrame; }
    void SetLayoutEveryFrame(bool everyFrame);

    void LayoutNow();

protected:
    enum class Axis { Horizontal, Vertical };
    explicit LayoutGroup(Axis axis) : mAxis(axis) {}

    // Padding along the line, the children's lengths and the spacing
    // between them.
    float PreferredLength() const;
    bool ControlsCross() const { return mControlCross; }
    void SetControlsCross(bool control) { mControlCross = control; }
    bool Fits() const { return mFit; }
    void SetFits(bool fit) { mFit = fit; }

    void Awake() override { SetUpdating(mLayoutEveryFrame); }
    void OnEnable() override { LayoutNow(); }
    void Update(float deltaTime) override;

private:
    Axis mAxis;
    bool mControlCross = true;
    bool mFit = false;
    bool mLayoutEveryFrame = true;
    float mSpacing = 0.0f;
    Padding mPadding;
};

} // namespace Engine
