#pragma once

#include "engine/Rect.h"
#include "engine/Sprite.h"
#include "engine/Vector2.h"

#include <vector>

namespace Engine {

// Cuts a framed sprite into the nine pieces a sliced image draws: four
// corners kept at their painted size, four edges stretched along their
// length, and the middle stretched both ways. Where the target is smaller
// than the two borders across it, both borders shrink alike so the corners
// meet and nothing overlaps.
class NineSlice {
public:
    struct Piece {
        // In the texture's pixels, from its lower-left corner.
        Rect Source;
        // Where it goes, in the target's units.
        Rect Target;
    };

    // `source` is the sprite's rectangle in its texture, `target` the
    // rectangle drawn into, `scale` the target's units per sprite pixel
    // across and up. Pieces that cover nothing (a border of 0, a middle
    // squeezed out) are left out; bottom row first, left to right.
    static std::vector<Piece> Cut(const Rect& source, const Sprite::Border& border, const Rect& target,
                                  Vector2 scale);

    NineSlice() = delete;
};

} // namespace Engine
