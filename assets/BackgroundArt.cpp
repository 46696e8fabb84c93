/*
 * Paints a city scene in layers from back to front, each covering the loose lower edges of the one
 * before. The full background and the small map card run the same scene code with different
 * layouts. One generator, seeded from the theme, runs through the layers, so a random draw more or
 * less in one moves what is scattered after it. Draw hands the sink painting functions rather than
 * finished bitmaps, and each call of one starts the generator again.
 */
#include "assets/BackgroundArt.h"

#include "assets/ArtRandom.h"
#include "assets/CityPalette.h"
#include "assets/Colors.h"
#include "assets/Painter.h"
#include "assets/SpriteSink.h"

#include <algorithm>
#include <cmath>

namespace Game::Assets {

namespace {

using Engine::Color;
using Engine::Vector2;

// Where the parts of a scene lie, in the painter's units.
struct Layout {
    // The lines and lengths here are used as given; Scale applies only to the details drawn around
    // them, so a smaller layout must shrink both.
    float Width;
    // The skyline stands on this line; the ground starts under it.
    float Horizon;
    // The road along the foot of the skyline.
    float RoadHeight;
    // The quay and the water under it; none on a map card.
    float Quay;
    float Bottom;
    // 1 for the background; smaller on the map card.
    float Scale;
};

// Gives every theme its own scatter: the enum value 2, for instance, gives 101 + 2 × 977 = 2055.
// Renumbering the themes would therefore rearrange their scenes.
std::uint32_t SeedOf(CityTheme theme) {
    return 101u + static_cast<std::uint32_t>(theme) * 977u;
}

// x and y are the middle of the flat bar and size is half its length. With size 100 the bar is 200
// by 60, and the right-hand puff rises 93 above y.
void Cloud(Painter& p, float x, float y, float size, Color color) {
    const Shape cloud = Shape::Rect(x - size, y - size * 0.3f, size * 2.0f, size * 0.6f, size * 0.3f)
                            .Union(Shape::Circle(x - size * 0.35f, y - size * 0.3f, size * 0.42f))
                            .Union(Shape::Circle(x + size * 0.3f, y - size * 0.38f, size * 0.55f));
    p.Fill(cloud, color);
}

void Sky(Painter& p, const CityPalette& pal, CityTheme theme, const Layout& l, ArtRandom& random) {
    // Two bands of sky: the one light-to-dark step.
    p.Fill(Shape::Rect(-10.0f, -10.0f, l.Width + 20.0f, l.Horizon * 0.62f + 10.0f), pal.SkyTop);
    // With the horizon at 760 the bands meet at 471.2 and this one runs on to 800, so no gap can
    // show where the ground begins. The 10 units of overhang at the sides keep the shapes' own
    // edges out of the picture.
    p.Fill(Shape::Rect(-10.0f, l.Horizon * 0.62f, l.Width + 20.0f, l.Horizon * 0.38f + 40.0f), pal.SkyLow);
    const float s = l.Scale;
    switch (theme) {
    case CityTheme::NewYork: {
        const Vector2 sun{l.Width * 0.74f, l.Horizon * 0.5f};
        p.FillSoft(Shape::Circle(sun.x, sun.y, 190.0f * s), pal.Sun.WithAlpha(0.35f), 80.0f * s * 2.0f);
        p.Fill(Shape::Circle(sun.x, sun.y, 120.0f * s), pal.Sun);
        break;
    }
    case CityTheme::London:
        p.FillSoft(Shape::Circle(l.Width * 0.25f, l.Horizon * 0.45f, 110.0f * s), pal.Sun.WithAlpha(0.7f),
                   60.0f * s);
        break;
    case CityTheme::Tokyo: {
        for (int i = 0; i < 70; ++i) {
            const float x = random.Range(0.0f, l.Width);
            const float y = random.Range(0.0f, l.Horizon * 0.8f);
            // The floor of 0.6 keeps the stars from shrinking away on the map card: at scale 0.42
            // the smallest value is 1.5 × 0.6 = 0.9 instead of 0.63.
            const float r = random.Range(1.5f, 4.0f) * std::max(s, 0.6f);
            p.Fill(Shape::Star(x, y, r * 2.0f, r * 0.7f, 4), pal.Sun.WithAlpha(random.Range(0.5f, 0.95f)));
        }
        // A crescent moon.
        const Vector2 moon{l.Width * 0.88f, l.Horizon * 0.2f};
        p.FillSoft(Shape::Circle(moon.x, moon.y, 120.0f * s), pal.Sun.WithAlpha(0.18f), 90.0f * s);
        p.Fill(Shape::Circle(moon.x, moon.y, 70.0f * s)
                   .Minus(Shape::Circle(moon.x + 30.0f * s, moon.y - 18.0f * s, 62.0f * s)),
               pal.Sun);
        break;
    }
    }
    // A few clouds, one to each stretch of sky so they never pile up.
    const Color cloud = theme == CityTheme::Tokyo ? Colors::Mix(pal.SkyTop, pal.SkyLow, 0.75f)
                                                  : Colors::Tint(pal.SkyLow, 0.5f);
    for (int i = 0; i < 4; ++i) {
        // A centre stays between 0.3 and 0.7 of its own quarter of the width, so neighbours are at
        // least 0.6 of a quarter apart.
        const float x = (static_cast<float>(i) + 0.5f + random.Signed() * 0.2f) * l.Width / 4.0f;
        const float y = (i % 2 == 0 ? 0.22f : 0.42f) * l.Horizon + random.Signed() * 0.05f * l.Horizon;
        Cloud(p, x, y, random.Range(70.0f, 100.0f) * s, cloud);
    }
}

// Towers standing on the horizon, from `count` random widths and heights.
void Skyline(Painter& p, const Layout& l, ArtRandom& random, Color color, float minH, float maxH,
             Color windows, float windowChance) {
    const float s = l.Scale;
    float x = -20.0f * s;
    // The number of towers follows from the random widths. Each step is at least 50 × Scale, so
    // the loop ends as long as Scale is above zero.
    while (x < l.Width + 20.0f * s) {
        const float w = random.Range(50.0f, 120.0f) * s;
        const float h = random.Range(minH, maxH) * s;
        const float top = l.Horizon - h;
        // The tower is 6 units narrower than its step, which leaves a gap to the next, and its
        // foot goes 10 units below the horizon, where the ground later hides the rounded corners.
        Shape tower = Shape::Rect(x, top, w - 6.0f * s, h + 10.0f * s, 4.0f * s);
        if (random.Value() < 0.25f) {
            tower = tower.Union(Shape::Rect(x + w * 0.3f, top - 26.0f * s, w * 0.3f, 30.0f * s, 3.0f * s));
        }
        p.Fill(tower, color);
        if (windowChance > 0.0f) {
            for (float wy = top + 14.0f * s; wy < l.Horizon - 12.0f * s; wy += 22.0f * s) {
                // The bounds keep windows inside the walls: a tower with w = 100 at scale 1 gets
                // columns at 10, 28, 46 and 64, the last ending at 72 of the 94 units of wall.
                for (float wx = x + 10.0f * s; wx < x + w - 20.0f * s; wx += 18.0f * s) {
                    if (random.Value() < windowChance) {
                        p.Fill(Shape::Rect(wx, wy, 8.0f * s, 10.0f * s, 2.0f * s), windows);
                    }
                }
            }
        }
        x += w;
    }
}

// Drawn between the two skylines in a colour mixed from both, so the landmarks stand in the middle
// distance. Everything is measured up from the horizon and nothing is random; the feet reach below
// the horizon for the ground to cover.
void Landmarks(Painter& p, const CityPalette& pal, CityTheme theme, const Layout& l) {
    const float s = l.Scale;
    const float H = l.Horizon;
    const Color c = Colors::Mix(pal.SkylineFar, pal.SkylineNear, 0.45f);
    switch (theme) {
    case CityTheme::NewYork: {
        // A stepped tower with its needle, and a crowned one beside it.
        const float x = l.Width * 0.3f;
        p.Fill(Shape::Rect(x - 60.0f * s, H - 300.0f * s, 120.0f * s, 310.0f * s, 4.0f * s)
                   .Union(Shape::Rect(x - 40.0f * s, H - 360.0f * s, 80.0f * s, 70.0f * s, 3.0f * s))
                   .Union(Shape::Rect(x - 22.0f * s, H - 400.0f * s, 44.0f * s, 50.0f * s, 3.0f * s))
                   .Union(Shape::Capsule({x, H - 400.0f * s}, {x, H - 470.0f * s}, 5.0f * s)),
               c);
        const float x2 = l.Width * 0.52f;
        p.Fill(Shape::Rect(x2 - 45.0f * s, H - 250.0f * s, 90.0f * s, 260.0f * s, 4.0f * s)
                   .Union(Shape::Ellipse(x2, H - 250.0f * s, 45.0f * s, 60.0f * s))
                   .Union(Shape::Polygon({{x2 - 8.0f * s, H - 300.0f * s},
                                          {x2, H - 370.0f * s},
                                          {x2 + 8.0f * s, H - 300.0f * s}})),
               c);
        break;
    }
    case CityTheme::London: {
        // The clock tower, a dome and the big wheel.
        const float x = l.Width * 0.22f;
        p.Fill(
            Shape::Rect(x - 34.0f * s, H - 330.0f * s, 68.0f * s, 340.0f * s, 3.0f * s)
                .Union(Shape::Polygon(
                    {{x - 40.0f * s, H - 328.0f * s}, {x, H - 430.0f * s}, {x + 40.0f * s, H - 328.0f * s}})),
            c);
        p.Fill(Shape::Circle(x, H - 280.0f * s, 22.0f * s), pal.Sun);
        const float d = l.Width * 0.5f;
        p.Fill(Shape::Rect(d - 80.0f * s, H - 120.0f * s, 160.0f * s, 130.0f * s, 4.0f * s)
                   .Union(Shape::Rect(d - 50.0f * s, H - 170.0f * s, 100.0f * s, 60.0f * s))
                   .Union(Shape::Ellipse(d, H - 170.0f * s, 56.0f * s, 70.0f * s))
                   .Union(Shape::Capsule({d, H - 230.0f * s}, {d, H - 270.0f * s}, 6.0f * s)),
               c);
        const Vector2 wheel{l.Width * 0.8f, H - 190.0f * s};
        const float r = 150.0f * s;
        p.Stroke(Shape::Circle(wheel.x, wheel.y, r), c, 8.0f * s);
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * 3.14159265f / 4.0f;
            p.Fill(Shape::Capsule(wheel, {wheel.x + r * std::cos(a), wheel.y + r * std::sin(a)}, 2.0f * s),
                   c);
            p.Fill(Shape::Circle(wheel.x + r * std::cos(a), wheel.y + r * std::sin(a), 9.0f * s), c);
        }
        // The smaller triangle starts 30 units under the hub and goes 2 below the base of the
        // larger one, so it cuts right through and leaves two separate legs.
        p.Fill(Shape::Polygon({{wheel.x, wheel.y},
                               {wheel.x - 70.0f * s, H + 10.0f * s},
                               {wheel.x + 70.0f * s, H + 10.0f * s}})
                   .Minus(Shape::Polygon({{wheel.x, wheel.y + 30.0f * s},
                                          {wheel.x - 50.0f * s, H + 12.0f * s},
                                          {wheel.x + 50.0f * s, H + 12.0f * s}})),
               c);
        break;
    }
    case CityTheme::Tokyo: {
        // The mountain far away, and the lattice tower.
        const float m = l.Width * 0.3f;
        const Shape mountain = Shape::Polygon({{m - 420.0f * s, H + 10.0f * s},
                                               {m - 34.0f * s, H - 320.0f * s},
                                               {m + 34.0f * s, H - 320.0f * s},
                                               {m + 420.0f * s, H + 10.0f * s}})
                                   .Inflate(10.0f * s);
        p.Fill(mountain, Colors::Mix(pal.SkyLow, pal.SkylineFar, 0.5f));
        // Its snow cap, with a ragged lower edge.
        const Shape snow = Shape::Polygon({{m - 160.0f * s, H - 180.0f * s},
                                           {m - 110.0f * s, H - 205.0f * s},
                                           {m - 70.0f * s, H - 180.0f * s},
                                           {m - 25.0f * s, H - 215.0f * s},
                                           {m + 25.0f * s, H - 185.0f * s},
                                           {m + 75.0f * s, H - 210.0f * s},
                                           {m + 160.0f * s, H - 180.0f * s},
                                           {m, H - 400.0f * s}});
        p.Fill(mountain.Intersect(snow), Colors::Tint(pal.SkyLow, 0.6f));
        const float t = l.Width * 0.72f;
        const Color red = Colors::Rgb(0xE0474C);
        const Shape tower =
            Shape::Polygon({{t - 70.0f * s, H + 10.0f * s},
                            {t - 8.0f * s, H - 420.0f * s},
                            {t + 8.0f * s, H - 420.0f * s},
                            {t + 70.0f * s, H + 10.0f * s}})
                .Minus(Shape::Polygon(
                    {{t - 40.0f * s, H + 12.0f * s}, {t, H - 160.0f * s}, {t + 40.0f * s, H + 12.0f * s}}));
        p.Fill(tower, red);
        // Intersecting keeps this band as wide as the tower at that height, while the two decks
        // after it stick out: at 250 units up the tower is about 65 wide and the lower deck 88.
        p.Fill(tower.Intersect(Shape::Rect(t - 80.0f * s, H - 260.0f * s, 160.0f * s, 30.0f * s)), pal.Frame);
        p.Fill(Shape::Rect(t - 44.0f * s, H - 250.0f * s, 88.0f * s, 20.0f * s, 6.0f * s), pal.Frame);
        p.Fill(Shape::Rect(t - 26.0f * s, H - 350.0f * s, 52.0f * s, 16.0f * s, 5.0f * s), pal.Frame);
        p.Fill(Shape::Capsule({t, H - 420.0f * s}, {t, H - 490.0f * s}, 3.0f * s), red);
        break;
    }
    }
}

// x and y mark the foot of the trunk. The crown reaches 1.6 × size above it, so size 80 makes a
// tree 128 tall, before the outline. The trunk comes first because the crown hides its upper end.
void Tree(Painter& p, float x, float y, float size, Color crown, Color trunk) {
    p.FillOutlined(Shape::Rect(x - size * 0.12f, y - size * 0.7f, size * 0.24f, size * 0.7f, size * 0.08f),
                   trunk);
    const Shape top = Shape::Circle(x, y - size * 1.05f, size * 0.55f)
                          .Union(Shape::Circle(x - size * 0.38f, y - size * 0.78f, size * 0.4f))
                          .Union(Shape::Circle(x + size * 0.38f, y - size * 0.78f, size * 0.4f));
    p.FillOutlined(top, crown);
    p.Fill(top.Intersect(Shape::Circle(x - size * 0.25f, y - size * 1.2f, size * 0.35f)),
           Colors::Tint(crown, 0.18f));
}

// x and y are the point on the road under the middle of the vehicle, and every part is measured up
// from it. A theme other than New York and London gets the lantern, which covers the top of its
// post.
void Vehicle(Painter& p, float x, float y, float s, CityTheme theme, const CityPalette& pal) {
    if (theme == CityTheme::NewYork) {
        // A yellow cab.
        const Color cab = pal.Accent;
        p.FillOutlined(Shape::Rect(x - 30.0f * s, y - 30.0f * s, 60.0f * s, 22.0f * s, 6.0f * s)
                           .Union(Shape::Rect(x - 18.0f * s, y - 44.0f * s, 34.0f * s, 18.0f * s, 6.0f * s)),
                       cab);
        p.Fill(Shape::Rect(x - 13.0f * s, y - 40.0f * s, 24.0f * s, 10.0f * s, 3.0f * s), pal.Glass);
        for (const float wx : {-17.0f, 17.0f}) {
            p.FillOutlined(Shape::Circle(x + wx * s, y - 8.0f * s, 7.0f * s), Colors::Rgb(0x2E2A3A));
        }
    } else if (theme == CityTheme::London) {
        // A red double-decker.
        const Color bus = pal.Accent;
        p.FillOutlined(Shape::Rect(x - 44.0f * s, y - 62.0f * s, 88.0f * s, 54.0f * s, 8.0f * s), bus);
        for (const float wy : {-54.0f, -32.0f}) {
            p.Fill(Shape::Rect(x - 38.0f * s, (y + wy * s), 76.0f * s, 12.0f * s, 3.0f * s), pal.Glass);
        }
        for (const float wx : {-26.0f, 26.0f}) {
            p.FillOutlined(Shape::Circle(x + wx * s, y - 8.0f * s, 8.0f * s), Colors::Rgb(0x2E2A3A));
        }
    } else {
        // A paper lantern on a post.
        p.FillOutlined(Shape::Rect(x - 3.0f * s, y - 60.0f * s, 6.0f * s, 60.0f * s, 2.0f * s),
                       Colors::Rgb(0x2E2A3A));
        p.FillSoft(Shape::Circle(x, y - 66.0f * s, 30.0f * s), pal.Accent.WithAlpha(0.35f), 26.0f * s);
        p.FillOutlined(Shape::Ellipse(x, y - 66.0f * s, 14.0f * s, 18.0f * s), Colors::Rgb(0xFF8FB8));
    }
}

void Ground(Painter& p, const CityPalette& pal, CityTheme theme, const Layout& l, ArtRandom& random) {
    const float s = l.Scale;
    const float end = l.Quay > 0.0f ? l.Quay : l.Bottom;
    p.Fill(Shape::Rect(-10.0f, l.Horizon, l.Width + 20.0f, end - l.Horizon + 10.0f), pal.Ground);
    // The road at the foot of the skyline, with its centre line.
    const float roadTop = l.Horizon;
    p.Fill(Shape::Rect(-10.0f, roadTop, l.Width + 20.0f, l.RoadHeight), pal.Road);
    for (float x = 20.0f * s; x < l.Width; x += 90.0f * s) {
        p.Fill(Shape::Rect(x, roadTop + l.RoadHeight * 0.5f - 3.0f * s, 44.0f * s, 6.0f * s, 3.0f * s),
               Colors::Tint(pal.Road, 0.45f));
    }
    p.Fill(Shape::Rect(-10.0f, roadTop + l.RoadHeight, l.Width + 20.0f, 10.0f * s), pal.GroundDark);
    // Quiet patterns on the open ground: lawn stripes, paving, petals.
    const float open = roadTop + l.RoadHeight + 10.0f * s;
    switch (theme) {
    case CityTheme::London:
        // On the background the stripes start at 920, and the last, at 1920, runs to 2020, past
        // the quay at 1960; the harbour, painted later, covers the excess.
        for (float y = open + 60.0f * s; y < end; y += 200.0f * s) {
            p.Fill(Shape::Rect(-10.0f, y, l.Width + 20.0f, 100.0f * s), pal.GroundDark.WithAlpha(0.55f));
        }
        break;
    case CityTheme::NewYork:
        for (float y = open + 120.0f * s; y < end; y += 180.0f * s) {
            p.Fill(Shape::Rect(-10.0f, y, l.Width + 20.0f, 4.0f * s), pal.GroundDark);
        }
        for (float x = 160.0f * s; x < l.Width; x += 320.0f * s) {
            p.Fill(Shape::Rect(x, open, 4.0f * s, end - open), pal.GroundDark);
        }
        break;
    case CityTheme::Tokyo:
        // The count follows the area of the scene plus a small base: 172 petals at scale 1, and 28
        // + 12 = 40 at the card's 0.42.
        for (int i = 0; i < static_cast<int>(160 * s * s) + 12; ++i) {
            const float x = random.Range(0.0f, l.Width);
            const float y = random.Range(open, end);
            p.Fill(Shape::Ellipse(x, y, 7.0f * s, 4.0f * s).Rotate(random.Range(0.0f, 180.0f), {x, y}),
                   pal.Blossom.WithAlpha(0.55f));
        }
        break;
    }
    // The road's traffic.
    for (int i = 0; i < 3; ++i) {
        const float x = l.Width * (0.18f + 0.32f * static_cast<float>(i)) + random.Signed() * 40.0f * s;
        Vehicle(p, x, roadTop + l.RoadHeight * 0.78f, s * 1.3f, theme, pal);
    }
}

void Edges(Painter& p, const CityPalette& pal, CityTheme theme, const Layout& l, ArtRandom& random) {
    // Trees down both sides of the board, leaving the middle free for plots.
    const float s = l.Scale;
    const float top = l.Horizon + l.RoadHeight + 120.0f * s;
    const float bottom = (l.Quay > 0.0f ? l.Quay : l.Bottom) - 20.0f * s;
    const Color crown = theme == CityTheme::Tokyo ? pal.Blossom : pal.Foliage;
    const Color trunk = theme == CityTheme::Tokyo ? Colors::Rgb(0x4A3A4E) : Colors::Rgb(0x7A5A44);
    // On the background the rows start at 970, 1230, 1490 and 1750. A foot may drop 60 units and a
    // crown rises at most 144, so trees on one side keep clear of the next row.
    for (float y = top; y < bottom; y += 260.0f * s) {
        for (const float side : {0.0f, 1.0f}) {
            const float x = side == 0.0f ? 40.0f * s + random.Range(0.0f, 20.0f) * s
                                         : l.Width - 40.0f * s - random.Range(0.0f, 20.0f) * s;
            Tree(p, x, y + random.Range(0.0f, 60.0f) * s, random.Range(70.0f, 90.0f) * s, crown, trunk);
        }
    }
}

void Harbour(Painter& p, const CityPalette& pal, const Layout& l, ArtRandom& random) {
    // The map card has no quay. Nothing random is drawn after the harbour, so leaving early shifts
    // no other layer.
    if (l.Quay <= 0.0f) {
        return;
    }
    const float s = l.Scale;
    const Color stone = Colors::Mix(pal.GroundDark, Colors::Rgb(0x8E8A94), 0.5f);
    p.Fill(Shape::Rect(-10.0f, l.Quay, l.Width + 20.0f, 40.0f * s), stone);
    p.Fill(Shape::Rect(-10.0f, l.Quay + 40.0f * s, l.Width + 20.0f, 16.0f * s), Colors::Shade(stone, 0.8f));
    const float water = l.Quay + 56.0f * s;
    // On the background the stone covers 1960 to 2000, its darker face runs to 2016, and the water
    // starts there.
    p.Fill(Shape::Rect(-10.0f, water, l.Width + 20.0f, l.Bottom - water + 10.0f), pal.Water);
    p.Fill(Shape::Rect(-10.0f, water, l.Width + 20.0f, 30.0f * s), pal.WaterDark);
    for (int i = 0; i < 26; ++i) {
        const float x = random.Range(0.0f, l.Width);
        // Ripples begin below the dark strip. Bottom must lie more than 116 × Scale under Quay, or
        // the range turns upside down.
        const float y = random.Range(water + 50.0f * s, l.Bottom - 10.0f * s);
        const float w = random.Range(30.0f, 70.0f) * s;
        p.Fill(Shape::Capsule({x - w, y}, {x + w, y}, 3.0f * s),
               Colors::Tint(pal.Water, 0.3f).WithAlpha(0.7f));
    }
    // A wooden pier on the right, where the ship comes in.
    const Color wood = Colors::Rgb(0xA8784E);
    const float pierX = l.Width * 0.72f;
    p.FillOutlined(Shape::Rect(pierX, l.Quay + 20.0f * s, 300.0f * s, 36.0f * s, 4.0f * s), wood);
    for (float x = pierX + 20.0f * s; x < pierX + 300.0f * s; x += 70.0f * s) {
        p.FillOutlined(Shape::Rect(x, l.Quay + 50.0f * s, 14.0f * s, 60.0f * s, 3.0f * s),
                       Colors::Shade(wood, 0.75f));
    }
}

// The order of the calls sets both the depth of the scene and the sequence of random draws, so
// moving a layer changes what covers what and also where later things land.
void PaintScene(Painter& p, CityTheme theme, const Layout& l) {
    const CityPalette& pal = CityPalette::For(theme);
    ArtRandom random(SeedOf(theme));
    Sky(p, pal, theme, l, random);
    // The far towers are mostly the taller ones, 120 to 300 units against 50 to 170, so they show
    // above the near row. With a chance of 0 the empty window colour is never used.
    Skyline(p, l, random, pal.SkylineFar, 120.0f, 300.0f, {}, 0.0f);
    Landmarks(p, pal, theme, l);
    Skyline(p, l, random, pal.SkylineNear, 50.0f, 170.0f, pal.GlassLit.WithAlpha(0.85f),
            theme == CityTheme::Tokyo ? 0.45f : 0.25f);
    Ground(p, pal, theme, l, random);
    Edges(p, pal, theme, l, random);
    Harbour(p, pal, l, random);
}

} // namespace

// Fractions of a pixel are dropped. The whole bitmap and the banded sprite both take their size
// from here, so they agree.
SpriteSink::PaintedSize BackgroundArt::BackgroundSize() {
    return {static_cast<int>(ReferenceWidth * Resolution), static_cast<int>(ReferenceHeight * Resolution)};
}

Bitmap BackgroundArt::DrawBackground(CityTheme theme) {
    const SpriteSink::PaintedSize size = BackgroundSize();
    Bitmap bitmap(size.Width, size.Height);
    PaintBackground(theme, bitmap);
    return bitmap;
}

void BackgroundArt::PaintBackground(CityTheme theme, Bitmap& bitmap) {
    // The painter scales by Resolution, so the layout stays in reference units whatever the size
    // of the bitmap.
    Painter painter(bitmap, Resolution);
    PaintScene(painter, theme,
               {static_cast<float>(ReferenceWidth), 760.0f, 90.0f, 1960.0f,
                static_cast<float>(ReferenceHeight), 1.0f});
}

namespace {

// The soft shadow under a map card.
const SpriteSink::ShadowLook CardShadow{0.0f, 6.0f, 10.0f, Colors::Rgb(0x1E1A2E, 0.3f)};

} // namespace

// The shadow is added after painting and is not part of PaintMapPicture, because Draw gives the
// sink the same CardShadow separately; painting it there too would double it.
Bitmap BackgroundArt::DrawMapPicture(CityTheme theme, bool locked) {
    Bitmap bitmap(CardWidth, CardHeight);
    PaintMapPicture(theme, locked, bitmap);
    bitmap.AddDropShadow(CardShadow.Dx, CardShadow.Dy, CardShadow.Blur, CardShadow.Tone);
    return bitmap;
}

void BackgroundArt::PaintMapPicture(CityTheme theme, bool locked, Bitmap& bitmap) {
    // Room around the card for the shadow and for the frame, whose outer line stays within 8 units
    // of the card's edge.
    const float margin = 14.0f;
    const float w = CardWidth - margin * 2.0f;
    const float h = CardHeight - margin * 2.0f;
    {
        Painter painter(bitmap, 1.0f, {margin, margin});
        // The quay of 0 leaves out the harbour, so the ground goes down to h. The road's 34 is
        // already a card length, since Scale is not applied to it.
        PaintScene(painter, theme, {w, h * 0.72f, 34.0f, 0.0f, h, 0.42f});
        // Cuts off what the scene painted past the card, such as the 10-unit overhangs, and rounds
        // the corners. It must come before the frame, which lies partly outside this shape.
        painter.Mask(Shape::Rect(0.0f, 0.0f, w, h, 34.0f));
    }
    // Greying before the frame is stroked keeps the white border the same on open and locked
    // cards.
    if (locked) {
        bitmap.Grey(Colors::Rgb(0x9A9CAB), 0.35f);
    }
    Painter frame(bitmap, 1.0f, {margin, margin});
    frame.Stroke(Shape::Rect(0.0f, 0.0f, w, h, 34.0f), Colors::Rgb(0xFFFFFF), 8.0f);
    frame.Stroke(Shape::Rect(0.0f, 0.0f, w, h, 34.0f).Inflate(5.0f), Colors::Rgb(0x3A3450), 3.0f);
}

// The painting functions capture the theme and the flag by value, so they hold nothing of the city
// list and can run after it is gone.
void BackgroundArt::Draw(const std::vector<AssetManifest::City>& cities, SpriteSink& sink) {
    for (const AssetManifest::City& city : cities) {
        const CityTheme theme = city.Theme;
        // Pixels per unit shrink with the resolution, so a background at 0.5 has half the pixels
        // each way but the same size in the world.
        if (!city.Background.empty()) {
            // The biggest picture there is: painted a band at a time.
            sink.AddBandedResourceSprite(
                "Sprites/" + city.Background, [theme](Bitmap& bitmap) { PaintBackground(theme, bitmap); },
                SpriteSink::PixelsPerUnit * Resolution, BackgroundSize());
        }
        // The cards too: each is a few megabytes of floats whole.
        constexpr SpriteSink::PaintedSize Card{CardWidth, CardHeight};
        for (const bool locked : {false, true}) {
            const std::string& name = locked ? city.LockedSprite : city.MapSprite;
            // An empty name means no picture is wanted, and a name already in the sink is not
            // added again, so cities sharing a name share the first picture.
            if (!name.empty() && !sink.Has(name)) {
                sink.AddBandedSprite(
                    name, [theme, locked](Bitmap& bitmap) { PaintMapPicture(theme, locked, bitmap); },
                    {0.5f, 0.5f}, SpriteSink::PixelsPerUnit, Card, CardShadow);
            }
        }
    }
}

} // namespace Game::Assets
