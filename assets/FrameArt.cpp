/*
 * Paints the interface's frames from a table whose rows give a name, a pixel size, a painting
 * function, a shadow flag and a slicing border. Draw offers the rows to a SpriteSink, which gets a
 * function to paint from, while DrawFrame looks up one row and renders it at once. Both go through
 * Paint, so outline width and coordinates agree, and both take the shadow's settings from
 * FrameShadow. The painting functions keep no state of their own: what they draw depends only on
 * the size and colours given.
 */
#include "assets/FrameArt.h"

#include "assets/Colors.h"
#include "assets/Painter.h"
#include "assets/SpriteNames.h"
#include "assets/SpriteSink.h"

#include <algorithm>
#include <array>

namespace Game::Assets {

namespace {

using Engine::Color;
using Names = SpriteNames;

constexpr Color Ink = Colors::Rgb(0x3A3450);
constexpr Color Shadow = Colors::Rgb(0x1E1A2E, 0.3f);

// Room round every frame for its outline and shadow.
constexpr float Margin = 10.0f;

// Draw receives Width and Height as floats and works in whole-picture pixels, with y growing
// downwards.
struct Frame {
    std::string_view Name;
    int Width;
    int Height;
    void (*Draw)(Painter&, float w, float h);
    bool CastsShadow;
    // What a sliced image keeps at its painted size: the margin, the
    // outline and the rounded corners (none for round shapes and plain fills).
    Engine::SpriteBorder Border{};
};

// The darker whole goes down first and a face shorter by `lip` covers its upper part, so only the
// bottom strip stays visible. At 340 × 140 the lip is 14, the corner radius 120 * 0.32 = 38.4, and
// the face spans y 10 to 116 over a whole that ends at 130.
void Button(Painter& p, float w, float h, Color face) {
    const float lip = h * 0.1f;
    const float r = (h - 2.0f * Margin) * 0.32f;
    const Shape whole = Shape::Rect(Margin, Margin, w - 2.0f * Margin, h - 2.0f * Margin, r);
    p.FillOutlined(whole, Colors::Shade(face, 0.72f), Colors::OutlineOf(face));
    p.Fill(Shape::Rect(Margin, Margin, w - 2.0f * Margin, h - 2.0f * Margin - lip, r), face);
    // A soft gloss line near the top edge.
    p.Fill(Shape::Capsule({Margin + r, Margin + 10.0f}, {w - Margin - r, Margin + 10.0f}, 3.5f),
           Colors::Tint(face, 0.35f));
}

void ButtonGreen(Painter& p, float w, float h) {
    Button(p, w, h, Colors::Rgb(0x6CC24A));
}
void ButtonBlue(Painter& p, float w, float h) {
    Button(p, w, h, Colors::Rgb(0x3E8EDB));
}
void ButtonOrange(Painter& p, float w, float h) {
    Button(p, w, h, Colors::Rgb(0xF5A623));
}
void ButtonRed(Painter& p, float w, float h) {
    Button(p, w, h, Colors::Rgb(0xE0474C));
}
void ButtonGrey(Painter& p, float w, float h) {
    Button(p, w, h, Colors::Rgb(0xA4A7B4));
}

void ButtonRound(Painter& p, float w, float h) {
    const Color face = Colors::Rgb(0x3E8EDB);
    const float r = std::min(w, h) * 0.5f - Margin;
    // For 150 × 150 the disc's radius is 65. The face, of radius 59.8 and raised by 6.5, ends at y
    // 128.3 while the disc ends at 140, which leaves a crescent as the lip.
    p.FillOutlined(Shape::Circle(w * 0.5f, h * 0.5f, r), Colors::Shade(face, 0.72f), Colors::OutlineOf(face));
    p.Fill(Shape::Circle(w * 0.5f, h * 0.5f - r * 0.1f, r * 0.92f), face);
}

void Panel(Painter& p, float w, float h) {
    const Color cream = Colors::Rgb(0xFBF3E4);
    const Shape outer = Shape::Rect(Margin, Margin, w - 2.0f * Margin, h - 2.0f * Margin, 52.0f);
    p.FillOutlined(outer, Colors::Rgb(0xE9D9BC), Ink);
    // Shrinking the outer shape by 12 leaves its tan fill showing as an even rim inside the
    // outline.
    p.Fill(outer.Inflate(-12.0f), cream);
}

void Ribbon(Painter& p, float w, float h) {
    // A banner with folded tails under both ends.
    const Color red = Colors::Rgb(0xE0474C);
    const Color tail = Colors::Shade(red, 0.75f);
    const float top = Margin + 8.0f;
    // The 26 is the 8 above the band plus the 18 by which the tails hang lower. With h = 150 the
    // band is 104 high from y 18, and the tails end at 36 + 104 = 140, exactly on the margin.
    const float band = h - 2.0f * Margin - 26.0f;
    for (const float side : {0.0f, 1.0f}) {
        const float x0 = side == 0.0f ? Margin : w - Margin;
        // `dir` points inwards from either end, so one polygon serves both tails; its last point,
        // 26 inwards at half height, cuts the notch.
        const float dir = side == 0.0f ? 1.0f : -1.0f;
        p.FillOutlined(Shape::Polygon({{x0, top + 18.0f},
                                       {x0 + dir * 90.0f, top + 18.0f},
                                       {x0 + dir * 90.0f, top + band + 18.0f},
                                       {x0, top + band + 18.0f},
                                       {x0 + dir * 26.0f, top + 18.0f + band * 0.5f}}),
                       tail, Ink);
    }
    // Drawn after the tails to hide their inner ends: the band starts at x 70, while the left tail
    // reaches to 100.
    const Shape main = Shape::Rect(Margin + 60.0f, top, w - 2.0f * Margin - 120.0f, band, 10.0f);
    p.FillOutlined(main, red, Ink);
    p.Fill(Shape::Capsule({Margin + 80.0f, top + 10.0f}, {w - Margin - 80.0f, top + 10.0f}, 3.0f),
           Colors::Tint(red, 0.3f));
}

void Row(Painter& p, float w, float h) {
    p.FillOutlined(Shape::Rect(Margin, Margin, w - 2.0f * Margin, h - 2.0f * Margin, 28.0f),
                   Colors::Rgb(0xFFFDF8), Colors::Rgb(0xD8C8AA));
}

void Toast(Painter& p, float w, float h) {
    p.Fill(Shape::Rect(Margin, Margin, w - 2.0f * Margin, h - 2.0f * Margin, (h - 2.0f * Margin) * 0.5f),
           Colors::Rgb(0x2E2A3A, 0.88f));
}

void Counter(Painter& p, float w, float h) {
    const Shape pill =
        Shape::Rect(Margin, Margin, w - 2.0f * Margin, h - 2.0f * Margin, (h - 2.0f * Margin) * 0.5f);
    p.Fill(pill, Colors::Rgb(0x2E2A3A, 0.55f));
    p.Stroke(pill, Colors::Rgb(0xFFFFFF, 0.35f), 2.0f);
}

void Badge(Painter& p, float w, float h) {
    const float r = std::min(w, h) * 0.5f - Margin;
    p.FillOutlined(Shape::Circle(w * 0.5f, h * 0.5f, r), Colors::Rgb(0xFFFFFF), Ink);
    // The smaller blue disc leaves a white ring 5 wide inside the outline.
    p.Fill(Shape::Circle(w * 0.5f, h * 0.5f, r - 5.0f), Colors::Rgb(0x3E8EDB));
}

void BarBack(Painter& p, float w, float h) {
    p.FillOutlined(
        Shape::Rect(Margin, Margin, w - 2.0f * Margin, h - 2.0f * Margin, (h - 2.0f * Margin) * 0.5f),
        Colors::Rgb(0x4A4560), Ink);
}

void BarFillOf(Painter& p, float w, float h, Color color) {
    const Shape bar =
        Shape::Rect(Margin, Margin, w - 2.0f * Margin, h - 2.0f * Margin, (h - 2.0f * Margin) * 0.5f);
    p.Fill(bar, color);
    // The darker rectangle reaches past the bottom of the picture; intersecting it with the bar
    // keeps the shading inside the rounded ends.
    p.Fill(bar.Intersect(Shape::Rect(0.0f, h * 0.5f, w, h)), Colors::Shade(color, 0.85f));
}

void BarFill(Painter& p, float w, float h) {
    BarFillOf(p, w, h, Colors::Rgb(0x6CC24A));
}
void BarFillBlue(Painter& p, float w, float h) {
    BarFillOf(p, w, h, Colors::Rgb(0x48B2F0));
}

void Bubble(Painter& p, float w, float h) {
    const float r = (w - 2.0f * Margin) * 0.42f;
    // Circle and pointer are joined before outlining, so no line crosses where they meet. At w =
    // 160 the pointer's base lies at y 110, well inside a circle that reaches down to about 130.
    const Shape bubble = Shape::Circle(w * 0.5f, Margin + r + 2.0f, r)
                             .Union(Shape::Polygon({{w * 0.5f - 18.0f, Margin + r * 1.7f},
                                                    {w * 0.5f, h - Margin - 2.0f},
                                                    {w * 0.5f + 18.0f, Margin + r * 1.7f}}));
    p.FillOutlined(bubble, Colors::Rgb(0xFFFFFF), Ink);
}

void Tab(Painter& p, float w, float h, Color face) {
    // The rectangle runs 30 past the picture's bottom, so its lower corners begin to round only at
    // y = h. The cut at h - 2 comes before that, leaving round corners at the top and a straight
    // lower edge.
    const Shape tab = Shape::Rect(Margin, Margin, w - 2.0f * Margin, h - Margin + 30.0f, 30.0f)
                          .Intersect(Shape::Rect(0.0f, 0.0f, w, h - 2.0f));
    p.FillOutlined(tab, face, Ink);
}

void TabOn(Painter& p, float w, float h) {
    Tab(p, w, h, Colors::Rgb(0xFBF3E4));
}
void TabOff(Painter& p, float w, float h) {
    Tab(p, w, h, Colors::Rgb(0xC9B99C));
}

void White(Painter& p, float w, float h) {
    p.Fill(Shape::Rect(0.0f, 0.0f, w, h), Colors::Rgb(0xFFFFFF));
}

void WhiteRounded(Painter& p, float w, float h) {
    p.Fill(Shape::Rect(1.0f, 1.0f, w - 2.0f, h - 2.0f, 18.0f), Colors::Rgb(0xFFFFFF));
}

void WhiteCircle(Painter& p, float w, float h) {
    p.Fill(Shape::Circle(w * 0.5f, h * 0.5f, std::min(w, h) * 0.5f - 1.0f), Colors::Rgb(0xFFFFFF));
}

// The count must match the rows: too few would leave entries with a null Draw. Borders must clear
// the corners, as in Toast, where margin 10 plus radius 50 gives 60. Changing a colour here leaves
// GeneratedAssets::ArtKey as it was, so telling older kept pictures apart falls to ArtVersion.
const std::array<Frame, 21> Frames = {{
    {Names::ButtonGreen, 340, 140, ButtonGreen, true, {54, 64, 54, 54}},
    {Names::ButtonBlue, 340, 140, ButtonBlue, true, {54, 64, 54, 54}},
    {Names::ButtonOrange, 340, 140, ButtonOrange, true, {54, 64, 54, 54}},
    {Names::ButtonRed, 340, 140, ButtonRed, true, {54, 64, 54, 54}},
    {Names::ButtonGrey, 340, 140, ButtonGrey, true, {54, 64, 54, 54}},
    {Names::ButtonRound, 150, 150, ButtonRound, true},
    {Names::Panel, 760, 920, Panel, true, {72, 72, 72, 72}},
    {Names::Ribbon, 760, 150, Ribbon, true, {110, 0, 110, 0}},
    {Names::Row, 780, 190, Row, true, {42, 42, 42, 42}},
    {Names::Toast, 720, 120, Toast, false, {60, 0, 60, 0}},
    {Names::Counter, 380, 96, Counter, false, {48, 0, 48, 0}},
    {Names::Badge, 84, 84, Badge, true},
    {Names::BarBack, 440, 56, BarBack, false, {32, 0, 32, 0}},
    {Names::BarFill, 440, 56, BarFill, false, {32, 0, 32, 0}},
    {Names::BarFillBlue, 440, 56, BarFillBlue, false, {32, 0, 32, 0}},
    {Names::Bubble, 160, 190, Bubble, true},
    {Names::TabOn, 320, 110, TabOn, false, {44, 0, 44, 44}},
    {Names::TabOff, 320, 110, TabOff, false, {44, 0, 44, 44}},
    {Names::White, 4, 4, White, false},
    {Names::WhiteRounded, 64, 64, WhiteRounded, false, {20, 20, 20, 20}},
    {Names::WhiteCircle, 64, 64, WhiteCircle, false},
}};

// The frame without its shadow, into the whole picture or a band of it.
void Paint(const Frame& frame, Bitmap& bitmap) {
    Painter painter(bitmap);
    painter.SetOutlineWidth(4.0f);
    // The size comes from the table, not the bitmap, because a band holds only some rows while
    // shapes are placed in the whole picture.
    frame.Draw(painter, static_cast<float>(frame.Width), static_cast<float>(frame.Height));
}

constexpr SpriteSink::ShadowLook FrameShadow{0.0f, 5.0f, 8.0f, Shadow};

Bitmap Render(const Frame& frame) {
    Bitmap bitmap(frame.Width, frame.Height);
    Paint(frame, bitmap);
    // The shadow follows the painting because it is made from the finished silhouette.
    if (frame.CastsShadow) {
        bitmap.AddDropShadow(FrameShadow.Dx, FrameShadow.Dy, FrameShadow.Blur, FrameShadow.Tone);
    }
    return bitmap;
}

} // namespace

Bitmap FrameArt::DrawFrame(std::string_view name) {
    const auto it =
        std::find_if(Frames.begin(), Frames.end(), [name](const Frame& f) { return f.Name == name; });
    return it != Frames.end() ? Render(*it) : Bitmap();
}

void FrameArt::Draw(SpriteSink& sink) {
    for (const Frame& frame : Frames) {
        const std::string name(frame.Name);
        // A name the sink already has is skipped. The function handed over refers to the row
        // itself, which stays valid because Frames lasts as long as the program. It must paint the
        // same picture on every call, since a banded shadow needs the silhouette gathered first
        // and the bands painted again.
        if (!sink.Has(name)) {
            // The panel is as big as a city's background: frames are
            // painted a band at a time.
            sink.AddBandedFrame(
                name, [&frame](Bitmap& bitmap) { Paint(frame, bitmap); }, frame.Border,
                SpriteSink::PaintedSize{frame.Width, frame.Height},
                frame.CastsShadow ? std::optional(FrameShadow) : std::nullopt);
        }
    }
}

} // namespace Game::Assets
