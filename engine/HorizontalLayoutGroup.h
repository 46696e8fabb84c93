#pragma once

#include "engine/LayoutGroup.h"

namespace Engine {

// Lines up the active children of its object from the left (see
// LayoutGroup): a row of tabs or of buttons. Each child's width comes from
// its LayoutElement, else stays as it is; with ChildControlHeight it is
// stretched to the inner height. With FitWidth on, the group takes its
// content's width.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(Axis::Horizontal) {}

    bool ChildControlHeight() const { return ControlsCross(); }
    void SetChildControlHeight(bool control) { SetControlsCross(control); }
    bool FitWidth() const { return Fits(); }
    void SetFitWidth(bool fit) { SetFits(fit); }
    // Padding, the children's widths and the spacing between them.
    float PreferredWidth() const { return PreferredLength(); }
};

} // namespace Engine
