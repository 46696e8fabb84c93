#pragma once

#include "assets/AssetManifest.h"
#include "assets/Bitmap.h"
#include "engine/Vector2.h"

#include <vector>

namespace Game::Assets {

class SpriteSink;

// The tourist ships, from a little rowing boat to a four-funnelled liner,
// side on and heading right. Each rung is longer, with more decks, windows
// and funnels. Two sprites each: the big one on the harbour (pivot at the
// waterline) and a square icon for windows and the HUD.
class ShipArt {
public:
    static constexpr int IconSize = 200;

    static void Draw(const std::vector<AssetManifest::Ship>& ships, SpriteSink& sink);

    struct Picture {
        Bitmap Image;
        Engine::Vector2 Pivot;
    };
    static Picture DrawHarbour(const AssetManifest::Ship& ship);
    // The harbour picture into a bitmap of its size: the whole of it or a band.
    static void PaintHarbour(const AssetManifest::Ship& ship, Bitmap& bitmap);
    static Bitmap DrawIcon(const AssetManifest::Ship& ship);
};

} // namespace Game::Assets
