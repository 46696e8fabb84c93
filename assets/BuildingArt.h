#pragma once

#include "assets/AssetManifest.h"
#include "assets/Bitmap.h"
#include "engine/Vector2.h"

#include <vector>

namespace Game::Assets {

class SpriteSink;

// The buildings of every city. A building's place in its city's ladder picks
// its kind, rising from a small cottage through houses and shops to towers
// and landmark skyscrapers: each step up changes height, width, roof,
// window rows and colour, so two neighbouring levels are easy to tell apart.
// The city picks the palette and its own roofs (curved eaves and neon in
// Tokyo, chimneys and a clock tower in London, a water tower in New York).
//
// Four sprites each: on the field (pivot at the foot of the walls), its soft
// shadow (pivot in the middle), a square icon for windows, and that icon as
// a greyed silhouette for locked shop rows.
class BuildingArt {
public:
    // Square icons are this many pixels wide and high.
    static constexpr int IconSize = 200;
    // Shadows are soft all over, so they are drawn at half resolution (and
    // half the pixels per unit, which keeps their size in the world).
    static constexpr float ShadowResolution = 0.5f;

    static void Draw(const std::vector<AssetManifest::Building>& buildings, SpriteSink& sink);

    struct Picture {
        Bitmap Image;
        // The engine's pivot: from the lower-left corner, 0..1 of the size.
        Engine::Vector2 Pivot;
    };
    static Picture DrawField(const AssetManifest::Building& building);
    static Bitmap DrawShadow(const AssetManifest::Building& building);
    // The field picture, the icon, and the locked icon made from the icon.
    struct Set {
        Picture Field;
        Bitmap Icon;
        Bitmap Locked;
    };
    static Set DrawSet(const AssetManifest::Building& building);
};

} // namespace Game::Assets
