#pragma once

namespace Engine {

// Where text sits in its box: the row (upper, middle, lower) and the column
// (left, center, right). For a world-space label the box is a point at the
// object's position, so this is also which point of the text sits there.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

} // namespace Engine
