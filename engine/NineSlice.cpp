/*
 * Works out which part of a sprite goes where when it is drawn as a stretched frame. Split cuts
 * each axis into three bands on its own, and Cut pairs the bands of both axes into up to nine
 * pieces.
 */
#include "engine/NineSlice.h"

#include <array>
#include <cmath>

namespace Engine {

namespace {

// The edges of the three bands along one axis, in the source and in the
// target: start, end of the first border, start of the second, end.
struct Bands {
    std::array<float, 4> Source;
    std::array<float, 4> Target;
};

Bands Split(float sourceStart, float sourceLength, float first, float second, float targetStart,
            float targetLength, float scale) {
    // The scale's sign is dropped, so a mirrored scale still gives borders of positive width.
    float a = first * std::fabs(scale);
    float b = second * std::fabs(scale);
    // Borders of 10 and 30 in a target of 20 are halved to 5 and 15, which leaves the middle band
    // no width. The source edges stay as they are, so the whole border is still drawn, only
    // smaller. The second test keeps the division from a zero sum.
    if (a + b > targetLength && a + b > 0.0f) {
        const float fit = targetLength / (a + b);
        a *= fit;
        b *= fit;
    }
    return {
        {sourceStart, sourceStart + first, sourceStart + sourceLength - second, sourceStart + sourceLength},
        {targetStart, targetStart + a, targetStart + targetLength - b, targetStart + targetLength}};
}

} // namespace

std::vector<NineSlice::Piece> NineSlice::Cut(const Rect& source, const Sprite::Border& border,
                                             const Rect& target, Vector2 scale) {
    const Bands across =
        Split(source.x, source.width, border.Left, border.Right, target.x, target.width, scale.x);
    const Bands up =
        Split(source.y, source.height, border.Bottom, border.Top, target.y, target.height, scale.y);
    std::vector<Piece> pieces;
    pieces.reserve(9);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect from = Rect::MinMax({across.Source[column], up.Source[row]},
                                           {across.Source[column + 1], up.Source[row + 1]});
            const Rect to = Rect::MinMax({across.Target[column], up.Target[row]},
                                         {across.Target[column + 1], up.Target[row + 1]});
            // Either side can be empty by itself: a zero border has no source, a squeezed middle
            // has no target.
            if (from.width > 0.0f && from.height > 0.0f && to.width > 0.0f && to.height > 0.0f) {
                pieces.push_back({from, to});
            }
        }
    }
    return pieces;
}

} // namespace Engine
