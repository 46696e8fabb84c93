#pragma once

#include "engine/Color.h"

namespace Engine {

// A thin band of colour round every glyph, drawn under the text, so light
// text reads over a busy picture. Its width is in the units of the text's
// own size (canvas pixels for a Label, world units for a TextMesh) and
// scales with it; a width of 0 draws none.
struct TextOutline {
    Color Tint = Color::Clear();
    float Width = 0.0f;

    // The house outline under white text over the board: near-black, a touch
    // see-through so it does not look cut out.
    static constexpr Color Dark{0.10f, 0.08f, 0.12f, 0.85f};

    static constexpr TextOutline None() { return {}; }
    bool Visible() const { return Width > 0.0f && Tint.a > 0.0f; }
    constexpr bool operator==(const TextOutline&) const = default;
};

} // namespace Engine
