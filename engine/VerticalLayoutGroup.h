#pragma once

#include "engine/Component.h"

namespace Engine {

class RectTransform;

// Stacks the active children of its object from the top down: padding
// inside the edges, spacing between children. Each child is pinned to the
// top-left corner (its anchors move there, its pivot stays); its height comes
// from its LayoutElement, else stays as it is; with ChildControlWidth it is
// stretched to the inner width, else it keeps its width at the left edge.
// Children with a LayoutElement that ignores layout, inactive children and
// children without a RectTransform are left alone.
//
// It lays out when asked (LayoutNow), when enabled, and in every Update while
// LayoutEveryFrame is on (the default), so rows added by game code settle by
// the end of the frame. With FitHeight on, it also sets its own height to its
// content's (a list inside a scroll view). A child that is itself a fitting
// group is laid out first, so nested lists measure right in one pass.
class VerticalLayoutGroup : public Component {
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
    bool ChildControlWidth() const { return mChildControlWidth; }
    void SetChildControlWidth(bool control) { mChildControlWidth = control; }
    bool FitHeight() const { return mFitHeight; }
    void SetFitHeight(bool fit) { mFitHeight = fit; }
    bool LayoutEveryFrame() const { return mLayoutEveryFrame; }
    void SetLayoutEveryFrame(bool everyFrame);

    void LayoutNow();
    // Padding, the children's heights and the spacing between them.
    float PreferredHeight() const;

protected:
    void Awake() override { SetUpdating(mLayoutEveryFrame); }
    void OnEnable() override { LayoutNow(); }
    void Update(float deltaTime) override;

private:
    bool mChildControlWidth = true;
    bool mFitHeight = false;
    bool mLayoutEveryFrame = true;
    float mSpacing = 0.0f;
    Padding mPadding;
};

} // namespace Engine
