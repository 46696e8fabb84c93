#pragma once

#include "assets/AssetManifest.h"
#include "assets/Bitmap.h"

#include <vector>

namespace Game::Assets {

class SpriteSink;

// The plots of the field: a soft rounded tile with a thicker front edge.
// Free plots are light, locked ones greyed with a small padlock, unavailable
// ones only a faint trace, so the board shows at a glance where a building
// can go. The tiles are the same in every city: they sit on the city's
// ground, which carries the colour. Pivot in the middle of the top face.
class PlotArt {
public:
    static constexpr int Width = 300;
    static constexpr int Height = 210;

    static void Draw(const std::vector<AssetManifest::Plot>& plots, SpriteSink& sink);
    static Bitmap DrawPlot(AssetManifest::PlotLook look);
};

} // namespace Game::Assets
