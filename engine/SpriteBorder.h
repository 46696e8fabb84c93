#pragma once

namespace Engine {

// The pixels in from each edge of a sprite's rectangle that a sliced image
// keeps at their own size (see Sprite), and how many of them make one canvas
// unit: a frame painted for the reference screen and kept at a share of its
// pixels (a small window) has that share, so its corners still measure what
// they were painted at.
struct SpriteBorder {
    float Left = 0.0f;
    float Bottom = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float PixelsPerUnit = 1.0f;

    constexpr bool IsSet() const { return Left > 0.0f || Bottom > 0.0f || Right > 0.0f || Top > 0.0f; }
    constexpr bool operator==(const SpriteBorder&) const = default;
};

} // namespace Engine
