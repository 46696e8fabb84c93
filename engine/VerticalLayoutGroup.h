#pragma once

#include "engine/LayoutGroup.h"

namespace Engine {

// Stacks the active children of its object from the top down (see
// LayoutGroup): each child's height comes from its LayoutElement, else stays
// as it is; with ChildControlWidth it is stretched to the inner width. With
// FitHeight on, the group takes its content's height.
class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(Axis::Vertical) {}

    bool ChildControlWidth() const { return ControlsCross(); }
    void SetChildControlWidth(bool control) { SetControlsCross(control); }
    bool FitHeight() const { return Fits(); }
    void SetFitHeight(bool fit) { SetFits(fit); }
    // Padding, the children's heights and the spacing between them.
    float PreferredHeight() const { return PreferredLength(); }
};

} // namespace Engine
