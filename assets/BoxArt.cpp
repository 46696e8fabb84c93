/*
 * Paints the box shown over a new building, in cardboard or gift dress, and hands the pictures to
 * the sprite sink. Draw walks the manifest's boxes and registers a callback for a name the sink
 * lacks; the callback runs DrawBox, which picks the routine for the look and then shades and
 * shadows the result. Both routines take their geometry from Layout, so the two looks share one
 * front and lid. Coordinates are in pixels with y growing downward, and shapes are laid from back
 * to front.
 */
#include "assets/BoxArt.h"

#include "assets/Colors.h"
#include "assets/Painter.h"
#include "assets/SpriteSink.h"

namespace Game::Assets {

namespace {

using Engine::Color;

constexpr float BoxWidth = 190.0f;
constexpr float FrontHeight = 130.0f;
constexpr float LidHeight = 46.0f;

struct Parts {
    Shape Front;
    Shape Lid;
    float Left;
    float FrontTop;
    float LidTop;
};

// With the header's sizes the foot is at 250 - 14 - 3 = 233, so the front spans y 103 to 233 from
// x = 25, and the lid starts at y = 57. The lid is 6 taller than LidHeight and so overlaps the
// front, leaving no gap between them.
Parts Layout() {
    const float left = (BoxArt::Width - BoxWidth) * 0.5f;
    // The outline under the box is what touches the ground.
    const float foot = static_cast<float>(BoxArt::Height - BoxArt::FootPadding) - 3.0f;
    const float frontTop = foot - FrontHeight;
    const float lidTop = frontTop - LidHeight;
    // The lid is seen from a little above: a band a touch wider than the box.
    return {Shape::Rect(left, frontTop, BoxWidth, FrontHeight, 10.0f),
            Shape::Rect(left - 8.0f, lidTop, BoxWidth + 16.0f, LidHeight + 6.0f, 12.0f), left, frontTop,
            lidTop};
}

void DrawCardboard(Painter& p) {
    const Parts box = Layout();
    const Color card = Colors::Rgb(0xD9A066);
    const Color tape = Colors::Rgb(0xEFD9A8);
    p.FillOutlined(box.Front, Colors::Shade(card, 0.92f));
    p.FillOutlined(box.Lid, card);
    const float cx = BoxArt::Width * 0.5f;
    // Tape across the lid and down the front.
    p.Fill(box.Lid.Intersect(Shape::Rect(cx - 16.0f, box.LidTop, 32.0f, LidHeight + 6.0f)), tape);
    // Intersecting with the front keeps the tape inside its outline; the strip ends 56 below the
    // front's top edge.
    p.Fill(box.Front.Intersect(Shape::Rect(cx - 16.0f, box.FrontTop, 32.0f, 56.0f, 4.0f)), tape);
    // The seam of the flaps, and a "this way up" label.
    p.Fill(Shape::Rect(box.Left - 4.0f, box.LidTop + LidHeight * 0.5f - 1.5f, BoxWidth + 8.0f, 3.0f),
           Colors::Shade(card, 0.8f).WithAlpha(0.7f));
    const Color ink = Colors::Shade(card, 0.62f);
    const float lx = box.Left + 30.0f;
    const float ly = box.FrontTop + 76.0f;
    // Two arrows, 26 apart. The shafts start 2 above the base of the heads, so head and shaft join
    // without a seam.
    p.Fill(Shape::Polygon({{lx, ly - 24.0f}, {lx - 12.0f, ly - 10.0f}, {lx + 12.0f, ly - 10.0f}}), ink);
    p.Fill(Shape::Rect(lx - 4.0f, ly - 12.0f, 8.0f, 20.0f, 2.0f), ink);
    p.Fill(Shape::Polygon({{lx + 26.0f, ly - 24.0f}, {lx + 14.0f, ly - 10.0f}, {lx + 38.0f, ly - 10.0f}}),
           ink);
    p.Fill(Shape::Rect(lx + 22.0f, ly - 12.0f, 8.0f, 20.0f, 2.0f), ink);
}

void DrawGift(Painter& p) {
    const Parts box = Layout();
    const Color gold = Colors::Rgb(0xF5C342);
    const Color ribbon = Colors::Rgb(0xE0474C);
    p.FillOutlined(box.Front, Colors::Shade(gold, 0.94f));
    p.FillOutlined(box.Lid, Colors::Tint(gold, 0.12f));
    const float cx = BoxArt::Width * 0.5f;
    // Sparkling dots on the paper.
    for (int i = 0; i < 6; ++i) {
        // The second row is shifted by 30. The columns fall at x = 47, 109, 171 and 77, 139, 201;
        // 109 and 139 lie within 30 of the centre at 120, where the ribbon runs, and are skipped.
        const float x = box.Left + 22.0f + static_cast<float>(i % 3) * 62.0f + (i / 3) * 30.0f;
        const float y = box.FrontTop + 36.0f + static_cast<float>(i / 3) * 52.0f;
        if (x > cx - 30.0f && x < cx + 30.0f) {
            continue;
        }
        p.Fill(Shape::Star(x, y, 9.0f, 3.5f, 4), Colors::Tint(gold, 0.6f));
    }
    // The ribbon round the box, and the bow on top.
    const Color ribbonOutline = Colors::OutlineOf(ribbon);
    p.FillOutlined(box.Front.Intersect(Shape::Rect(cx - 15.0f, box.FrontTop, 30.0f, FrontHeight)), ribbon,
                   ribbonOutline);
    p.FillOutlined(box.Lid.Intersect(Shape::Rect(cx - 15.0f, box.LidTop, 30.0f, LidHeight + 6.0f)), ribbon,
                   ribbonOutline);
    const float knotY = box.LidTop + 4.0f;
    // The side factor mirrors offsets and rotation about the knot, so both halves of the bow come
    // from one set of numbers.
    for (const float side : {-1.0f, 1.0f}) {
        const Shape loop =
            Shape::Ellipse(cx + side * 30.0f, knotY - 16.0f, 32.0f, 18.0f).Rotate(side * -24.0f, {cx, knotY});
        p.FillOutlined(loop, ribbon, ribbonOutline);
        p.Fill(loop.Inflate(-9.0f), Colors::Shade(ribbon, 0.78f));
        p.FillOutlined(
            Shape::Polygon(
                {{cx, knotY}, {cx + side * 26.0f, knotY + 34.0f}, {cx + side * 12.0f, knotY + 38.0f}})
                .Inflate(1.0f),
            ribbon, ribbonOutline);
    }
    // Painted last to cover the inner ends of loops and tails.
    p.FillOutlined(Shape::Circle(cx, knotY - 4.0f, 13.0f), Colors::Tint(ribbon, 0.1f), ribbonOutline);
}

} // namespace

Bitmap BoxArt::DrawBox(AssetManifest::BoxLook look) {
    Bitmap bitmap(Width, Height);
    Painter painter(bitmap);
    if (look == AssetManifest::BoxLook::Gift) {
        DrawGift(painter);
    } else {
        DrawCardboard(painter);
    }
    // Shading comes before the shadow, so the shadow is not darkened with the box.
    bitmap.ShadeRightOf(Width * 0.5f + BoxWidth * 0.18f, 0.86f);
    bitmap.AddDropShadow(0.0f, 5.0f, 10.0f, Colors::Rgb(0x1E1A2E, 0.3f));
    return bitmap;
}

void BoxArt::Draw(const std::vector<AssetManifest::Box>& boxes, SpriteSink& sink) {
    for (const AssetManifest::Box& box : boxes) {
        // The material is registered together with the sprite, so a skipped name gets neither.
        if (box.Sprite.empty() || sink.Has(box.Sprite)) {
            continue;
        }
        const AssetManifest::BoxLook look = box.Look;
        sink.AddSprite(
            box.Sprite, [look] { return DrawBox(look); },
            {0.5f, static_cast<float>(FootPadding) / static_cast<float>(Height)}, SpriteSink::PixelsPerUnit,
            SpriteSink::PaintedSize{Width, Height});
        sink.AddMaterial("Materials/" + box.Sprite, box.Sprite);
    }
}

} // namespace Game::Assets
