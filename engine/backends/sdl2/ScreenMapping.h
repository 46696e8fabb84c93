#pragma once

#include "engine/Color.h"
#include "engine/Vector2.h"

#include <cstdint>

namespace Engine {

// The arithmetic between the engine's screen and SDL's, kept apart from SDL so
// it can be tested alone. The engine counts pixels from the bottom-left, y up;
// SDL from the top-left, y down. Mouse positions come in window points, which
// on a HiDPI screen are fewer than the drawable's pixels.
class ScreenMapping {
public:
    struct Bytes {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;
        constexpr bool operator==(const Bytes&) const = default;
    };

    // A y on one side to the other; the same formula both ways.
    static float FlipY(float y, float height) { return height - y; }

    // A mouse position in window points to the pointer: the centre of the
    // pixel under it, in drawable pixels, origin bottom-left.
    static Vector2 MouseToPointer(float x, float y, Vector2 windowSize, Vector2 drawableSize);
    // A finger's position (0..1 across the window, from the top-left) to the
    // pointer, in drawable pixels.
    static Vector2 FingerToPointer(float x, float y, Vector2 drawableSize);

    // A colour as bytes: each channel clamped to [0, 1] (a tint above one
    // cannot brighten on this renderer) and rounded.
    static Bytes ToBytes(Color color);
};

} // namespace Engine
