#pragma once

#include "engine/Vector2.h"

namespace Engine {

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included, so a click on the border of a button counts.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;

    // The rectangle spanning two corners, in any order.
    static constexpr Rect MinMax(Vector2 a, Vector2 b) {
        const float x0 = a.x < b.x ? a.x : b.x;
        const float y0 = a.y < b.y ? a.y : b.y;
        const float x1 = a.x < b.x ? b.x : a.x;
        const float y1 = a.y < b.y ? b.y : a.y;
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // The overlap of two rectangles; zero-sized, at the nearer corner, when
    // they do not meet.
    constexpr Rect Intersection(const Rect& o) const {
        const float x0 = x > o.x ? x : o.x;
        const float y0 = y > o.y ? y : o.y;
        const float x1 = Max().x < o.Max().x ? Max().x : o.Max().x;
        const float y1 = Max().y < o.Max().y ? Max().y : o.Max().y;
        return {x0, y0, x1 > x0 ? x1 - x0 : 0.0f, y1 > y0 ? y1 - y0 : 0.0f};
    }
};

} // namespace Engine
