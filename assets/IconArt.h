#pragma once

#include "assets/Bitmap.h"

#include <string_view>

namespace Game::Assets {

class SpriteSink;

// The icons: coin, buks (a green note), the experience star, the task
// rewards in their three sizes, the bottom bar's buttons (shop, quick build,
// trash can shut and open, ship, tasks, map, speed-up, settings) and the
// windows' small signs (close, done, lock, video, sound, gift, tourist,
// clock, flags, the hint hand, the map's clouds). Names in SpriteNames.
// Icons are square, 128 pixels (tap targets of the reference size), except
// the task rewards, drawn at their three sizes, the hand and the map's
// clouds; each casts the one soft shadow.
class IconArt {
public:
    static void Draw(SpriteSink& sink);
    // One icon by its name; an empty bitmap for a name it does not draw.
    static Bitmap DrawIcon(std::string_view name);
};

} // namespace Game::Assets
