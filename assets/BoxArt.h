#pragma once

#include "assets/AssetManifest.h"
#include "assets/Bitmap.h"

#include <vector>

namespace Game::Assets {

class SpriteSink;

// The boxes a new building arrives in, drawn over it until it is opened: a
// cardboard box with tape, or a golden gift box with a ribbon and a bow.
// Each is an atlas sprite (pivot at its foot, like the buildings) and the
// material "Materials/" + its name, which the box-opening effect uses.
class BoxArt {
public:
    static constexpr int Width = 240;
    static constexpr int Height = 250;
    // Rows of transparent pixels under the box's foot.
    static constexpr int FootPadding = 14;

    static void Draw(const std::vector<AssetManifest::Box>& boxes, SpriteSink& sink);
    static Bitmap DrawBox(AssetManifest::BoxLook look);
};

} // namespace Game::Assets
