/*
 * Picks the length an object gets in a layout group, by one rule for both axes.
 */
#include "engine/LayoutElement.h"

#include <algorithm>

namespace Engine {

namespace {

// A preferred length of 0 counts as set; with -1, a current 50 and a minimum of 80 give 80.
float LengthFor(float current, float preferred, float least) {
    return std::max(preferred >= 0.0f ? preferred : current, least);
}

} // namespace

float LayoutElement::HeightFor(float current) const {
    return LengthFor(current, mPreferredHeight, mMinHeight);
}

float LayoutElement::WidthFor(float current) const {
    return LengthFor(current, mPreferredWidth, mMinWidth);
}

} // namespace Engine
