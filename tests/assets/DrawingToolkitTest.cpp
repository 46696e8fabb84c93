// The drawing toolkit under the generated art: shapes by signed distance,
// the painter's coverage (and its shortcuts, which must paint exactly what
// the plain per-pixel rule would), and the bitmap's finishing passes.
#include "assets/ArtRandom.h"
#include "assets/Bitmap.h"
#include "assets/Colors.h"
#include "assets/Painter.h"
#include "assets/Shape.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Game::Assets;
using Engine::Color;
using Engine::Vector2;

// Checks the drawing toolkit from the bottom up: first the distances that shapes report, then the
// coverage Painter makes of them, then the passes Bitmap runs over finished pixels. Coverage falls
// from one to zero over the pixel around an edge, so the sum of alpha taken here stands for a
// shape's area and can be held against plain geometry. Where Painter takes shortcuts, its picture
// is compared with one painted by the simple rule at each pixel. Each test makes its own bitmap,
// and passes that work on existing pixels, such as masks and shadows, come after the fill they act
// on.
float TotalAlpha(const Bitmap& bitmap) {
    float sum = 0.0f;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            sum += bitmap.At(x, y).a;
        }
    }
    return sum;
}

// Takes the worst channel of the worst pixel, since an average would let one badly wrong pixel
// disappear among thousands of right ones. The loop follows the size of a, so b must be at least
// as large.
float LargestDifference(const Bitmap& a, const Bitmap& b) {
    float largest = 0.0f;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            const Bitmap::Pixel& p = a.At(x, y);
            const Bitmap::Pixel& q = b.At(x, y);
            largest = std::max({largest, std::fabs(p.r - q.r), std::fabs(p.g - q.g), std::fabs(p.b - q.b),
                                std::fabs(p.a - q.a)});
        }
    }
    return largest;
}

struct DistanceCase {
    std::string What;
    Shape Subject;
    Vector2 Point;
    // Negative inside the shape, zero on its edge, positive outside.
    float Expected;
};

TEST(ShapeTest, DistancesAreSignedAndTrueNearTheEdge) {
    // Past its corner, (23, 14) is 3 across and 4 down from (20, 10), so 5 away; a distance taken
    // per axis would give 4.
    const Shape box = Shape::Rect(0, 0, 20, 10);
    // The rounding is centred on (16, 6), so the old corner (20, 10) lies √32 from it, less the
    // radius of 4: about 1.66 outside.
    const Shape rounded = Shape::Rect(0, 0, 20, 10, 4);
    // An L shape. The point (7, 7) is in the open corner, 3 from both inner edges; a test against
    // the hull would call it inside.
    const Shape notch = Shape::Polygon({{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}});
    // Combined shapes follow from their parts: an intersection takes the larger distance, a union
    // the smaller, and a cut-out turns the hole's sign round. At (5, 5) the two boxes give -5 and
    // 5, so their intersection gives 5.
    const std::vector<DistanceCase> cases = {
        {"inside a box, nearest its top", box, {10, 2}, -2.0f},
        {"outside a box, to the right", box, {25, 5}, 5.0f},
        {"past a sharp corner", box, {23, 14}, 5.0f},
        {"past a rounded corner", rounded, {20, 10}, std::sqrt(32.0f) - 4.0f},
        {"on an ellipse's edge", Shape::Ellipse(0, 0, 10, 5), {0, 5}, 0.0f},
        {"inside an ellipse", Shape::Ellipse(0, 0, 10, 5), {0, 4}, -1.0f},
        {"in a polygon's notch", notch, {7, 7}, 3.0f},
        {"in a polygon's arm", notch, {2, 8}, -2.0f},
        {"beside a capsule", Shape::Capsule({0, 0}, {10, 0}, 2), {5, 5}, 3.0f},
        {"in both of an intersection", box.Intersect(Shape::Rect(10, 0, 20, 10)), {15, 5}, -5.0f},
        {"in one of an intersection", box.Intersect(Shape::Rect(10, 0, 20, 10)), {5, 5}, 5.0f},
        {"in a cut-out hole", box.Minus(Shape::Circle(10, 5, 3)), {10, 5}, 3.0f},
        {"in either of a union", box.Union(Shape::Circle(40, 5, 3)), {40, 5}, -3.0f},
        {"grown by two", box.Inflate(2), {22, 5}, 0.0f},
        {"turned a quarter", Shape::Rect(-10, -1, 20, 2).Rotate(90, {0, 0}), {0, 9}, -1.0f},
        {"moved", box.Move(100, 0), {110, 5}, -5.0f},
    };
    for (const DistanceCase& c : cases) {
        EXPECT_NEAR(c.Subject.Distance(c.Point), c.Expected, 0.05f) << c.What;
    }
}

TEST(ShapeTest, LongUnionsMatchTheNearestOfTheirParts) {
    // Unions skip parts that lie further away than what they have: the
    // answer must still be the nearest part everywhere.
    // Overlapping parts, as in a cloud, and scattered ones.
    ArtRandom random(5);
    // The parts are kept beside the union, so the expected answer comes from a plain search with
    // no skipping.
    std::vector<Shape> parts;
    Shape all = Shape::Rect(-20, -5, 40, 10, 5);
    parts.push_back(all);
    for (int i = 0; i < 16; ++i) {
        // The first eight circles crowd within 20 of the middle and overlap; the rest scatter up
        // to 60 away, where skipping has most to leave out.
        const float spread = i < 8 ? 20.0f : 60.0f;
        const Shape part = Shape::Circle(random.Range(-spread, spread), random.Range(-spread, spread) * 0.5f,
                                         random.Range(4, 14));
        parts.push_back(part);
        all = all.Union(part);
    }
    for (int i = 0; i < 500; ++i) {
        // Reaches beyond the furthest centres, so points inside, between and outside the parts are
        // all tried.
        const Vector2 p{random.Range(-70, 70), random.Range(-70, 70)};
        float nearest = 1e9f;
        for (const Shape& part : parts) {
            nearest = std::min(nearest, part.Distance(p));
        }
        // Stops at the first mismatch rather than reporting hundreds of them.
        ASSERT_FLOAT_EQ(all.Distance(p), nearest);
    }
}

TEST(ShapeTest, OnlyPlainOrGrownRectanglesCountAsBoxes) {
    EXPECT_TRUE(Shape::Rect(0, 0, 4, 4, 1).AsBox().has_value());
    // Growing adds to both measures: a half size of 2 becomes 4 and a corner radius of 1 becomes
    // 3.
    const auto grown = Shape::Rect(0, 0, 4, 4, 1).Inflate(2).AsBox();
    // Has to stop the test here, as the next lines read through the optional.
    ASSERT_TRUE(grown.has_value());
    EXPECT_FLOAT_EQ(grown->Half.x, 4.0f);
    EXPECT_FLOAT_EQ(grown->Radius, 3.0f);
    // Shrinking past the corners' rounding would change the shape's kind.
    EXPECT_FALSE(Shape::Rect(0, 0, 10, 10, 1).Inflate(-2).AsBox().has_value());
    // A union or a turned rectangle can't be described by a half size and a radius, so neither may
    // pass for a box.
    EXPECT_FALSE(Shape::Rect(0, 0, 4, 4).Union(Shape::Circle(9, 9, 1)).AsBox().has_value());
    EXPECT_FALSE(Shape::Rect(0, 0, 4, 4).Rotate(10, {0, 0}).AsBox().has_value());
}

TEST(PainterTest, CoverageAddsUpToTheShapesArea) {
    Bitmap bitmap(64, 64);
    Painter painter(bitmap);
    painter.Fill(Shape::Circle(32.3f, 31.7f, 20.0f), Colors::Rgb(0x336699));
    // The area is about 1257 pixels and the sum may be off by half a percent, about 6. The centre
    // lies off the pixel grid, so the edge crosses pixels at many different depths.
    EXPECT_NEAR(TotalAlpha(bitmap), 3.14159265f * 400.0f, 3.14159265f * 400.0f * 0.005f);
    // Deep inside is fully covered, far outside untouched, the edge in between.
    EXPECT_FLOAT_EQ(bitmap.At(32, 32).a, 1.0f);
    EXPECT_FLOAT_EQ(bitmap.At(2, 2).a, 0.0f);
    // This pixel's centre, (52.5, 31.5), is about 0.2 outside the circle, which leaves it roughly
    // 0.3 covered.
    const float edge = bitmap.At(52, 31).a;
    EXPECT_GT(edge, 0.0f);
    EXPECT_LT(edge, 1.0f);
}

TEST(PainterTest, ScaleAndOffsetPlaceTheShapeInPixels) {
    Bitmap bitmap(64, 64);
    // A point is scaled first and then moved: the corner (10, 5) lands on pixel position (30, 14).
    Painter painter(bitmap, 2.0f, {10.0f, 4.0f});
    painter.Fill(Shape::Rect(0, 0, 10, 5), Colors::Rgb(0xFFFFFF));
    // 20 × 10 pixels from (10, 4).
    EXPECT_NEAR(TotalAlpha(bitmap), 200.0f, 0.01f);
    EXPECT_FLOAT_EQ(bitmap.At(10, 4).a, 1.0f);
    // The edge at x = 30 falls between pixels. Column 29 has its centre half a pixel inside and is
    // full; column 30 has its centre half a pixel outside and stays empty.
    EXPECT_FLOAT_EQ(bitmap.At(29, 13).a, 1.0f);
    EXPECT_FLOAT_EQ(bitmap.At(30, 13).a, 0.0f);
    EXPECT_FLOAT_EQ(bitmap.At(9, 4).a, 0.0f);
}

// The plain rule: every pixel's coverage from the distance at its centre.
Bitmap PaintedPixelByPixel(int size, const Shape& shape, Color fill, Color outline, float width) {
    Bitmap bitmap(size, size);
    const Bitmap::Pixel f = Bitmap::Premultiply(fill);
    const Bitmap::Pixel o = Bitmap::Premultiply(outline);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Pixel (x, y) covers a unit square, so its centre is half a pixel further along both
            // ways.
            const float d = shape.Distance({x + 0.5f, y + 0.5f});
            if (width > 0.0f) {
                // The outline is laid under the whole grown shape, not just as a ring, so it shows
                // through a see-through fill. It must be blended before the fill.
                bitmap.Blend(x, y, o, std::clamp(0.5f - (d - width), 0.0f, 1.0f));
            }
            // Half a pixel inside gives full coverage, on the edge a half, and half a pixel
            // outside none.
            bitmap.Blend(x, y, f, std::clamp(0.5f - d, 0.0f, 1.0f));
        }
    }
    return bitmap;
}

TEST(PainterTest, ShortcutsPaintWhatThePlainRuleWould) {
    const Color fill = Colors::Rgb(0xE0474C);
    const Color outline = Colors::Rgb(0x3A3450);
    // An opaque fill would hide whatever lies under it; this one shows whether the outline beneath
    // is right as well.
    const Color glass = Colors::Rgb(0x48B2F0, 0.5f);
    // Each shape strains a shortcut differently. The thin box runs from x = 20.2 to 21.9, so its
    // two columns are covered 0.8 and 0.9 and its fill has no fully covered pixel at all.
    const std::vector<std::pair<std::string, Shape>> shapes = {
        {"rounded box", Shape::Rect(7.3f, 9.6f, 61.2f, 40.7f, 9.0f)},
        {"thin box", Shape::Rect(20.2f, 3.0f, 1.7f, 70.0f, 0.5f)},
        {"grown box", Shape::Rect(30.0f, 30.0f, 20.0f, 10.0f, 2.0f).Inflate(3.5f)},
        {"eccentric ellipse", Shape::Ellipse(40.0f, 40.0f, 36.0f, 6.0f)},
        {"star", Shape::Star(40.0f, 42.0f, 34.0f, 14.0f, 5).Inflate(2.0f)},
        {"turned box", Shape::Rect(10.0f, 30.0f, 60.0f, 14.0f, 4.0f).Rotate(27.0f, {40.0f, 37.0f})},
        {"box with a hole", Shape::Rect(4.0f, 4.0f, 72.0f, 72.0f, 12.0f).Minus(Shape::Circle(40, 40, 18))},
    };
    for (const auto& [what, shape] : shapes) {
        for (const Color color : {fill, glass}) {
            Bitmap painted(80, 80);
            Painter painter(painted);
            // Must equal the width handed to PaintedPixelByPixel below, or the two pictures differ
            // by design.
            painter.SetOutlineWidth(3.0f);
            painter.FillOutlined(shape, color, outline);
            // The allowance is far below one step of a stored byte, about 0.004, and leaves room
            // only for float rounding.
            EXPECT_LT(LargestDifference(painted, PaintedPixelByPixel(80, shape, color, outline, 3.0f)), 1e-4f)
                << what << (color.a < 1.0f ? ", see-through" : "");
        }
    }
}

TEST(PainterTest, SoftFillsFadeOverTheirSoftness) {
    Bitmap bitmap(100, 20);
    Painter painter(bitmap);
    // The rectangle overshoots the picture on three sides, so the edge at x = 50 is the only one
    // whose fade can be seen.
    painter.FillSoft(Shape::Rect(-50, -50, 100, 120), Colors::Rgb(0x000000), 20.0f);
    // Half covered on the edge, fading out over about ten pixels either side.
    EXPECT_NEAR(bitmap.At(49, 10).a, 0.5f, 0.06f);
    // Centres at 56.5, 62.5 and 38.5 lie 6.5 outside, 12.5 outside and 11.5 inside the edge:
    // within the fade, past it, and before it starts.
    EXPECT_GT(bitmap.At(56, 10).a, 0.0f);
    EXPECT_FLOAT_EQ(bitmap.At(62, 10).a, 0.0f);
    EXPECT_FLOAT_EQ(bitmap.At(38, 10).a, 1.0f);
}

TEST(PainterTest, MaskKeepsTheInsideAndClearsTheRest) {
    Bitmap bitmap(40, 40);
    Painter painter(bitmap);
    painter.Fill(Shape::Rect(0, 0, 40, 40), Colors::Rgb(0x58B368));
    painter.Mask(Shape::Circle(20, 20, 12));
    EXPECT_FLOAT_EQ(bitmap.At(20, 20).a, 1.0f);
    EXPECT_FLOAT_EQ(bitmap.At(1, 1).a, 0.0f);
    // The circle's area is about 452 pixels, out of the 1600 filled before masking.
    EXPECT_NEAR(TotalAlpha(bitmap), 3.14159265f * 144.0f, 3.0f);
    // What stays keeps its colour.
    EXPECT_NEAR(bitmap.ColorAt(20, 20).g, Colors::Rgb(0x58B368).g, 1e-5f);
}

TEST(BitmapTest, FinishedPixelsHaveStraightAlpha) {
    Bitmap bitmap(2, 1);
    Painter painter(bitmap);
    painter.Fill(Shape::Rect(0, 0, 1, 1), Colors::Rgb(0xFF8000, 0.5f));
    const std::vector<std::uint8_t> bytes = bitmap.ToRgba8();
    ASSERT_EQ(bytes.size(), 8u);
    // Colour kept multiplied by alpha would read 128 and 64 here; straight colour gives back the
    // full 255 and 128. The alpha of 0.5 is 127.5 in bytes and rounds up to 128.
    EXPECT_EQ(bytes[0], 255);
    EXPECT_EQ(bytes[1], 128);
    EXPECT_EQ(bytes[2], 0);
    EXPECT_EQ(bytes[3], 128);
    // Nothing drawn is transparent black.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 4, bytes.end()),
              (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

TEST(BitmapTest, SmallerCopiesKeepTheAverage) {
    // A one-pixel checker halved is an even grey: thin lines fade, never vanish.
    Bitmap checker(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Every two by two block holds two white pixels and two empty ones, so each halved
            // pixel averages to 0.5. Picking a single source pixel would give 0 or 1.
            if ((x + y) % 2 == 0) {
                checker.Blend(x, y, Bitmap::Premultiply(Colors::Rgb(0xFFFFFF)), 1.0f);
            }
        }
    }
    Bitmap half(4, 4);
    half.Draw(checker, 0.0f, 0.0f, 0.5f);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_NEAR(half.At(x, y).a, 0.5f, 1e-5f);
        }
    }
}

TEST(BitmapTest, DropShadowFallsUnderAndBesideTheShape) {
    Bitmap bitmap(60, 60);
    Painter painter(bitmap);
    painter.Fill(Shape::Rect(20, 20, 20, 20), Colors::Rgb(0xFFFFFF));
    // The square covers rows 20 to 40 and its shadow is moved to rows 28 to 48 before blurring.
    // That leaves a strip of 8 by 20 pixels below the square, worth about 80 in alpha at half
    // strength, plus what the blur spreads past the sides.
    bitmap.AddDropShadow(0.0f, 8.0f, 6.0f, Colors::Rgb(0x000000, 0.5f));
    // Opaque pixels are left as they were; the shadow shows below, not above.
    EXPECT_FLOAT_EQ(bitmap.ColorAt(30, 30).r, 1.0f);
    EXPECT_GT(bitmap.At(30, 44).a, 0.3f);
    // Row 14 is over 13 rows above the moved shadow, too far for a blur of 6 to reach.
    EXPECT_FLOAT_EQ(bitmap.At(30, 14).a, 0.0f);
    // ColorAt gives the colour without its alpha, so a faint shadow still reads as black.
    EXPECT_LT(bitmap.ColorAt(30, 44).r, 0.01f);
    // Its strength is the shadow's alpha over about the shape's area.
    EXPECT_NEAR(TotalAlpha(bitmap) - 400.0f, 0.5f * 400.0f * (8.0f * 20.0f / 400.0f + 0.3f), 60.0f);
}

TEST(BitmapTest, GreyAndShadeChangeColourNotCoverage) {
    Bitmap bitmap(20, 10);
    Painter painter(bitmap);
    painter.Fill(Shape::Rect(0, 0, 20, 10), Colors::Rgb(0xE0474C, 0.8f));
    // Each pass works on its own copy, leaving the painted bitmap as the reference for both.
    Bitmap grey = bitmap;
    grey.Grey(Colors::Rgb(0x808080), 0.3f);
    const Color g = grey.ColorAt(5, 5);
    EXPECT_NEAR(g.r, g.g, 1e-5f);
    EXPECT_NEAR(g.g, g.b, 1e-5f);
    EXPECT_FLOAT_EQ(grey.At(5, 5).a, bitmap.At(5, 5).a);

    Bitmap shaded = bitmap;
    // Columns 5 and 15 lie on either side of the line at x = 10. On the right red drops from about
    // 0.88 to 0.44, while alpha stays at 0.8.
    shaded.ShadeRightOf(10.0f, 0.5f);
    EXPECT_FLOAT_EQ(shaded.ColorAt(5, 5).r, bitmap.ColorAt(5, 5).r);
    EXPECT_NEAR(shaded.ColorAt(15, 5).r, bitmap.ColorAt(15, 5).r * 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(shaded.At(15, 5).a, bitmap.At(15, 5).a);
}

} // namespace
