#include "engine/LayoutElement.h"

#include <algorithm>

namespace Engine {

float LayoutElement::HeightFor(float current) const {
    const float wanted = mPreferredHeight >= 0.0f ? mPreferredHeight : current;
    return std::max(wanted, mMinHeight);
}

} // namespace Engine
