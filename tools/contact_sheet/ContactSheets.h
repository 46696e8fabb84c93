#pragma once

#include "assets/Bitmap.h"

#include <functional>
#include <string>

namespace Tools {

// The generated art laid out to be looked at: each city's ladder on the
// field, the building icons, the board pieces, the interface sprites, and
// each city's board as a player would see it.
class ContactSheets {
public:
    // Gets each sheet with its file name as soon as it is drawn, so only one
    // is held at a time.
    using Writer = std::function<void(const std::string& file, const Game::Assets::Bitmap& sheet)>;

    static void Draw(const Writer& write);
};

} // namespace Tools
