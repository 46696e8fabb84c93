#pragma once

#include "assets/Bitmap.h"

#include <string_view>

namespace Game::Assets {

class SpriteSink;

// The frames windows and the HUD are built from: buttons (a face over a
// darker lip), the window panel, its title ribbon, list rows, toasts, the
// HUD's value holders, the round level badge, progress bars, the task
// bubble, tabs, and plain white fills to tint. Names in SpriteNames. Each
// frame has a border round its corners and outline, so a sliced image shows
// it at any size with its corners as painted.
class FrameArt {
public:
    static void Draw(SpriteSink& sink);
    // One frame by its name; an empty bitmap for a name it does not draw.
    static Bitmap DrawFrame(std::string_view name);
};

} // namespace Game::Assets
