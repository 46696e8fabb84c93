#pragma once

#include "assets/AssetManifest.h"
#include "assets/Bitmap.h"
#include "assets/SpriteSink.h"

#include <vector>

namespace Game::Assets {

// Each city's scene: the field background behind the board and the city's
// picture on the map. A background is portrait, the reference screen's
// 1280 × 2272: sky and skyline at the top behind the top bar, a calm ground
// in the middle where the plots sit, the quay and harbour water at the
// bottom. It is drawn at half resolution with 50 pixels per unit, so it
// keeps the reference size in the world at a quarter of the pixels; flat
// shapes lose nothing by it.
//
// Backgrounds are registered as sprites by resource path ("Sprites/" + the
// city's background name), map pictures in the atlas; a locked picture is
// the same card greyed.
class BackgroundArt {
public:
    static constexpr int ReferenceWidth = 1280;
    static constexpr int ReferenceHeight = 2272;
    static constexpr float Resolution = 0.5f;
    static constexpr int CardWidth = 560;
    static constexpr int CardHeight = 380;

    static void Draw(const std::vector<AssetManifest::City>& cities, SpriteSink& sink);
    // The background's size as painted, known before painting it.
    static SpriteSink::PaintedSize BackgroundSize();
    static Bitmap DrawBackground(CityTheme theme);
    // Paints the background into `bitmap`, of BackgroundSize: the whole of
    // it, or the band of it the bitmap holds. It fills shapes only, so a
    // band gets the pixels the whole picture has there.
    static void PaintBackground(CityTheme theme, Bitmap& bitmap);
    static Bitmap DrawMapPicture(CityTheme theme, bool locked);
    // The same without its shadow, into the whole card or a band of it.
    static void PaintMapPicture(CityTheme theme, bool locked, Bitmap& bitmap);
};

} // namespace Game::Assets
