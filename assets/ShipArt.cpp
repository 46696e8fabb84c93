/*
 * Paints side-on ships as vector shapes from a fixed table of designs. A ship's rank picks a row,
 * and that row alone sets every proportion, so the harbour picture and the icon share one drawing
 * routine and differ only in scale and origin. The routine works in ship units with y down and the
 * waterline at zero, so everything above water has a negative y, and it paints back to front,
 * later parts hiding the feet of earlier ones. Picture size, pivot and painter origin are computed
 * separately from the same paddings and must change together.
 */
#include "assets/ShipArt.h"

#include "assets/Colors.h"
#include "assets/Painter.h"
#include "assets/SpriteSink.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Game::Assets {

namespace {

using Engine::Color;
using Engine::Vector2;

struct Design {
    // Stern to bow at deck level, in units that are pixels in the harbour picture; the bow tip
    // reaches a little further.
    float Length;
    // Height of the deck above the waterline; the rake of the bow, the stripe and the porthole
    // spacing scale with it.
    float Hull;
    Color HullColor;
    Color Stripe;
    Color Upper;
    int Decks;
    int Funnels;
    // Read only when Funnels is above zero, so designs without funnels leave it empty.
    Color Funnel;
    bool Mast;
    // Besides adding oars, this moves the mast, swaps its flag for a sail and rules out portholes.
    bool Oars;
    bool Sleek;
};

// Poor boat, small vessel, solid yacht, excellent yacht, cruise ship, giant
// ferry, brilliant yacht, the liner.
constexpr std::array<Design, 8> Fleet = {{
    {230,
     44,
     Colors::Rgb(0xB9794A),
     Colors::Rgb(0xE8C48E),
     Colors::Rgb(0xF2E6D0),
     0,
     0,
     {},
     true,
     true,
     false},
    {280,
     50,
     Colors::Rgb(0x3E78B5),
     Colors::Rgb(0xF4F1EA),
     Colors::Rgb(0xF4F1EA),
     1,
     0,
     {},
     true,
     false,
     false},
    {330,
     54,
     Colors::Rgb(0xF4F1EA),
     Colors::Rgb(0x2F5D8A),
     Colors::Rgb(0xF7F5EF),
     2,
     0,
     {},
     true,
     false,
     true},
    {380,
     58,
     Colors::Rgb(0x283A5E),
     Colors::Rgb(0xF7C531),
     Colors::Rgb(0xF7F5EF),
     3,
     0,
     {},
     true,
     false,
     true},
    {440, 66, Colors::Rgb(0xF7F5EF), Colors::Rgb(0x3E78B5), Colors::Rgb(0xF7F5EF), 4, 1,
     Colors::Rgb(0xE0474C), false, false, false},
    {500, 74, Colors::Rgb(0x2F6E6A), Colors::Rgb(0xF4F1EA), Colors::Rgb(0xF4F1EA), 4, 2,
     Colors::Rgb(0xF7C531), false, false, false},
    {540,
     62,
     Colors::Rgb(0xF7F5EF),
     Colors::Rgb(0xD9A43A),
     Colors::Rgb(0xFFF8E6),
     4,
     0,
     {},
     true,
     false,
     true},
    {620, 84, Colors::Rgb(0x2B2730), Colors::Rgb(0xC2433E), Colors::Rgb(0xF4F1EA), 4, 4,
     Colors::Rgb(0xE98A3A), true, false, false},
}};

// With as many ranks as designs, the rank is the index. Otherwise ranks are spread over the table
// so the first and last still get its ends: four ranks give 0, 2.33, 4.67 and 7, rounded to 0, 2,
// 5 and 7. A lone rank gets the first design, and a rank out of range is clamped.
const Design& DesignOf(const AssetManifest::Ship& ship) {
    const int ranks = std::max(ship.Ranks, 1);
    const int rank = std::clamp(ship.Rank, 0, ranks - 1);
    const int index = ranks == static_cast<int>(Fleet.size())
                          ? rank
                          : static_cast<int>(std::lround(static_cast<float>(rank) * (Fleet.size() - 1) /
                                                         std::max(ranks - 1, 1)));
    return Fleet[static_cast<std::size_t>(index)];
}

// Funnels and mast both rise from the top deck, so the taller counts, not their sum. The last
// design gives 84 + max(104 + 56, 104 + 70, 40) = 258. The 26 per deck must match the deck pitch
// in Paint, or tall ships are cut off.
float Height(const Design& d) {
    const float decks = static_cast<float>(d.Decks) * 26.0f;
    const float funnel = d.Funnels > 0 ? 56.0f : 0.0f;
    const float mast = d.Mast ? 70.0f : 0.0f;
    return d.Hull + std::max({decks + funnel, decks + mast, 40.0f});
}

constexpr float HarbourPadding = 16.0f;

int HarbourHeight(const Design& d) {
    return static_cast<int>(std::ceil(Height(d) + 20.0f + HarbourPadding * 2.0f));
}

// The waterline, 10 pixels above the padding at the foot.
Engine::Vector2 HarbourPivot(const Design& d) {
    // A fraction of the height measured from the foot: 26 / 310, about 0.084, for the longest
    // ship. PaintHarbour puts its origin the same 26 pixels up.
    return {0.5f, (HarbourPadding + 10.0f) / static_cast<float>(HarbourHeight(d))};
}

// Paints the ship with its waterline at the middle of its length, at (0, 0).
void Paint(Painter& p, const Design& d) {
    const float half = d.Length * 0.5f;
    const float sternX = -half;
    const float bowX = half;
    const float deckY = -d.Hull;
    // Funnels and the mast stand behind the decks.
    float top = deckY - static_cast<float>(d.Decks) * 26.0f;
    if (d.Funnels > 0) {
        const float span = d.Length * 0.42f;
        for (int i = 0; i < d.Funnels; ++i) {
            // Spreads the funnels evenly about the middle: four on a length of 620 stand at
            // -130.2, -43.4, 43.4 and 130.2. A single funnel takes the other branch, which gives 0
            // and avoids dividing by zero.
            const float x =
                -span * 0.5f + (d.Funnels > 1 ? span * static_cast<float>(i) / (d.Funnels - 1) : span * 0.5f);
            const Shape funnel = Shape::Polygon({{x - 16.0f, top + 6.0f},
                                                 {x - 12.0f, top - 50.0f},
                                                 {x + 16.0f, top - 50.0f},
                                                 {x + 18.0f, top + 6.0f}})
                                     .Inflate(2.0f);
            p.FillOutlined(funnel, d.Funnel);
            // The dark cap is a band wider than the funnel, clipped to it so that its sides follow
            // the slope.
            p.Fill(funnel.Intersect(Shape::Rect(x - 30.0f, top - 56.0f, 60.0f, 14.0f)),
                   Colors::Rgb(0x2B2730));
        }
    }
    if (d.Mast) {
        // Forward of the funnels on a liner, amidships elsewhere.
        const float x = d.Oars ? -6.0f : d.Funnels > 0 ? d.Length * 0.3f : d.Length * 0.08f;
        const float mastTop = top - 64.0f;
        p.FillOutlined(Shape::Capsule({x, top + 4.0f}, {x, mastTop}, 3.0f), Colors::Rgb(0x6B5A4E));
        if (d.Oars) {
            // The little boat carries a sail instead of decks.
            p.FillOutlined(
                Shape::Polygon({{x + 6.0f, mastTop + 4.0f}, {x + 6.0f, top - 4.0f}, {x + 62.0f, top - 4.0f}})
                    .Inflate(2.0f),
                Colors::Rgb(0xF4EEE2));
        } else {
            p.FillOutlined(
                Shape::Polygon(
                    {{x + 4.0f, mastTop + 2.0f}, {x + 30.0f, mastTop + 10.0f}, {x + 4.0f, mastTop + 18.0f}}),
                Colors::Rgb(0xE0474C));
        }
    }
    // Decks: each shorter than the one below, set back from the bow.
    for (int i = 0; i < d.Decks; ++i) {
        // The stern end moves in by 0.6 of this and the bow end by all of it. A sleek deck is
        // therefore 0.58 - 0.144 * i of the length: 0.148 for the fourth, but only 0.004 for a
        // fifth, so another deck needs gentler factors.
        const float shrink = static_cast<float>(i) * d.Length * (d.Sleek ? 0.09f : 0.05f);
        const float left = sternX + d.Length * 0.12f + shrink * 0.6f;
        const float right = bowX - d.Length * (d.Sleek ? 0.3f : 0.2f) - shrink;
        const float y = deckY - static_cast<float>(i + 1) * 26.0f;
        // The plain deck is 28 tall on a pitch of 26, so it overlaps what is below and leaves no
        // gap. Going upwards, each deck covers the top edge of the one beneath.
        const Shape deck =
            d.Sleek
                ? Shape::Polygon(
                      {{left, y + 26.0f}, {left + 6.0f, y}, {right - 14.0f, y}, {right + 10.0f, y + 26.0f}})
                      .Inflate(2.0f)
                : Shape::Rect(left, y, right - left, 28.0f, 5.0f);
        p.FillOutlined(deck, d.Upper);
        // A row of windows on every deck.
        const Shape band = Shape::Rect(left + 12.0f, y + 8.0f, right - left - 24.0f, 11.0f, 4.0f);
        if (d.Sleek) {
            p.Fill(band, Colors::Rgb(0x2B3A55));
        } else {
            // Windows are 11 wide and start before right - 14, so the last one ends at least 3
            // short of the deck's edge.
            for (float x = left + 14.0f; x < right - 14.0f; x += 20.0f) {
                p.Fill(Shape::Rect(x, y + 8.0f, 11.0f, 11.0f, 3.0f), Colors::Rgb(0x5D7391));
            }
        }
    }
    // The hull: a flat stern, a raked bow, a gentle sheer.
    const Shape hull = Shape::Polygon({{sternX, deckY},
                                       {bowX + 14.0f, deckY - 8.0f},
                                       {bowX - d.Hull * 0.5f, 0.0f},
                                       {sternX + d.Hull * 0.35f, 0.0f}})
                           .Inflate(3.0f);
    // Painted after the decks, so the hull covers the bottom edge of the lowest one.
    p.FillOutlined(hull, d.HullColor);
    p.Fill(
        hull.Intersect(Shape::Rect(sternX - 10.0f, deckY + d.Hull * 0.32f, d.Length + 40.0f, d.Hull * 0.16f)),
        d.Stripe);
    // Their centres sit at 0.2 of the hull's height and the stripe starts at 0.32. With a radius
    // of 4.5 they clear it on a hull of 58 (16.1 against 18.56), but would touch it on one below
    // 37.5.
    if (!d.Oars && d.Decks >= 3) {
        // Portholes along the hull.
        for (float x = sternX + d.Hull * 0.6f; x < bowX - d.Hull * 0.8f; x += 26.0f) {
            p.Fill(Shape::Circle(x, deckY + d.Hull * 0.2f, 4.5f), Colors::Tint(d.HullColor, 0.55f));
        }
    }
    if (d.Oars) {
        // The oars lie over the hull and end 10 below the waterline, within the 26 pixels the
        // harbour picture keeps there.
        for (const float x : {-40.0f, 30.0f}) {
            p.FillOutlined(Shape::Capsule({x, deckY + 10.0f}, {x - 34.0f, 10.0f}, 3.0f),
                           Colors::Rgb(0x8C5A38));
        }
    }
    // The waterline.
    p.Fill(Shape::Rect(sternX + d.Hull * 0.2f, -4.0f, d.Length - d.Hull * 0.6f, 6.0f, 3.0f),
           Colors::Rgb(0xFFFFFF, 0.5f));
}

SpriteSink::PaintedSize HarbourSize(const Design& d) {
    // The extra 40 leaves 20 at each end, enough for the bow, which reaches 17 past the nominal
    // length once inflated.
    return {static_cast<int>(std::ceil(d.Length + 40.0f + HarbourPadding * 2.0f)), HarbourHeight(d)};
}

} // namespace

ShipArt::Picture ShipArt::DrawHarbour(const AssetManifest::Ship& ship) {
    const Design& d = DesignOf(ship);
    const auto [width, height] = HarbourSize(d);
    Picture picture{Bitmap(width, height), HarbourPivot(d)};
    PaintHarbour(ship, picture.Image);
    return picture;
}

// The origin comes from the size the bitmap reports, so the ship lands on its pivot only if that
// is the full HarbourSize, even when a band is being painted.
void ShipArt::PaintHarbour(const AssetManifest::Ship& ship, Bitmap& bitmap) {
    const Design& d = DesignOf(ship);
    Painter painter(bitmap, 1.0f,
                    {static_cast<float>(bitmap.Width()) * 0.5f,
                     static_cast<float>(bitmap.Height()) - HarbourPadding - 10.0f});
    Paint(painter, d);
}

Bitmap ShipArt::DrawIcon(const AssetManifest::Ship& ship) {
    const Design& d = DesignOf(ship);
    Bitmap bitmap(IconSize, IconSize);
    const float box = IconSize - 40.0f;
    // The tighter of width and height wins, keeping proportions. A length of 230 gives 160 / 270,
    // about 0.59, against 160 / 134 for its height.
    const float scale = std::min(box / (d.Length + 40.0f), box / (Height(d) + 20.0f));
    // Half the scaled height below the middle, which centres the ship vertically.
    const float waterline = IconSize * 0.5f + Height(d) * scale * 0.5f;
    Painter painter(bitmap, scale, {IconSize * 0.5f, waterline});
    // Outlines thin with the scale but stop at 1.6, so the longest ship, at a scale of about 0.24,
    // keeps a visible edge.
    painter.SetOutlineWidth(std::clamp(3.0f * scale, 1.6f, 3.0f));
    Paint(painter, d);
    // Added last, since the shadow is made from the finished picture.
    bitmap.AddDropShadow(0.0f, 5.0f, 10.0f, Colors::Rgb(0x1E1A2E, 0.3f));
    return bitmap;
}

// Names that are empty or already in the sink are skipped. The callbacks hold their own copy of
// the ship, so they do not depend on the list outliving this call.
void ShipArt::Draw(const std::vector<AssetManifest::Ship>& ships, SpriteSink& sink) {
    for (const AssetManifest::Ship& ship : ships) {
        if (!ship.GameSprite.empty() && !sink.Has(ship.GameSprite)) {
            // The liners are hundreds of pixels long: painted in bands.
            sink.AddBandedSprite(
                ship.GameSprite, [ship](Bitmap& bitmap) { PaintHarbour(ship, bitmap); },
                HarbourPivot(DesignOf(ship)), SpriteSink::PixelsPerUnit, HarbourSize(DesignOf(ship)));
        }
        if (!ship.UISprite.empty() && !sink.Has(ship.UISprite)) {
            sink.AddSprite(
                ship.UISprite, [ship] { return DrawIcon(ship); }, {0.5f, 0.5f}, SpriteSink::PixelsPerUnit,
                SpriteSink::PaintedSize{IconSize, IconSize});
        }
    }
}

} // namespace Game::Assets
