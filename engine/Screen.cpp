#include "engine/Screen.h"

#include <algorithm>

namespace Engine {

// A minimised window reports 0×0; one pixel keeps every division by the
// screen size finite.
void Screen::SetSize(int width, int height) {
    mWidth = std::max(width, 1);
    mHeight = std::max(height, 1);
}

} // namespace Engine
