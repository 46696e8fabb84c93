// What the sprite families promise: buildings that read as different levels,
// plots and boxes that show their state, ships that grow, pivots where the
// field puts things.
#include "assets/BoxArt.h"
#include "assets/BuildingArt.h"
#include "assets/CityPalette.h"
#include "assets/PlotArt.h"
#include "assets/ShipArt.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace Game::Assets;
using Engine::Color;

// These tests draw each sprite family into bitmaps and measure the pixels, so they hold however
// the drawing is done inside. Rung describes one building, a Draw call paints it, and Opaque,
// MeanColour and Distance turn the picture into sizes and colour gaps that are compared between
// levels, cities or states. Nothing but the constants is shared, so the tests run in any order.
// Bounds are loose minimums rather than exact pixels, which leaves the art free to change within
// them.
constexpr CityTheme Cities[] = {CityTheme::NewYork, CityTheme::London, CityTheme::Tokyo};

// Levels count from zero, so with the default fifteen the top of the ladder is level 14. Fields
// not set here keep their defaults.
AssetManifest::Building Rung(CityTheme city, int level, int levels = 15) {
    AssetManifest::Building building;
    building.City = city;
    building.LevelInCity = level;
    building.CityLevels = levels;
    return building;
}

// The rows and columns that hold anything drawn.
struct Extent {
    // Top and Left are the first row and column drawn, Bottom and Right one past the last: rows 4
    // to 6 give Top 4, Bottom 7 and Height 3.
    int Top = 0;
    int Bottom = 0;
    int Left = 0;
    int Right = 0;
    int Height() const { return Bottom - Top; }
    int Width() const { return Right - Left; }
};

Extent Opaque(const Bitmap& bitmap, float threshold = 0.5f) {
    // Starts inside out so that the first matching pixel sets all four sides. If no pixel reaches
    // the threshold it stays that way, and Height and Width come out negative or zero instead of
    // looking like a real size.
    Extent e{bitmap.Height(), 0, bitmap.Width(), 0};
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (bitmap.At(x, y).a >= threshold) {
                e.Top = std::min(e.Top, y);
                e.Bottom = std::max(e.Bottom, y + 1);
                e.Left = std::min(e.Left, x);
                e.Right = std::max(e.Right, x + 1);
            }
        }
    }
    return e;
}

// Mean straight colour of the opaque pixels.
Color MeanColour(const Bitmap& bitmap) {
    Color sum{0, 0, 0, 0};
    float count = 0.0f;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            // Leaves out soft edges and see-through parts, whose colour would otherwise weigh as
            // much as a solid pixel's.
            if (bitmap.At(x, y).a >= 0.99f) {
                const Color c = bitmap.ColorAt(x, y);
                sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 0};
                count += 1.0f;
            }
        }
    }
    // With no opaque pixel this is 0/0, and the resulting NaN fails every greater-than or
    // less-than check made on it.
    return {sum.r / count, sum.g / count, sum.b / count, 1};
}

float Distance(Color a, Color b) {
    // Straight-line distance in red, green and blue; alpha plays no part. A shift of 0.07 in all
    // three channels gives about 0.12.
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

TEST(BuildingArtTest, EachLevelStandsTallerThanTheOneBefore) {
    for (const CityTheme city : Cities) {
        // Starts again for each city, so heights are compared only within one ladder.
        int previous = 0;
        for (int level = 0; level < 15; ++level) {
            const BuildingArt::Picture field = BuildingArt::DrawField(Rung(city, level));
            // The low threshold counts even faint edge pixels for the cut-off check below, while
            // the height is taken at half coverage so that soft fringes don't add to it.
            const Extent e = Opaque(field.Image, 0.01f);
            const int height = Opaque(field.Image).Height();
            // Six rows a step adds up: level 0 needs at least 6 rows and level 14 at least 90.
            EXPECT_GE(height, previous + 6) << "city " << static_cast<int>(city) << " level " << level;
            // Nothing is cut off at the picture's edges.
            EXPECT_TRUE(e.Top > 0 && e.Left > 0 && e.Right < field.Image.Width())
                << "city " << static_cast<int>(city) << " level " << level;
            previous = height;
        }
        // The cottage is a fraction of the landmark's size.
        const Extent cottage = Opaque(BuildingArt::DrawField(Rung(city, 0)).Image);
        const Extent landmark = Opaque(BuildingArt::DrawField(Rung(city, 14)).Image);
        EXPECT_LT(cottage.Width(), landmark.Width());
        // Multiplying keeps this in whole numbers: a cottage 50 rows tall needs a landmark of at
        // least 151.
        EXPECT_LT(cottage.Height() * 3, landmark.Height());
    }
}

TEST(BuildingArtTest, NeighbouringLevelsDifferInColour) {
    for (const CityTheme city : Cities) {
        const CityPalette& palette = CityPalette::For(city);
        for (int level = 1; level < CityPalette::Levels; ++level) {
            // The wall colours themselves must differ by more than the finished pictures do, since
            // a picture's mean mixes the walls with everything else opaque in it.
            EXPECT_GT(Distance(palette.Walls[level - 1], palette.Walls[level]), 0.12f)
                << "city " << static_cast<int>(city) << " level " << level;
            const Color before = MeanColour(BuildingArt::DrawField(Rung(city, level - 1)).Image);
            const Color now = MeanColour(BuildingArt::DrawField(Rung(city, level)).Image);
            EXPECT_GT(Distance(before, now), 0.03f)
                << "city " << static_cast<int>(city) << " level " << level;
        }
    }
}

TEST(BuildingArtTest, CitiesLookLikeThemselves) {
    // The same rung in three cities: three different buildings.
    for (const int level : {0, 7, 14}) {
        const Color newYork = MeanColour(BuildingArt::DrawField(Rung(CityTheme::NewYork, level)).Image);
        const Color london = MeanColour(BuildingArt::DrawField(Rung(CityTheme::London, level)).Image);
        const Color tokyo = MeanColour(BuildingArt::DrawField(Rung(CityTheme::Tokyo, level)).Image);
        // All three pairs are needed: New York and Tokyo could match each other while both differ
        // from London.
        EXPECT_GT(Distance(newYork, london), 0.03f) << level;
        EXPECT_GT(Distance(london, tokyo), 0.03f) << level;
        EXPECT_GT(Distance(newYork, tokyo), 0.03f) << level;
    }
}

TEST(BuildingArtTest, TheFieldPivotIsTheFootOfTheWalls) {
    for (const int level : {0, 6, 14}) {
        const BuildingArt::Picture field = BuildingArt::DrawField(Rung(CityTheme::London, level));
        const Extent e = Opaque(field.Image);
        // Pivot measured from the bottom, rows from the top.
        const float footRow = static_cast<float>(field.Image.Height()) * (1.0f - field.Pivot.y);
        // Bottom is one past the last row, so it is the line the walls stand on. A picture 200
        // rows tall with a pivot at 0.1 has its foot at row 180.
        EXPECT_NEAR(static_cast<float>(e.Bottom), footRow, 1.0f) << level;
        EXPECT_FLOAT_EQ(field.Pivot.x, 0.5f);
    }
}

TEST(BuildingArtTest, ShorterLaddersStillClimbFromCottageToLandmark) {
    const int levels = 6;
    const Extent first = Opaque(BuildingArt::DrawField(Rung(CityTheme::Tokyo, 0, levels)).Image);
    const Extent last = Opaque(BuildingArt::DrawField(Rung(CityTheme::Tokyo, levels - 1, levels)).Image);
    // The ends of a ladder have fixed heights whatever its length: level 0 of 6 matches level 0 of
    // 15, and level 5 of 6 matches level 14 of 15.
    EXPECT_EQ(first.Height(), Opaque(BuildingArt::DrawField(Rung(CityTheme::Tokyo, 0)).Image).Height());
    EXPECT_EQ(last.Height(), Opaque(BuildingArt::DrawField(Rung(CityTheme::Tokyo, 14)).Image).Height());
    // Past the end of the ladder is the top of it, never out of range.
    EXPECT_EQ(Opaque(BuildingArt::DrawField(Rung(CityTheme::Tokyo, 40)).Image).Height(), last.Height());
}

TEST(BuildingArtTest, IconsAreSquareAndTheLockedOneIsGrey) {
    const BuildingArt::Set set = BuildingArt::DrawSet(Rung(CityTheme::NewYork, 5));
    for (const Bitmap* icon : {&set.Icon, &set.Locked}) {
        EXPECT_EQ(icon->Width(), BuildingArt::IconSize);
        EXPECT_EQ(icon->Height(), BuildingArt::IconSize);
        const Extent e = Opaque(*icon);
        EXPECT_GT(e.Height(), BuildingArt::IconSize / 2);
        EXPECT_GT(e.Top, 0);
        EXPECT_LT(e.Bottom, BuildingArt::IconSize);
    }
    const Color locked = MeanColour(set.Locked);
    // The gap between the strongest and weakest channel is zero for a pure grey. The coloured icon
    // must exceed the same 0.1 that the locked one stays under.
    EXPECT_LT(std::max({locked.r, locked.g, locked.b}) - std::min({locked.r, locked.g, locked.b}), 0.1f);
    const Color colour = MeanColour(set.Icon);
    EXPECT_GT(std::max({colour.r, colour.g, colour.b}) - std::min({colour.r, colour.g, colour.b}), 0.1f);
}

TEST(BuildingArtTest, TheShadowIsASoftEllipse) {
    const Bitmap shadow = BuildingArt::DrawShadow(Rung(CityTheme::NewYork, 3));
    const float centre = shadow.At(shadow.Width() / 2, shadow.Height() / 2).a;
    EXPECT_GT(centre, 0.3f);
    EXPECT_LT(centre, 0.5f);
    EXPECT_FLOAT_EQ(shadow.At(0, 0).a, 0.0f);
    // Two rows from the top the shadow must have faded to under half its centre: a centre of 0.4
    // needs less than 0.2 here.
    EXPECT_LT(shadow.At(shadow.Width() / 2, 2).a, centre * 0.5f);
    EXPECT_GT(shadow.Width(), shadow.Height() * 2);
}

TEST(PlotArtTest, FreeIsLightLockedIsGreyUnavailableIsFaint) {
    const Bitmap free = PlotArt::DrawPlot(AssetManifest::PlotLook::Free);
    const Bitmap locked = PlotArt::DrawPlot(AssetManifest::PlotLook::Locked);
    const Bitmap faint = PlotArt::DrawPlot(AssetManifest::PlotLook::Unavailable);
    const int cx = PlotArt::Width / 2;
    // All three looks are sampled at this one point, so only the state can account for a
    // difference.
    const int cy = PlotArt::Height / 2 - 30;
    const auto lightness = [](Color c) { return (c.r + c.g + c.b) / 3.0f; };
    EXPECT_GT(lightness(free.ColorAt(cx, cy)), lightness(locked.ColorAt(cx, cy)) + 0.15f);
    EXPECT_FLOAT_EQ(free.At(cx, cy).a, 1.0f);
    EXPECT_FLOAT_EQ(locked.At(cx, cy).a, 1.0f);
    EXPECT_LT(faint.At(cx, cy).a, 0.5f);
    EXPECT_GT(faint.At(cx, cy).a, 0.1f);
}

TEST(BoxArtTest, TheTwoBoxesAreTellApartAndStandOnTheirFoot) {
    const Bitmap cardboard = BoxArt::DrawBox(AssetManifest::BoxLook::Cardboard);
    const Bitmap gift = BoxArt::DrawBox(AssetManifest::BoxLook::Gift);
    EXPECT_GT(Distance(MeanColour(cardboard), MeanColour(gift)), 0.1f);
    for (const Bitmap* box : {&cardboard, &gift}) {
        // Bottom is one past the last drawn row, so the rows left under the box must equal
        // FootPadding, give or take one.
        EXPECT_NEAR(Opaque(*box).Bottom, BoxArt::Height - BoxArt::FootPadding, 1);
    }
    // The gift's bow rises above the cardboard's lid.
    EXPECT_LT(Opaque(gift).Top, Opaque(cardboard).Top);
}

TEST(ShipArtTest, EveryRungIsLongerThanTheLast) {
    int previous = 0;
    for (int rank = 0; rank < 8; ++rank) {
        AssetManifest::Ship ship;
        ship.Rank = rank;
        const ShipArt::Picture harbour = ShipArt::DrawHarbour(ship);
        const int length = Opaque(harbour.Image).Width();
        // Lengths are whole pixels, so each rank adds at least 21 columns, the first measured from
        // zero.
        EXPECT_GT(length, previous + 20) << rank;
        previous = length;
        const Bitmap icon = ShipArt::DrawIcon(ship);
        EXPECT_EQ(icon.Width(), ShipArt::IconSize);
        // The bound is the same for each rank, so the shortest ship must fill its icon as well as
        // the longest.
        EXPECT_GT(Opaque(icon).Width(), ShipArt::IconSize * 3 / 4) << rank;
    }
}

} // namespace
