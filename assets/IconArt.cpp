/*
 * Paints the icon set from vector shapes and hands it to a sprite sink. A constant table ties a
 * sprite name to a pixel size, a draw function and a pivot. The draw functions work in box units
 * with y growing downwards, and later shapes cover earlier ones, so the order of calls inside them
 * is the layering. Paint turns box units into pixels for both ways out: IconArt::DrawIcon renders
 * one finished bitmap with its shadow, while IconArt::Draw gives the sink a painting callback and
 * the shadow's numbers.
 */
#include "assets/IconArt.h"

#include "assets/Colors.h"
#include "assets/Painter.h"
#include "assets/SpriteNames.h"
#include "assets/SpriteSink.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Game::Assets {

namespace {

using Engine::Color;
using Engine::Vector2;
using Names = SpriteNames;

// The shared inks of the icon set.
constexpr Color Gold = Colors::Rgb(0xF5C342);
constexpr Color Green = Colors::Rgb(0x58B368);
constexpr Color Blue = Colors::Rgb(0x3E8EDB);
constexpr Color Sky = Colors::Rgb(0x48B2F0);
constexpr Color Red = Colors::Rgb(0xE0474C);
constexpr Color Steel = Colors::Rgb(0x8C9AB0);
constexpr Color Paper = Colors::Rgb(0xFBF6EC);
constexpr Color Wood = Colors::Rgb(0xB9794A);
constexpr Color White = Colors::Rgb(0xFFFFFF);
constexpr Color Ink = Colors::Rgb(0x3A3450);

// Every icon is drawn in a 100 × 100 box, scaled to its pixel size.
using DrawFunction = void (*)(Painter&);

// Everything but the outline is a fraction of r, so a coin keeps its proportions at any radius.
// The outline's width comes from the painter and stays the same for big and small coins of one
// icon.
void CoinAt(Painter& p, float x, float y, float r) {
    p.FillOutlined(Shape::Circle(x, y, r), Gold);
    // Stroke widths are in pixels while shapes are in box units, hence the factor p.Scale(). For
    // Coin, r = 40 gives 3.6 units, about 4.1 pixels at the 128-pixel size.
    p.Stroke(Shape::Circle(x, y, r * 0.74f), Colors::Shade(Gold, 0.82f), r * 0.09f * p.Scale());
    p.Fill(Shape::Star(x, y + r * 0.04f, r * 0.42f, r * 0.2f, 5).Inflate(r * 0.03f),
           Colors::Shade(Gold, 0.86f));
    p.Fill(Shape::Ellipse(x - r * 0.45f, y - r * 0.5f, r * 0.16f, r * 0.1f)
               .Rotate(-35.0f, {x - r * 0.45f, y - r * 0.5f}),
           White.WithAlpha(0.7f));
}

// (x, y) is the note's centre and w its width; the height follows as 0.56 w, so w = 86 gives about
// 48. Every part is laid out upright and then turned about the same centre, which keeps the print
// aligned with the paper at any angle. A part turned about its own centre would drift off the
// note.
void NoteAt(Painter& p, float x, float y, float w, float degrees) {
    const float h = w * 0.56f;
    const Vector2 c{x, y};
    const Shape note = Shape::Rect(x - w * 0.5f, y - h * 0.5f, w, h, w * 0.08f).Rotate(degrees, c);
    p.FillOutlined(note, Green);
    p.Stroke(Shape::Rect(x - w * 0.4f, y - h * 0.36f, w * 0.8f, h * 0.72f, w * 0.05f).Rotate(degrees, c),
             Colors::Tint(Green, 0.35f), w * 0.035f * p.Scale());
    p.Fill(Shape::Circle(x, y, h * 0.26f).Rotate(degrees, c), Colors::Tint(Green, 0.4f));
    p.Fill(Shape::Rect(x - h * 0.05f, y - h * 0.17f, h * 0.1f, h * 0.34f, h * 0.04f).Rotate(degrees, c),
           Colors::Shade(Green, 0.75f));
    for (const float side : {-1.0f, 1.0f}) {
        p.Fill(Shape::Circle(x + side * w * 0.3f, y, h * 0.08f).Rotate(degrees, c),
               Colors::Tint(Green, 0.4f));
    }
}

void Coin(Painter& p) {
    CoinAt(p, 50.0f, 50.0f, 40.0f);
}

void Buks(Painter& p) {
    NoteAt(p, 50.0f, 52.0f, 86.0f, -10.0f);
}

void Star(Painter& p) {
    p.FillOutlined(Shape::Star(50.0f, 53.0f, 44.0f, 22.0f, 5).Inflate(3.0f), Sky);
}

// Takes 1 to 3 coins: `at` has three places and is indexed without a check. Later coins overlap
// earlier ones, so the top coin of three lies in front.
void CoinPile(Painter& p, int coins) {
    // Coins stacked and spilling: the reward grows with the picture.
    const std::array<Vector2, 3> at = {{{36.0f, 60.0f}, {64.0f, 60.0f}, {50.0f, 38.0f}}};
    for (int i = 0; i < coins; ++i) {
        // A single coin ignores the table and sits in the middle of the box. Three coins shrink
        // from radius 30 to 26 so that the pile fits.
        CoinAt(p, coins == 1 ? 50.0f : at[static_cast<std::size_t>(i)].x,
               coins == 1 ? 50.0f : at[static_cast<std::size_t>(i)].y, coins == 3 ? 26.0f : 30.0f);
    }
}

// The notes are spread evenly about y = 52 and fan out by 7 degrees a step, the last one in front.
// For three notes the offsets are -14, 0 and 14, which puts the centres at (55.6, 38), (50, 52)
// and (44.4, 66) with angles -12, -5 and 2. One note has offset 0 and stays centred.
void NoteStack(Painter& p, int notes) {
    for (int i = 0; i < notes; ++i) {
        const float offset = (static_cast<float>(i) - (notes - 1) * 0.5f) * 14.0f;
        NoteAt(p, 50.0f - offset * 0.4f, 52.0f + offset, 80.0f, -12.0f + static_cast<float>(i) * 7.0f);
    }
}

void TasksCoinsBig(Painter& p) {
    CoinPile(p, 3);
}
void TasksCoinsMed(Painter& p) {
    CoinPile(p, 2);
}
void TasksBuksBig(Painter& p) {
    NoteStack(p, 3);
}
void TasksBuksMed(Painter& p) {
    NoteStack(p, 2);
}
void TasksBuksSml(Painter& p) {
    NoteStack(p, 1);
}

void Shop(Painter& p) {
    p.FillOutlined(Shape::Rect(16.0f, 40.0f, 68.0f, 48.0f, 5.0f), Paper);
    p.FillOutlined(Shape::Rect(24.0f, 52.0f, 26.0f, 22.0f, 3.0f), Sky);
    p.FillOutlined(Shape::Rect(58.0f, 54.0f, 18.0f, 34.0f, 3.0f), Wood);
    // The striped awning.
    Shape awning = Shape::Rect(10.0f, 22.0f, 80.0f, 18.0f, 4.0f);
    // Five scallops of radius 8, 16 apart, have their centres on the awning's lower edge and span
    // x = 10 to 90, exactly its width. They are joined into one shape so that a single outline
    // runs round the whole awning.
    for (int i = 0; i < 5; ++i) {
        awning = awning.Union(Shape::Circle(18.0f + static_cast<float>(i) * 16.0f, 40.0f, 8.0f));
    }
    p.FillOutlined(awning, Red);
    // Every second scallop gets a white stripe of the same 16-unit width: x = 10, 42 and 74.
    // Intersecting with the awning gives the stripes its rounded corners and scalloped ends;
    // change the spacing here and in the loop above together.
    for (int i = 0; i < 5; i += 2) {
        p.Fill(awning.Intersect(Shape::Rect(10.0f + static_cast<float>(i) * 16.0f, 18.0f, 16.0f, 32.0f)),
               White);
    }
}

void Build(Painter& p) {
    // A house with a plus: build one now.
    p.FillOutlined(Shape::Polygon({{14.0f, 48.0f}, {46.0f, 16.0f}, {78.0f, 48.0f}}).Inflate(3.0f), Red);
    // The walls start at y = 46, above the roof's base at 48, and are painted after it, so they
    // hide its lower edge and no gap shows between the two.
    p.FillOutlined(Shape::Rect(22.0f, 46.0f, 48.0f, 38.0f, 4.0f), Paper);
    p.FillOutlined(Shape::Rect(38.0f, 60.0f, 16.0f, 24.0f, 3.0f), Wood);
    p.FillOutlined(Shape::Circle(72.0f, 72.0f, 18.0f), Green);
    // The two bars of the plus cross at (72, 72), the centre of the green disc; moving the disc
    // means moving both.
    p.Fill(Shape::Rect(63.0f, 69.0f, 18.0f, 6.0f, 3.0f), White);
    p.Fill(Shape::Rect(69.0f, 63.0f, 6.0f, 18.0f, 3.0f), White);
}

// Both trash icons come from here and differ in the lid's angle alone, so swapping one sprite for
// the other leaves the can itself in place.
void Bin(Painter& p, bool open) {
    const Color body = Steel;
    p.FillOutlined(
        Shape::Polygon({{22.0f, 34.0f}, {78.0f, 34.0f}, {72.0f, 90.0f}, {28.0f, 90.0f}}).Inflate(2.0f), body);
    for (const float x : {38.0f, 50.0f, 62.0f}) {
        p.Fill(Shape::Capsule({x, 44.0f}, {x, 80.0f}, 3.0f), Colors::Shade(body, 0.78f));
    }
    // The turning point lies near the lid's right end, so the lid swings open from there instead
    // of spinning about its middle. The knob is joined to the lid before the turn and moves with
    // it.
    const Vector2 hinge{80.0f, 30.0f};
    const float turn = open ? 32.0f : 0.0f;
    const Shape lid = Shape::Rect(16.0f, 22.0f, 68.0f, 12.0f, 5.0f)
                          .Union(Shape::Rect(40.0f, 14.0f, 20.0f, 10.0f, 4.0f))
                          .Rotate(turn, hinge);
    p.FillOutlined(lid, Colors::Tint(body, 0.15f));
}

void Trash(Painter& p) {
    Bin(p, false);
}
void TrashOpen(Painter& p) {
    Bin(p, true);
}

void Ship(Painter& p) {
    p.FillOutlined(
        Shape::Polygon({{42.0f, 30.0f}, {46.0f, 10.0f}, {60.0f, 10.0f}, {62.0f, 30.0f}}).Inflate(2.0f), Red);
    // The cabin covers the funnel's foot, and the hull painted further down covers the cabin's
    // lower edge; another order would show those edges.
    p.FillOutlined(Shape::Rect(24.0f, 28.0f, 50.0f, 22.0f, 4.0f), Paper);
    for (const float x : {32.0f, 46.0f, 60.0f}) {
        p.Fill(Shape::Circle(x, 39.0f, 4.0f), Blue);
    }
    const Shape hull =
        Shape::Polygon({{8.0f, 50.0f}, {96.0f, 46.0f}, {80.0f, 74.0f}, {18.0f, 74.0f}}).Inflate(3.0f);
    p.FillOutlined(hull, Blue);
    // The stripe is as wide as the box and is cut to the hull's slanted sides by the intersection.
    p.Fill(hull.Intersect(Shape::Rect(0.0f, 58.0f, 100.0f, 6.0f)), White);
    for (const float x : {20.0f, 50.0f, 80.0f}) {
        p.Fill(Shape::Capsule({x - 12.0f, 88.0f}, {x + 12.0f, 88.0f}, 3.0f), Sky);
    }
}

// Draws a tick of two strokes that meet at a low elbow. With size 44 at (50, 52), as in CheckIcon,
// it runs from (30.2, 52) down to about (44.7, 66.1) and up to about (71.1, 36.2).
void Check(Painter& p, float x, float y, float size, Color color) {
    p.Fill(Shape::Capsule({x - size * 0.45f, y}, {x - size * 0.12f, y + size * 0.32f}, size * 0.12f)
               .Union(Shape::Capsule({x - size * 0.12f, y + size * 0.32f},
                                     {x + size * 0.48f, y - size * 0.36f}, size * 0.12f)),
           color);
}

void Tasks(Painter& p) {
    p.FillOutlined(Shape::Rect(18.0f, 14.0f, 64.0f, 80.0f, 8.0f), Wood);
    p.FillOutlined(Shape::Rect(25.0f, 22.0f, 50.0f, 64.0f, 4.0f), Paper);
    p.FillOutlined(Shape::Rect(36.0f, 8.0f, 28.0f, 14.0f, 5.0f), Steel);
    // The rows lie at y = 38, 54 and 70; the first two are ticked and the last has an empty box.
    for (int i = 0; i < 3; ++i) {
        const float y = 38.0f + static_cast<float>(i) * 16.0f;
        if (i < 2) {
            Check(p, 34.0f, y, 13.0f, Green);
        } else {
            p.FillOutlined(Shape::Rect(28.0f, y - 5.0f, 11.0f, 11.0f, 2.0f), Paper);
        }
        p.Fill(Shape::Capsule({46.0f, y}, {68.0f, y}, 2.5f), Colors::Rgb(0xB8B0A2));
    }
}

void Map(Painter& p) {
    const std::array<Color, 3> panels = {Colors::Rgb(0xBFE3A4), Colors::Rgb(0xF4E6B8), Colors::Rgb(0xA9D8E8)};
    for (int i = 0; i < 3; ++i) {
        const float x = 12.0f + static_cast<float>(i) * 26.0f;
        // The dip alternates so that neighbouring panels share their fold. Panel 0 goes from y =
        // 26 on the left to 34 on the right, panel 1 from 34 back to 26, and panel 2 from 26 to 34
        // again.
        const float dip = i % 2 == 0 ? 0.0f : 8.0f;
        p.FillOutlined(Shape::Polygon({{x, 26.0f + dip},
                                       {x + 26.0f, 26.0f + 8.0f - dip},
                                       {x + 26.0f, 86.0f + 8.0f - dip},
                                       {x, 86.0f + dip}}),
                       panels[static_cast<std::size_t>(i)]);
    }
    // The two legs of the route are joined before filling because the ink is translucent: filled
    // one by one, their joint at (52, 52) would be covered twice, 0.84 instead of 0.6, and show as
    // a darker spot.
    p.Fill(Shape::Capsule({22.0f, 66.0f}, {52.0f, 52.0f}, 2.0f)
               .Union(Shape::Capsule({52.0f, 52.0f}, {80.0f, 70.0f}, 2.0f)),
           Colors::Shade(Red, 0.9f).WithAlpha(0.6f));
    // The pin.
    p.FillOutlined(Shape::Circle(58.0f, 30.0f, 14.0f)
                       .Union(Shape::Polygon({{46.0f, 36.0f}, {58.0f, 58.0f}, {70.0f, 36.0f}})),
                   Red);
    p.Fill(Shape::Circle(58.0f, 30.0f, 5.5f), White);
}

void SpeedUp(Painter& p) {
    p.FillOutlined(
        Shape::Polygon(
            {{58.0f, 6.0f}, {22.0f, 56.0f}, {46.0f, 56.0f}, {38.0f, 94.0f}, {78.0f, 40.0f}, {54.0f, 40.0f}})
            .Inflate(2.0f),
        Colors::Rgb(0xFFC93C));
}

void Settings(Painter& p) {
    Shape gear = Shape::Circle(50.0f, 50.0f, 30.0f);
    // Eight teeth, 45 degrees apart, go once round the centre. A tooth reaches from y = 8 to 30
    // while the disc begins at y = 20, and this overlap fuses them into one outline.
    for (int i = 0; i < 8; ++i) {
        gear = gear.Union(Shape::Rect(43.0f, 8.0f, 14.0f, 22.0f, 3.0f)
                              .Rotate(static_cast<float>(i) * 45.0f, {50.0f, 50.0f}));
    }
    // The hole is cut out of the shape rather than painted over it, so whatever lies behind the
    // icon shows through the hub.
    p.FillOutlined(gear.Minus(Shape::Circle(50.0f, 50.0f, 12.0f)), Steel);
    p.Stroke(Shape::Circle(50.0f, 50.0f, 20.0f), Colors::Shade(Steel, 0.8f), 3.0f * p.Scale());
}

// `size` is half the cross's extent: 16 at (50, 50) spans 34 to 66 both ways.
void Cross(Painter& p, float x, float y, float size, float width, Color color) {
    p.Fill(Shape::Capsule({x - size, y - size}, {x + size, y + size}, width)
               .Union(Shape::Capsule({x - size, y + size}, {x + size, y - size}, width)),
           color);
}

void Close(Painter& p) {
    p.FillOutlined(Shape::Circle(50.0f, 50.0f, 40.0f), Red);
    Cross(p, 50.0f, 50.0f, 16.0f, 6.0f, White);
}

void CheckIcon(Painter& p) {
    p.FillOutlined(Shape::Circle(50.0f, 50.0f, 40.0f), Green);
    Check(p, 50.0f, 52.0f, 44.0f, White);
}

void Lock(Painter& p) {
    // The corner radius of 18 is half the shackle's width, which makes its top a half circle. The
    // rectangle is closed at the bottom, so the body has to be painted afterwards to hide that
    // part.
    p.Stroke(Shape::Rect(32.0f, 14.0f, 36.0f, 50.0f, 18.0f), Ink, 10.0f * p.Scale());
    p.FillOutlined(Shape::Rect(20.0f, 40.0f, 60.0f, 48.0f, 9.0f), Gold);
    p.Fill(Shape::Circle(50.0f, 60.0f, 7.0f).Union(Shape::Rect(47.0f, 60.0f, 6.0f, 16.0f, 2.0f)),
           Colors::Shade(Gold, 0.55f));
}

void Video(Painter& p) {
    p.FillOutlined(Shape::Rect(10.0f, 22.0f, 80.0f, 58.0f, 14.0f), Colors::Rgb(0x8A5CD6));
    p.FillOutlined(Shape::Polygon({{40.0f, 36.0f}, {66.0f, 51.0f}, {40.0f, 66.0f}}).Inflate(3.0f), White);
}

void Speaker(Painter& p) {
    p.FillOutlined(
        Shape::Polygon(
            {{14.0f, 38.0f}, {30.0f, 38.0f}, {50.0f, 20.0f}, {50.0f, 80.0f}, {30.0f, 62.0f}, {14.0f, 62.0f}})
            .Inflate(3.0f),
        Steel);
}

void SoundOn(Painter& p) {
    Speaker(p);
    const Shape right = Shape::Rect(56.0f, 0.0f, 50.0f, 100.0f);
    // Each wave is a ring 7 units thick, made by taking a smaller disc from a larger one: radii
    // 14.5 to 21.5 and 28.5 to 35.5. Cutting at x = 56 keeps the arcs on the right, clear of the
    // speaker's cone, which ends near x = 50.
    for (const float r : {18.0f, 32.0f}) {
        p.Fill(Shape::Circle(50.0f, 50.0f, r + 3.5f)
                   .Minus(Shape::Circle(50.0f, 50.0f, r - 3.5f))
                   .Intersect(right),
               Blue);
    }
}

void SoundOff(Painter& p) {
    Speaker(p);
    Cross(p, 74.0f, 50.0f, 11.0f, 5.0f, Red);
}

void Gift(Painter& p) {
    p.FillOutlined(Shape::Rect(18.0f, 44.0f, 64.0f, 46.0f, 6.0f), Gold);
    p.FillOutlined(Shape::Rect(12.0f, 32.0f, 76.0f, 16.0f, 6.0f), Colors::Tint(Gold, 0.15f));
    p.Fill(Shape::Rect(43.0f, 32.0f, 14.0f, 58.0f), Red);
    // The bow's loops mirror each other: `side` flips both the offset and the turn about (50, 30).
    // The knot comes after them and covers their inner ends.
    for (const float side : {-1.0f, 1.0f}) {
        p.FillOutlined(
            Shape::Ellipse(50.0f + side * 14.0f, 22.0f, 15.0f, 9.0f).Rotate(side * -25.0f, {50.0f, 30.0f}),
            Red);
    }
    p.FillOutlined(Shape::Circle(50.0f, 29.0f, 7.0f), Colors::Tint(Red, 0.1f));
}

void Tourist(Painter& p) {
    // A visitor in a sun hat with a camera.
    p.FillOutlined(Shape::Rect(24.0f, 58.0f, 52.0f, 40.0f, 20.0f), Colors::Rgb(0xF2836B));
    p.FillOutlined(Shape::Circle(50.0f, 40.0f, 18.0f), Colors::Rgb(0xF6CFA8));
    p.FillOutlined(
        Shape::Ellipse(50.0f, 27.0f, 30.0f, 7.0f).Union(Shape::Rect(37.0f, 12.0f, 26.0f, 16.0f, 8.0f)),
        Colors::Rgb(0xF7D774));
    // The camera is painted last, over the shirt, with its lens on top.
    p.FillOutlined(Shape::Rect(38.0f, 68.0f, 24.0f, 16.0f, 4.0f), Ink);
    p.Fill(Shape::Circle(50.0f, 76.0f, 5.0f), Sky);
}

void ClockIcon(Painter& p) {
    p.FillOutlined(Shape::Circle(50.0f, 52.0f, 40.0f), Blue);
    // The white dial is 9 units smaller in radius than the blue disc, which leaves the rim.
    p.Fill(Shape::Circle(50.0f, 52.0f, 31.0f), White);
    p.Fill(Shape::Capsule({50.0f, 52.0f}, {50.0f, 30.0f}, 4.0f)
               .Union(Shape::Capsule({50.0f, 52.0f}, {66.0f, 60.0f}, 4.0f)),
           Ink);
    p.Fill(Shape::Circle(50.0f, 52.0f, 5.0f), Red);
}

void Flag(Painter& p, Color cloth) {
    p.FillOutlined(Shape::Capsule({28.0f, 94.0f}, {28.0f, 10.0f}, 4.0f), Wood);
    p.FillOutlined(Shape::Polygon({{32.0f, 12.0f}, {84.0f, 24.0f}, {32.0f, 50.0f}}).Inflate(2.0f), cloth);
}

void FlagOn(Painter& p) {
    Flag(p, Green);
}
void FlagOff(Painter& p) {
    Flag(p, Colors::Rgb(0xA4A7B4));
}

void Finger(Painter& p) {
    // A white glove pointing up, its fingertip at (34, 8).
    const Color glove = White;
    // The finger, palm, knuckles and thumb are one union, so the outline follows the hand and does
    // not cross it where the parts overlap. The raised finger is centred on x = 34; the pivot in
    // the table below repeats this position and must change with it.
    p.FillOutlined(Shape::Rect(26.0f, 6.0f, 16.0f, 56.0f, 8.0f)
                       .Union(Shape::Rect(28.0f, 44.0f, 52.0f, 46.0f, 16.0f))
                       .Union(Shape::Capsule({46.0f, 48.0f}, {46.0f, 40.0f}, 8.0f))
                       .Union(Shape::Capsule({60.0f, 50.0f}, {60.0f, 43.0f}, 8.0f))
                       .Union(Shape::Capsule({73.0f, 53.0f}, {73.0f, 48.0f}, 7.0f))
                       .Union(Shape::Capsule({30.0f, 66.0f}, {16.0f, 52.0f}, 7.0f)),
                   glove, Ink);
    p.Fill(Shape::Capsule({46.0f, 54.0f}, {46.0f, 62.0f}, 1.5f), Colors::Rgb(0xC9C4D6));
    p.Fill(Shape::Capsule({60.0f, 56.0f}, {60.0f, 62.0f}, 1.5f), Colors::Rgb(0xC9C4D6));
    // The cuff goes over the lower end of the palm and hides its outline there.
    p.FillOutlined(Shape::Rect(34.0f, 84.0f, 44.0f, 14.0f, 5.0f), Blue);
}

void Bus(Painter& p) {
    // The tourist bus from the side, driving to the right.
    const Shape body = Shape::Rect(4.0f, 30.0f, 96.0f, 50.0f, 12.0f);
    p.FillOutlined(body, Gold);
    // The stripe is cut to the body so that it cannot stick out past its outline.
    p.Fill(Shape::Rect(4.0f, 64.0f, 96.0f, 8.0f).Intersect(body), Red);
    // The side windows are 15 wide with gaps of 4; the last ends at x = 84, leaving 3 units before
    // the windscreen.
    for (const float x : {12.0f, 31.0f, 50.0f, 69.0f}) {
        p.FillOutlined(Shape::Rect(x, 38.0f, 15.0f, 18.0f, 4.0f), Sky);
    }
    // The windscreen at the front, taller than the side windows.
    p.FillOutlined(Shape::Rect(87.0f, 38.0f, 11.0f, 26.0f, 4.0f), Sky);
    // The wheels come after the body and cover its lower edge at y = 80.
    for (const float x : {26.0f, 80.0f}) {
        p.FillOutlined(Shape::Circle(x, 82.0f, 11.0f), Ink);
        p.Fill(Shape::Circle(x, 82.0f, 4.0f), Steel);
    }
}

void MapClouds(Painter& p) {
    const Color cloud = Colors::Rgb(0xF7F8FC);
    // A flat-bottomed bar and three puffs are merged first, so one soft outline surrounds the
    // cloud with no lines inside.
    p.FillOutlined(Shape::Rect(8.0f, 56.0f, 84.0f, 28.0f, 14.0f)
                       .Union(Shape::Circle(30.0f, 56.0f, 18.0f))
                       .Union(Shape::Circle(54.0f, 46.0f, 24.0f))
                       .Union(Shape::Circle(76.0f, 58.0f, 15.0f)),
                   cloud, Colors::Rgb(0xB9C2D6));
}

// One row of the table below. Size is both the width and the height in pixels, and Draw must be
// set, since Paint calls it without a check.
struct Icon {
    std::string_view Name;
    int Size;
    DrawFunction Draw;
    // Where the sprite's pivot is, the engine's way (from the lower left).
    Vector2 Pivot;
};

constexpr Vector2 Centre{0.5f, 0.5f};

// The count has to match the rows: a larger number would still compile but leave rows at the end
// with an empty name and a null Draw, which IconArt::Draw would go on to paint. The hand's pivot
// is its fingertip with the margin added and y turned round: (34 + 6) / 112 is about 0.357 and 1 -
// (8 + 6) / 112 is 0.875.
const std::array<Icon, 31> Icons = {{
    {Names::Coin, 128, Coin, Centre},
    {Names::Buks, 128, Buks, Centre},
    {Names::Star, 128, Star, Centre},
    {Names::TasksCoinsBig, 180, TasksCoinsBig, Centre},
    {Names::TasksCoinsMed, 128, TasksCoinsMed, Centre},
    {Names::TasksBuksBig, 180, TasksBuksBig, Centre},
    {Names::TasksBuksMed, 128, TasksBuksMed, Centre},
    {Names::TasksBuksSml, 88, TasksBuksSml, Centre},
    {Names::Shop, 128, Shop, Centre},
    {Names::Build, 128, Build, Centre},
    {Names::Trash, 128, Trash, Centre},
    {Names::TrashOpen, 128, TrashOpen, Centre},
    {Names::Ship, 128, Ship, Centre},
    {Names::Tasks, 128, Tasks, Centre},
    {Names::Map, 128, Map, Centre},
    {Names::SpeedUp, 128, SpeedUp, Centre},
    {Names::Settings, 128, Settings, Centre},
    {Names::Close, 128, Close, Centre},
    {Names::Check, 128, CheckIcon, Centre},
    {Names::Lock, 128, Lock, Centre},
    {Names::Video, 128, Video, Centre},
    {Names::SoundOn, 128, SoundOn, Centre},
    {Names::SoundOff, 128, SoundOff, Centre},
    {Names::Gift, 128, Gift, Centre},
    {Names::Tourist, 128, Tourist, Centre},
    {Names::Clock, 128, ClockIcon, Centre},
    {Names::FlagOn, 128, FlagOn, Centre},
    {Names::FlagOff, 128, FlagOff, Centre},
    {Names::Finger, 160, Finger, {(34.0f + 6.0f) / 112.0f, 1.0f - (8.0f + 6.0f) / 112.0f}},
    {Names::MapClouds, 420, MapClouds, Centre},
    {Names::Bus, 220, Bus, Centre},
}};

// Compares names one after another and returns a pointer into the constant table, so the caller
// must not free it; nullptr means no such icon.
const Icon* Find(std::string_view name) {
    const auto it =
        std::find_if(Icons.begin(), Icons.end(), [name](const Icon& icon) { return icon.Name == name; });
    return it != Icons.end() ? &*it : nullptr;
}

// Pixels per box unit. The 112 is the box of 100 plus the margin of 6 on both sides, so 128 pixels
// give about 1.14 and 420 give 3.75.
float ScaleOf(const Icon& icon) {
    return static_cast<float>(icon.Size) / 112.0f;
}

// The icon without its shadow, into the whole picture or a band of it.
void Paint(const Icon& icon, Bitmap& bitmap) {
    // A margin of 6 units keeps the outline and the shadow inside.
    const float scale = ScaleOf(icon);
    // The scale comes from the icon's size and not from the bitmap's, because the bitmap may be a
    // band of the picture and the shapes must keep their full size there.
    Painter painter(bitmap, scale, {6.0f * scale, 6.0f * scale});
    // The outline grows with the icon but is held between 2.2 and 5 pixels: 128 gives 3.2, 180
    // gives 4.5, and 420 would give 10.5 and is cut to 5.
    painter.SetOutlineWidth(std::clamp(3.2f * static_cast<float>(icon.Size) / 128.0f, 2.2f, 5.0f));
    icon.Draw(painter);
}

// The offset and blur grow with the icon, about 4.6 and 9.1 pixels at 128. Render and
// IconArt::Draw both take them from here, so an icon gets the same shadow settings either way.
SpriteSink::ShadowLook ShadowOf(const Icon& icon) {
    const float scale = ScaleOf(icon);
    return {0.0f, 4.0f * scale, 8.0f * scale, Colors::Rgb(0x1E1A2E, 0.3f)};
}

Bitmap Render(const Icon& icon) {
    Bitmap bitmap(icon.Size, icon.Size);
    Paint(icon, bitmap);
    const SpriteSink::ShadowLook shadow = ShadowOf(icon);
    // The shadow is made from what is already in the bitmap, so it has to follow Paint.
    bitmap.AddDropShadow(shadow.Dx, shadow.Dy, shadow.Blur, shadow.Tone);
    return bitmap;
}

} // namespace

Bitmap IconArt::DrawIcon(std::string_view name) {
    const Icon* icon = Find(name);
    return icon != nullptr ? Render(*icon) : Bitmap();
}

void IconArt::Draw(SpriteSink& sink) {
    // The reference matters: the callback below captures `icon`, which is a row of the constant
    // table and not a copy local to the loop, so it stays valid if the sink paints after this
    // function has returned.
    for (const Icon& icon : Icons) {
        const std::string name(icon.Name);
        // A name the sink already has is left as it is, so a picture added earlier under the same
        // name wins over the icon here.
        if (!sink.Has(name)) {
            // In bands: the biggest (the map's clouds) are hundreds of pixels.
            sink.AddBandedSprite(
                name, [&icon](Bitmap& bitmap) { Paint(icon, bitmap); }, icon.Pivot, SpriteSink::PixelsPerUnit,
                SpriteSink::PaintedSize{icon.Size, icon.Size}, ShadowOf(icon));
        }
    }
    // Comes after the loop, when the sink either already had the coin sprite or has just been
    // given it.
    sink.AddMaterial(std::string(Names::CoinMaterial), std::string(Names::Coin));
}

} // namespace Game::Assets
