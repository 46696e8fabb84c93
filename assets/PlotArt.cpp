/*
 * Paints the tile for a plot and registers it with the sprite sink. Draw walks the plots and hands
 * the sink a callback for each new sprite name; the callback runs DrawPlot, which picks colours
 * through LookOf and layers side, face, ring and padlock. The size and pivot given to the sink are
 * worked out from the same constants as the painting, so they must change together.
 */
#include "assets/PlotArt.h"

#include "assets/Colors.h"
#include "assets/Painter.h"
#include "assets/SpriteSink.h"

namespace Game::Assets {

namespace {

constexpr float FaceWidth = 270.0f;
constexpr float FaceHeight = 160.0f;
// Face and edge take 160 + 18 = 178 of the 210 rows, which leaves 16 above and below for the
// outline and shadow.
constexpr float Edge = 18.0f;
constexpr float Radius = 46.0f;

struct Look {
    Engine::Color Face;
    Engine::Color Side;
    // Below 1 this also selects the path in DrawPlot that skips the drop shadow.
    float Opacity;
};

// Free leaves the switch and shares the final return, so a value outside the listed looks is drawn
// as free.
Look LookOf(AssetManifest::PlotLook look) {
    switch (look) {
    case AssetManifest::PlotLook::Locked:
        return {Colors::Rgb(0xB4B3BE), Colors::Rgb(0x8F8E9C), 1.0f};
    case AssetManifest::PlotLook::Unavailable:
        return {Colors::Rgb(0xF2EEE6), Colors::Rgb(0xD6CFC2), 0.32f};
    case AssetManifest::PlotLook::Free:
        break;
    }
    return {Colors::Rgb(0xF6F1E6), Colors::Rgb(0xCDBFA8), 1.0f};
}

} // namespace

Bitmap PlotArt::DrawPlot(AssetManifest::PlotLook look) {
    const Look colors = LookOf(look);
    Bitmap tile(Width, Height);
    Painter painter(tile);
    const float left = (Width - FaceWidth) * 0.5f;
    const float top = (Height - FaceHeight - Edge) * 0.5f;
    // The front edge first, then the face over it.
    const Shape side = Shape::Rect(left, top + Edge, FaceWidth, FaceHeight, Radius);
    const Shape face = Shape::Rect(left, top, FaceWidth, FaceHeight, Radius);
    // The outline runs round the union, so no dark line is drawn where the face meets its front
    // edge.
    painter.FillOutlined(side.Union(face), colors.Side);
    painter.Fill(face, colors.Face);
    // A faint inset ring, where a building's shadow will sit.
    painter.Stroke(face.Inflate(-16.0f), Colors::Shade(colors.Face, 0.93f), 3.0f);
    if (look == AssetManifest::PlotLook::Locked) {
        const float cx = Width * 0.5f;
        const float cy = top + FaceHeight * 0.5f + 6.0f;
        const Engine::Color lock = Colors::Rgb(0x7A7988);
        painter.Stroke(Shape::Rect(cx - 14.0f, cy - 34.0f, 28.0f, 40.0f, 14.0f), lock, 7.0f);
        // The body spans cy - 16 to cy + 20 and goes over the shackle, which reaches down to cy +
        // 6, hiding its lower end.
        painter.FillOutlined(Shape::Rect(cx - 24.0f, cy - 16.0f, 48.0f, 36.0f, 7.0f), lock);
        painter.Fill(Shape::Circle(cx, cy, 5.0f), colors.Face);
    }
    if (colors.Opacity < 1.0f) {
        // Only a trace of the tile, and no shadow: nothing will stand here.
        Bitmap faded(Width, Height);
        // The finished tile is faded in one go; fading each layer instead would let the side show
        // through the face.
        faded.Draw(tile, 0.0f, 0.0f, 1.0f, colors.Opacity);
        return faded;
    }
    tile.AddDropShadow(0.0f, 5.0f, 10.0f, Colors::Rgb(0x1E1A2E, 0.22f));
    return tile;
}

void PlotArt::Draw(const std::vector<AssetManifest::Plot>& plots, SpriteSink& sink) {
    for (const AssetManifest::Plot& plot : plots) {
        // A name the sink already holds is skipped, even if this plot has another look.
        if (plot.Sprite.empty() || sink.Has(plot.Sprite)) {
            continue;
        }
        // The pivot sits in the middle of the face, not of the whole tile.
        const float faceCentre = (Height - FaceHeight - Edge) * 0.5f + FaceHeight * 0.5f;
        const AssetManifest::PlotLook look = plot.Look;
        // The face centre is 16 + 80 = 96 rows down, so the pivot height is 1 - 96 / 210, about
        // 0.54. The look is captured by value, so the callback keeps no reference to the plot.
        sink.AddSprite(
            plot.Sprite, [look] { return DrawPlot(look); }, {0.5f, 1.0f - faceCentre / Height},
            SpriteSink::PixelsPerUnit, SpriteSink::PaintedSize{Width, Height});
    }
}

} // namespace Game::Assets
