/*
 * Paints the city buildings in code: the field picture, the shop icon, its locked version and the
 * ground shadow. MakePlan turns a manifest entry into a Plan, a rung of the shared ladder with the
 * city's colours and roof, and the sizes, pivots and pictures are derived from that Plan. Draft
 * paints it part by part, with the foot of the walls at (0, 0), x centred and y negative upward;
 * PaintBuilding maps that space onto a bitmap. BuildingArt::Draw registers callbacks with the
 * sink, while DrawField, DrawShadow and DrawSet return bitmaps directly. Repeated painting of a
 * Plan must give the same picture, because a field picture may be painted in bands.
 */
#include "assets/BuildingArt.h"

#include "assets/CityPalette.h"
#include "assets/Colors.h"
#include "assets/Painter.h"
#include "assets/Shape.h"
#include "assets/SpriteSink.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Game::Assets {

namespace {

using Engine::Color;
using Engine::Vector2;

// Each kind has its own case in Draft::DrawRoof. The ladder names the first group; the second
// comes in through the swaps in MakePlan, which keep the rung's RoofHeight, so a replacement has
// to look right at the height of the roof it replaces.
enum class Roof {
    Pitched,
    Hip,
    Gable,
    Mansard,
    Cornice,
    Parapet,
    Stepped,
    Sign,
    Arch,
    Tank,
    Setback,
    Antenna,
    Dome,
    Crown,
    Spire,
    // The cities' own roofs.
    Eaves,
    EavesTiered,
    Chimneys,
    Billboard,
    Pagoda,
    ClockSpire,
    Bullet,
    DeckMast,
};

// Ground also decides about the lowest row of windows: with framed or arched windows, a Door front
// gets windows beside the door, and the other fronts fill the ground floor themselves.
enum class Ground { Door, ShopFront, Lobby, Portico };
enum class Windows { Framed, Arched, Grid, Ribbon, Piers, Curtain };

// One rung of the ladder shared by all cities: the kind of building.
struct Archetype {
    // Width, Body and RoofHeight are in the drawing's units, which equal pixels in the field
    // picture, painted at scale 1. Body is the height of the walls without the roof, and Floors
    // divides it evenly, so Floors must not be zero.
    float Width;
    int Floors;
    float Body;
    Roof RoofKind;
    float RoofHeight;
    Ground GroundKind;
    Windows WindowKind;
    // Windows across one floor. Ribbon glazing ignores this count and spaces its mullions by a
    // fixed distance.
    int Columns;
    bool Chimney;
    bool Awning;
};

// Cottage, bungalow, houses, townhouse, shops, towers, landmarks. The total
// height (walls plus roof) rises at every step.
constexpr std::array<Archetype, CityPalette::Levels> Ladder = {{
    {124, 1, 60, Roof::Pitched, 48, Ground::Door, Windows::Framed, 1, false, false},
    {140, 1, 66, Roof::Hip, 48, Ground::Door, Windows::Framed, 2, true, false},
    {148, 2, 96, Roof::Gable, 64, Ground::Door, Windows::Framed, 2, false, false},
    {162, 2, 108, Roof::Mansard, 62, Ground::Door, Windows::Framed, 3, true, false},
    {164, 3, 170, Roof::Cornice, 18, Ground::Door, Windows::Framed, 3, false, false},
    {178, 3, 172, Roof::Parapet, 26, Ground::ShopFront, Windows::Framed, 3, false, true},
    {186, 3, 168, Roof::Stepped, 46, Ground::ShopFront, Windows::Arched, 3, false, true},
    {194, 4, 196, Roof::Sign, 44, Ground::ShopFront, Windows::Framed, 4, false, true},
    {204, 4, 206, Roof::Arch, 56, Ground::Lobby, Windows::Arched, 4, false, false},
    {188, 6, 222, Roof::Tank, 60, Ground::Lobby, Windows::Grid, 4, false, false},
    {198, 7, 240, Roof::Setback, 68, Ground::Lobby, Windows::Grid, 5, false, false},
    {206, 8, 262, Roof::Antenna, 76, Ground::Lobby, Windows::Ribbon, 5, false, false},
    {220, 7, 262, Roof::Dome, 106, Ground::Portico, Windows::Arched, 5, false, false},
    {206, 10, 300, Roof::Crown, 108, Ground::Lobby, Windows::Piers, 5, false, false},
    {224, 12, 322, Roof::Spire, 136, Ground::Lobby, Windows::Curtain, 6, false, false},
}};

// What is drawn for one building: its rung, turned into the city's version.
struct Plan {
    // A copy of the rung, not a reference, so MakePlan can change the roof and the chimney for one
    // city without touching the shared ladder.
    Archetype Kind;
    // Not owned. Copies of a Plan, such as those held by the sink's callbacks, point at the same
    // palette, so it has to outlive them.
    const CityPalette* Palette;
    CityTheme Theme;
    // The rung on the ladder, not the level in the city; it also seeds the pattern of lit windows.
    int Level;
    Color Wall;
    Color RoofColor;
    // A neon sign down the side (Tokyo's shops and towers).
    bool SideNeon = false;

    // The walls are centred on x = 0 and stand on y = 0, so Top is negative. The cottage, 124 wide
    // with a body of 60, spans x from -62 to 62 and y from -60 to 0.
    float Left() const { return -Kind.Width * 0.5f; }
    float Right() const { return Kind.Width * 0.5f; }
    float Top() const { return -Kind.Body; }
    float FloorHeight() const { return Kind.Body / static_cast<float>(Kind.Floors); }
    float Height() const { return Kind.Body + Kind.RoofHeight; }
    // Half the widest part: roofs and awnings reach past the walls.
    float HalfSpan() const { return Kind.Width * 0.5f + 18.0f; }
};

// Maps a level in a city to a rung. The clamps make a missing level count act as one level and
// pull stray levels into range, so the result can index the ladder and the palette arrays
// directly.
int ArchetypeIndex(const AssetManifest::Building& building) {
    // A city with another number of levels still climbs the whole ladder.
    const int levels = std::max(building.CityLevels, 1);
    const int level = std::clamp(building.LevelInCity, 0, levels - 1);
    if (levels == CityPalette::Levels) {
        return level;
    }
    // Spreads the levels evenly from the first rung to the last. In a city of 8 levels, level 3
    // gives 3 / 7 * 14 = 6 and level 7 gives 14. A city with a single level takes the first rung,
    // which also avoids dividing by zero.
    const float t = levels > 1 ? static_cast<float>(level) / static_cast<float>(levels - 1) : 0.0f;
    return static_cast<int>(std::lround(t * (CityPalette::Levels - 1)));
}

// Picks the rung, copies it, and applies the city's changes to the copy. Walls and roofs are
// coloured by the rung's index rather than the city level, so the palette needs an entry per rung.
Plan MakePlan(const AssetManifest::Building& building) {
    const int index = ArchetypeIndex(building);
    const CityPalette& palette = CityPalette::For(building.City);
    Plan plan{Ladder[static_cast<std::size_t>(index)],
              &palette,
              building.City,
              index,
              palette.Walls[static_cast<std::size_t>(index)],
              palette.Roofs[static_cast<std::size_t>(index)]};
    // A reference into the plan's own copy: the assignments below change this building alone.
    Roof& roof = plan.Kind.RoofKind;
    switch (building.City) {
    case CityTheme::Tokyo:
        // The else-if chain allows one swap per building, testing the rung's own roof; a roof that
        // was just swapped in is not tested again.
        if (roof == Roof::Pitched) {
            roof = Roof::Eaves;
        } else if (roof == Roof::Gable) {
            roof = Roof::EavesTiered;
        } else if (roof == Roof::Stepped) {
            roof = Roof::Eaves;
        } else if (roof == Roof::Tank) {
            roof = Roof::Billboard;
        } else if (roof == Roof::Dome) {
            roof = Roof::Pagoda;
        } else if (roof == Roof::Spire) {
            roof = Roof::DeckMast;
        }
        plan.Kind.Chimney = false;
        // Rungs counted from zero: 5 and 7 are shop fronts, 9 and 11 are towers with lobbies.
        // Inserting a rung into the ladder shifts these numbers.
        plan.SideNeon = index == 5 || index == 7 || index == 9 || index == 11;
        break;
    case CityTheme::London:
        if (roof == Roof::Tank) {
            roof = Roof::Chimneys;
        } else if (roof == Roof::Crown) {
            roof = Roof::ClockSpire;
        } else if (roof == Roof::Spire) {
            roof = Roof::Bullet;
        }
        // Adds a chimney to the cottage and keeps those the ladder already gives to rungs 1 and 3.
        plan.Kind.Chimney = plan.Kind.Chimney || index == 0;
        break;
    case CityTheme::NewYork:
        break;
    }
    return plan;
}

// A small hash for the lit/dark pattern of windows, the same on every run.
bool IsLit(int level, int floor, int column) {
    unsigned h = static_cast<unsigned>(level * 7919 + floor * 104729 + column * 1299709);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h % 5 < 2;
}

// Draws one building part by part, the foot of its walls at the painter's
// origin: walls, ground floor, windows, then the roof and what stands on it.
class Draft {
public:
    // Keeps references to the painter and the plan, so both must outlive the Draft. PaintBuilding
    // uses it as a temporary within a single statement.
    Draft(Painter& painter, const Plan& plan) : mPainter(painter), mPlan(plan), mPalette(*plan.Palette) {}

    // The order is the layering. The chimney goes first so that the roof hides its foot; the
    // ground floor and windows need the walls beneath them; the roof follows to cover the top edge
    // of the walls, and the neon sign hangs in front of the rest.
    void DrawAll() {
        DrawBehindRoof();
        DrawWalls();
        DrawGround();
        DrawWindows();
        DrawRoof();
        if (mPlan.SideNeon) {
            DrawSideNeon();
        }
    }

private:
    Color Glass(int floor, int column) const {
        return IsLit(mPlan.Level, floor, column) ? mPalette.GlassLit : mPalette.Glass;
    }

    // --- Walls and ground floor -------------------------------------------------

    void DrawWalls() {
        const Archetype& k = mPlan.Kind;
        mPainter.FillOutlined(Shape::Rect(mPlan.Left(), mPlan.Top(), k.Width, k.Body, 4.0f), mPlan.Wall);
        // A plinth along the foot of the walls.
        mPainter.Fill(Shape::Rect(mPlan.Left() + 1.5f, -7.0f, k.Width - 3.0f, 5.5f, 2.0f),
                      Colors::Shade(mPlan.Wall, 0.8f));
        // Ribbon and pier fronts have their own strong lines and go without the courses. On a
        // curtain wall the glass is painted over them later, and their ends remain visible beside
        // it.
        if (k.Floors >= 3 && k.WindowKind != Windows::Ribbon && k.WindowKind != Windows::Piers) {
            // String courses between floors.
            for (int f = 1; f < k.Floors; ++f) {
                // Floors are counted upward from the ground, so floor line f lies at -FloorHeight
                // * f. The loop stops below Floors, because that line would be the top of the
                // wall, where the roof sits.
                const float y = -mPlan.FloorHeight() * static_cast<float>(f);
                mPainter.Fill(Shape::Rect(mPlan.Left() + 2.0f, y - 1.5f, k.Width - 4.0f, 3.0f),
                              Colors::Shade(mPlan.Wall, 0.88f));
            }
        }
    }

    // x is the left edge, not the centre. The doorstep reaches 5 past the door on both sides, and
    // the door ends at y = -4, one unit over the step, so no wall shows between them.
    void Door(float x, float width, float height, Color color) {
        mPainter.Fill(Shape::Rect(x - 5.0f, -5.0f, width + 10.0f, 5.0f, 2.0f),
                      Colors::Shade(mPlan.Wall, 0.7f));
        // A rectangle with a corner radius of half its width gives the round head but would round
        // the foot too; the union with an almost square lower half straightens the foot.
        const Shape door = Shape::Rect(x, -height - 4.0f, width, height, width * 0.5f)
                               .Union(Shape::Rect(x, -height * 0.5f - 4.0f, width, height * 0.5f, 1.0f));
        mPainter.FillOutlined(door, color);
        mPainter.Fill(Shape::Circle(x + width * 0.76f, -height * 0.45f - 4.0f, 2.4f),
                      Colors::Tint(color, 0.6f));
    }

    // Fills the lowest floor according to the rung. The measures derive from the floor height fh,
    // since floors range from about 27 to 60 units high along the ladder.
    void DrawGround() {
        const Archetype& k = mPlan.Kind;
        const float fh = mPlan.FloorHeight();
        switch (k.GroundKind) {
        case Ground::Door: {
            const float dw = std::min(34.0f, k.Width * 0.2f);
            const float dh = std::min(fh * 0.72f, 46.0f);
            // Odd column counts keep the door in the middle; the cottage has it
            // to one side of its single window.
            const float x = k.Columns == 1 ? mPlan.Left() + k.Width * 0.2f : -dw * 0.5f;
            Door(x, dw, dh, mPalette.Accent);
            break;
        }
        case Ground::ShopFront: {
            const float top = -fh + 4.0f;
            const float dw = 30.0f;
            // The 34 is the sum of the gaps: 10 left of the glass, 12 between glass and door, 12
            // right of the door. On the 178 wide shop the glass gets 178 - 30 - 34 = 114.
            const float glassW = k.Width - dw - 34.0f;
            // The height of fh - 22 follows from the top edge: starting at -fh + 16, the pane ends
            // at y = -6 whatever the floor height.
            mPainter.FillOutlined(Shape::Rect(mPlan.Left() + 10.0f, top + 12.0f, glassW, fh - 22.0f, 3.0f),
                                  mPalette.GlassLit);
            // Mullions split the shop window into panes.
            for (int i = 1; i < 3; ++i) {
                const float x = mPlan.Left() + 10.0f + glassW * static_cast<float>(i) / 3.0f;
                mPainter.Fill(Shape::Rect(x - 1.5f, top + 12.0f, 3.0f, fh - 22.0f), mPalette.Frame);
            }
            Door(mPlan.Right() - 12.0f - dw, dw, fh - 18.0f, mPalette.AccentAlt);
            if (k.Awning) {
                // Painted after glass and door so that it hangs in front of them.
                DrawAwning(top - 2.0f);
            }
            break;
        }
        case Ground::Lobby: {
            const Color band = Colors::Shade(mPlan.Wall, 0.78f);
            // The darker band covers the whole ground floor and reaches 2 above its ceiling line,
            // hiding the plinth and the lowest string course that DrawWalls has put there.
            mPainter.FillOutlined(Shape::Rect(mPlan.Left(), -fh - 2.0f, k.Width, fh + 2.0f, 3.0f), band);
            const float gw = k.Width * 0.42f;
            mPainter.FillOutlined(Shape::Rect(-gw * 0.5f, -fh + 10.0f, gw, fh - 12.0f, 2.0f),
                                  mPalette.GlassLit);
            mPainter.Fill(Shape::Rect(-1.5f, -fh + 10.0f, 3.0f, fh - 12.0f), mPalette.Frame);
            // The canopy over the entrance.
            mPainter.FillOutlined(Shape::Rect(-gw * 0.5f - 12.0f, -fh + 2.0f, gw + 24.0f, 8.0f, 3.0f),
                                  mPalette.Accent);
            break;
        }
        case Ground::Portico: {
            const float top = -fh;
            // Steps, columns and a pediment: the museum's front.
            mPainter.FillOutlined(Shape::Rect(mPlan.Left() - 6.0f, -8.0f, k.Width + 12.0f, 8.0f, 2.0f),
                                  mPalette.Frame);
            const int columns = 6;
            const float span = k.Width - 30.0f;
            for (int i = 0; i < columns; ++i) {
                // Dividing by columns - 1 puts the first column 15 inside the left wall and the
                // last 15 inside the right one, with equal steps between. At least two columns are
                // needed.
                const float x = mPlan.Left() + 15.0f + span * static_cast<float>(i) / (columns - 1);
                // The columns stand between the steps, whose top is at y = -8, and the underside
                // of the beam at top + 8; that is where the height of fh - 16 comes from.
                mPainter.FillOutlined(Shape::Rect(x - 5.0f, top + 8.0f, 10.0f, fh - 16.0f, 2.0f),
                                      mPalette.Frame);
            }
            mPainter.FillOutlined(Shape::Rect(mPlan.Left() - 4.0f, top - 2.0f, k.Width + 8.0f, 10.0f, 2.0f),
                                  mPalette.Frame);
            mPainter.FillOutlined(Shape::Polygon({{mPlan.Left() - 2.0f, top - 2.0f},
                                                  {0.0f, top - 30.0f},
                                                  {mPlan.Right() + 2.0f, top - 2.0f}})
                                      .Inflate(1.5f),
                                  mPalette.Frame);
            break;
        }
        }
    }

    // bottom is the straight lower edge of the cloth, and the scallops hang half a step below it.
    // The awning reaches 8 past both walls, well within the plan's HalfSpan.
    void DrawAwning(float bottom) {
        const Archetype& k = mPlan.Kind;
        const float left = mPlan.Left() - 8.0f;
        const float width = k.Width + 16.0f;
        const float height = 16.0f;
        const float top = bottom - height;
        // Rounds down to scallops at least 22 wide, and no fewer than five. For the 178 wide shop
        // the cloth is 194 wide: 194 / 22 gives 8 scallops of 24.25 each, so the row always fills
        // the width exactly.
        const int scallops = std::max(5, static_cast<int>(width / 22.0f));
        const float step = width / static_cast<float>(scallops);
        // Cloth and scallops are merged into one shape before painting, so a single outline runs
        // round them with no lines between the scallops.
        Shape awning = Shape::Rect(left, top, width, height, 3.0f);
        for (int i = 0; i < scallops; ++i) {
            awning = awning.Union(
                Shape::Circle(left + step * (static_cast<float>(i) + 0.5f), bottom, step * 0.5f));
        }
        mPainter.FillOutlined(awning, mPalette.Accent);
        // Every other stripe white: one flat pattern, no shading.
        for (int i = 0; i < scallops; i += 2) {
            // Taller than the awning on purpose: it starts 2 above and ends below the lowest point
            // of the scallops. The intersection then cuts it to the awning's own edge.
            const Shape stripe =
                Shape::Rect(left + step * static_cast<float>(i), top - 2.0f, step, height + step);
            mPainter.Fill(awning.Intersect(stripe), Colors::Tint(mPalette.Accent, 0.75f));
        }
    }

    // --- Windows ---------------------------------------------------------------

    void FramedWindow(float cx, float top, float w, float h, Color glass, bool arched) {
        const Shape window = arched
                                 ? Shape::Rect(cx - w * 0.5f, top, w, h, w * 0.5f)
                                       .Union(Shape::Rect(cx - w * 0.5f, top + h * 0.5f, w, h * 0.5f, 2.0f))
                                 : Shape::Rect(cx - w * 0.5f, top, w, h, 3.0f);
        // The frame is the window shape grown by 2.5, so it follows an arch as well as a square.
        // Its outline takes the wall's colour family rather than the frame's, which ties the
        // window to the facade.
        mPainter.FillOutlined(window.Inflate(2.5f), mPalette.Frame, Colors::OutlineOf(mPlan.Wall));
        mPainter.Fill(window, glass);
        // The cross of the frame lies inside the glass, arched or square.
        mPainter.Fill(Shape::Rect(cx - 1.25f, top + 1.0f, 2.5f, h - 2.0f), mPalette.Frame);
        mPainter.Fill(Shape::Rect(cx - w * 0.5f, top + h * 0.5f - 1.25f, w, 2.5f), mPalette.Frame);
        mPainter.Fill(Shape::Rect(cx - w * 0.5f - 4.0f, top + h + 1.0f, w + 8.0f, 4.0f, 2.0f),
                      mPalette.Frame);
    }

    // The floors above the ground floor get windows; a house's ground floor
    // does too, beside its door.
    void DrawWindows() {
        const Archetype& k = mPlan.Kind;
        const float fh = mPlan.FloorHeight();
        const float margin = k.Width * 0.12f;
        const float usable = k.Width - 2.0f * margin;
        const int columns = std::max(k.Columns, 1);
        const float pitch = usable / static_cast<float>(columns);
        switch (k.WindowKind) {
        case Windows::Framed:
        case Windows::Arched: {
            const bool arched = k.WindowKind == Windows::Arched;
            // The width is capped at 30 and the height follows from it, limited by the floor, so
            // wide cottages do not get huge panes. For the cottage the pitch is 94.24, which gives
            // w = 30 and h = min(33.6, 40.5) = 33.6.
            const float w = std::min(pitch * 0.56f, 30.0f);
            const float h = std::min(fh * 0.56f, w * (arched ? 1.7f : 1.35f));
            for (int f = 0; f < k.Floors; ++f) {
                if (f == 0 && k.GroundKind != Ground::Door) {
                    continue;
                }
                // The factor 0.45 puts slightly less of the free space above the window than below
                // it, where the sill needs room.
                const float top = -fh * static_cast<float>(f + 1) + (fh - h) * 0.45f;
                for (int c = 0; c < columns; ++c) {
                    float cx = mPlan.Left() + margin + pitch * (static_cast<float>(c) + 0.5f);
                    if (f == 0) {
                        // Leave the door's place free.
                        if (columns == 1) {
                            cx = mPlan.Left() + k.Width * 0.7f;
                        } else if (columns % 2 == 1 && c == columns / 2) {
                            continue;
                        } else if (columns == 2) {
                            cx = c == 0 ? mPlan.Left() + k.Width * 0.22f : mPlan.Right() - k.Width * 0.22f;
                        }
                    }
                    FramedWindow(cx, top, w, h, Glass(f, c), arched);
                }
            }
            break;
        }
        case Windows::Grid: {
            const float w = pitch * 0.58f;
            const float h = fh * 0.56f;
            // Starts at 1 because the towers' ground floor belongs to DrawGround.
            for (int f = 1; f < k.Floors; ++f) {
                const float top = -fh * static_cast<float>(f + 1) + (fh - h) * 0.5f;
                for (int c = 0; c < columns; ++c) {
                    const float cx = mPlan.Left() + margin + pitch * (static_cast<float>(c) + 0.5f);
                    mPainter.FillOutlined(Shape::Rect(cx - w * 0.5f, top, w, h, 2.0f), Glass(f, c),
                                          Colors::OutlineOf(mPlan.Wall));
                }
            }
            break;
        }
        case Windows::Ribbon: {
            const float h = fh * 0.52f;
            for (int f = 1; f < k.Floors; ++f) {
                const float top = -fh * static_cast<float>(f + 1) + (fh - h) * 0.5f;
                const Shape band = Shape::Rect(mPlan.Left() + 10.0f, top, k.Width - 20.0f, h, 2.0f);
                // Lights whole floors instead of single panes: floors 1, 4 and 7 on the
                // eight-floor tower.
                mPainter.FillOutlined(band, f % 3 == 1 ? mPalette.GlassLit : mPalette.Glass,
                                      Colors::OutlineOf(mPlan.Wall));
                // Mullions stand every 22 units and stop 14 short of the wall, which keeps them
                // off the right end of the band, itself 10 inside the wall. On the 206 wide tower
                // they run from x = -71 to x = 83, with the band ending at 93.
                for (float x = mPlan.Left() + 10.0f + 22.0f; x < mPlan.Right() - 14.0f; x += 22.0f) {
                    mPainter.Fill(Shape::Rect(x - 1.0f, top, 2.0f, h), mPalette.Frame.WithAlpha(0.55f));
                }
            }
            break;
        }
        case Windows::Curtain: {
            // A glass skin over the whole tower, its panes picked out by thin
            // mullions, some of them lit.
            const float inset = 9.0f;
            const float top = mPlan.Top() + 8.0f;
            // Ends 6 above the ground floor line, so a strip of wall separates the glass from the
            // lobby.
            const float bottom = -fh - 6.0f;
            const Shape skin =
                Shape::Rect(mPlan.Left() + inset, top, k.Width - 2.0f * inset, bottom - top, 3.0f);
            mPainter.FillOutlined(skin, mPalette.Glass, Colors::OutlineOf(mPlan.Wall));
            const float paneW = (k.Width - 2.0f * inset) / static_cast<float>(columns);
            // Two bands of sky reflected across the glass.
            for (const float at : {0.3f, 0.62f}) {
                const float y = top + (bottom - top) * at;
                mPainter.Fill(skin.Intersect(Shape::Polygon({{mPlan.Left(), y + 40.0f},
                                                             {mPlan.Right(), y - 30.0f},
                                                             {mPlan.Right(), y - 62.0f},
                                                             {mPlan.Left(), y + 8.0f}})),
                              Colors::Tint(mPalette.Glass, 0.22f));
            }
            for (int f = 1; f < k.Floors; ++f) {
                const float y0 = -fh * static_cast<float>(f + 1);
                for (int c = 0; c < columns; ++c) {
                    // Two draws with different seeds must both succeed, which leaves roughly four
                    // panes in twenty-five lit, sparser than the separate windows of other towers.
                    if (IsLit(mPlan.Level, f, c) && IsLit(mPlan.Level + 1, c, f)) {
                        const float x0 = mPlan.Left() + inset + paneW * static_cast<float>(c);
                        mPainter.Fill(skin.Intersect(Shape::Rect(x0, y0, paneW, fh)), mPalette.GlassLit);
                    }
                }
                // The line at the top of each floor. For the highest floor it lies at the top of
                // the walls, above the skin, and the intersection leaves nothing of it.
                mPainter.Fill(skin.Intersect(Shape::Rect(mPlan.Left(), y0 - 1.25f, k.Width, 2.5f)),
                              mPalette.Frame.WithAlpha(0.7f));
            }
            for (int c = 1; c < columns; ++c) {
                const float x = mPlan.Left() + inset + paneW * static_cast<float>(c);
                mPainter.Fill(skin.Intersect(Shape::Rect(x - 1.25f, top, 2.5f, bottom - top)),
                              mPalette.Frame.WithAlpha(0.7f));
            }
            break;
        }
        case Windows::Piers: {
            // Tall glass strips between stone piers, crossed by darker spandrels.
            const float w = pitch * 0.5f;
            const float top = mPlan.Top() + 8.0f;
            const float bottom = -fh - 6.0f;
            for (int c = 0; c < columns; ++c) {
                const float cx = mPlan.Left() + margin + pitch * (static_cast<float>(c) + 0.5f);
                const Shape strip = Shape::Rect(cx - w * 0.5f, top, w, bottom - top, 2.0f);
                mPainter.FillOutlined(strip, c % 2 == 0 ? mPalette.GlassLit : mPalette.Glass,
                                      Colors::OutlineOf(mPlan.Wall));
                // Starts at the second floor line because the first lies below the end of the
                // strips. The spandrel is drawn twice as wide as the strip and cut to it, so it
                // meets both edges exactly.
                for (int f = 2; f < k.Floors; ++f) {
                    const float y = -fh * static_cast<float>(f);
                    mPainter.Fill(strip.Intersect(Shape::Rect(cx - w, y - 2.5f, w * 2.0f, 5.0f)),
                                  Colors::Shade(mPlan.Wall, 0.75f));
                }
            }
            break;
        }
        }
    }

    // --- Roofs -----------------------------------------------------------------

    void DrawBehindRoof() {
        const Archetype& k = mPlan.Kind;
        if (!k.Chimney) {
            return;
        }
        // The chimney stands behind the roof, so it is drawn first.
        const float x = mPlan.Right() - k.Width * 0.3f;
        // Its top only a little above the ridge: it shows beside it, where
        // the roof is lower.
        const float top = mPlan.Top() - k.RoofHeight - 4.0f;
        const float height = k.RoofHeight * 0.8f;
        const Color brick =
            mPlan.Theme == CityTheme::London ? Colors::Rgb(0xB0503F) : Colors::Shade(mPlan.RoofColor, 1.15f);
        mPainter.FillOutlined(Shape::Rect(x, top, 16.0f, height, 2.0f), brick);
        mPainter.FillOutlined(Shape::Rect(x - 3.0f, top - 4.0f, 22.0f, 6.0f, 2.0f),
                              Colors::Shade(brick, 0.8f));
    }

    // A positive inset widens the slab beyond the walls on both sides. The slab rises height above
    // the wall top and also reaches 2 below it, covering the joint. Most flat-roofed kinds start
    // with this and then stand their superstructure on it.
    void FlatTop(float inset, float height, Color color) {
        mPainter.FillOutlined(Shape::Rect(mPlan.Left() - inset, mPlan.Top() - height,
                                          mPlan.Kind.Width + 2.0f * inset, height + 2.0f, 3.0f),
                              color);
    }

    // bottom is the y the block stands on, and it grows upward from there. The extra 2 in its
    // height sinks it into whatever is below, so stacked blocks show no gap.
    void Tower(float width, float height, float bottom, Color color, int rows) {
        // An upper block of a stepped tower, with its own rows of windows.
        const Shape block = Shape::Rect(-width * 0.5f, bottom - height, width, height + 2.0f, 3.0f);
        mPainter.FillOutlined(block, color);
        // Guards the division when there are no rows; the loop then draws nothing and the block
        // stays plain. Otherwise the glass takes the middle half of its row, with a quarter free
        // above and below.
        const float rowH = height / static_cast<float>(std::max(rows, 1));
        for (int r = 0; r < rows; ++r) {
            const float top = bottom - height + rowH * static_cast<float>(r) + rowH * 0.25f;
            mPainter.FillOutlined(Shape::Rect(-width * 0.5f + 8.0f, top, width - 16.0f, rowH * 0.5f, 2.0f),
                                  r % 2 == 0 ? mPalette.GlassLit : mPalette.Glass, Colors::OutlineOf(color));
        }
    }

    // top is close to the highest point: the ball, centred 4 below it with radius 5, ends 1 above.
    // The rod runs down to top + length, so length must exceed 6 and should carry the rod into the
    // roof beneath.
    void Finial(float x, float top, float length, Color ball) {
        mPainter.FillOutlined(Shape::Capsule({x, top + length}, {x, top + 6.0f}, 2.5f),
                              Colors::Shade(mPlan.RoofColor, 0.8f));
        mPainter.FillOutlined(Shape::Circle(x, top + 4.0f, 5.0f), ball);
    }

    // y is the line where the roof meets the wall. The tips reach 12 beyond halfWidth and rise by
    // a third of the height, and the top edge narrows to 55 percent with a darker ridge on it.
    // Used for single roofs as well as for the tiers of larger ones.
    void Eaves(float y, float halfWidth, float height, Color color) {
        // A roof with upturned tips, wider than the walls under it.
        const float lift = height * 0.35f;
        mPainter.FillOutlined(Shape::Polygon({{-halfWidth - 12.0f, y - lift},
                                              {-halfWidth + 6.0f, y},
                                              {halfWidth - 6.0f, y},
                                              {halfWidth + 12.0f, y - lift},
                                              {halfWidth * 0.55f, y - height},
                                              {-halfWidth * 0.55f, y - height}})
                                  .Inflate(1.5f),
                              color);
        mPainter.Fill(Shape::Rect(-halfWidth * 0.55f, y - height - 4.0f, halfWidth * 1.1f, 6.0f, 3.0f),
                      Colors::Shade(color, 0.75f));
    }

    // One case per roof kind, all built on the wall top T and the roof height rh. The convention
    // is that the highest part ends near T - rh, because Plan::Height, and with it the bitmap and
    // icon sizes, counts on that. A few trims go several units past it, within the spare room
    // above.
    void DrawRoof() {
        const Archetype& k = mPlan.Kind;
        const float L = mPlan.Left();
        const float R = mPlan.Right();
        const float T = mPlan.Top();
        const float rh = k.RoofHeight;
        const float w = k.Width;
        const Color roof = mPlan.RoofColor;
        switch (k.RoofKind) {
        case Roof::Pitched:
            // The base lies 3 below the wall top so that the roof overlaps the walls, and it
            // reaches 12 past them as eaves.
            mPainter.FillOutlined(
                Shape::Polygon({{L - 12.0f, T + 3.0f}, {0.0f, T - rh}, {R + 12.0f, T + 3.0f}}).Inflate(2.0f),
                roof);
            break;
        case Roof::Hip:
            // Same eaves as the pitched roof, but the ridge is flat and takes the middle 52
            // percent of the width.
            mPainter.FillOutlined(Shape::Polygon({{L - 12.0f, T + 3.0f},
                                                  {L + w * 0.24f, T - rh},
                                                  {R - w * 0.24f, T - rh},
                                                  {R + 12.0f, T + 3.0f}})
                                      .Inflate(2.0f),
                                  roof);
            break;
        case Roof::Gable: {
            mPainter.FillOutlined(
                Shape::Polygon({{L - 8.0f, T + 3.0f}, {0.0f, T - rh}, {R + 8.0f, T + 3.0f}}).Inflate(2.0f),
                roof);
            // A round attic window in the gable.
            mPainter.FillOutlined(Shape::Circle(0.0f, T - rh * 0.36f, rh * 0.2f + 2.5f), mPalette.Frame,
                                  Colors::OutlineOf(roof));
            mPainter.Fill(Shape::Circle(0.0f, T - rh * 0.36f, rh * 0.2f), mPalette.GlassLit);
            break;
        }
        case Roof::Mansard: {
            mPainter.FillOutlined(
                Shape::Polygon(
                    {{L - 6.0f, T + 3.0f}, {L + 12.0f, T - rh}, {R - 12.0f, T - rh}, {R + 6.0f, T + 3.0f}})
                    .Inflate(2.0f),
                roof);
            mPainter.FillOutlined(Shape::Rect(L + 8.0f, T - rh - 6.0f, w - 16.0f, 8.0f, 3.0f),
                                  Colors::Shade(roof, 0.8f));
            for (const float cx : {-w * 0.24f, w * 0.24f}) {
                // Dormers, each with its own small roof.
                mPainter.FillOutlined(Shape::Rect(cx - 13.0f, T - rh * 0.72f, 26.0f, rh * 0.6f, 2.0f),
                                      mPalette.Frame);
                mPainter.Fill(Shape::Rect(cx - 8.0f, T - rh * 0.62f, 16.0f, rh * 0.42f, 2.0f),
                              mPalette.GlassLit);
                // The dormer's roof comes last so that it covers the top edge of the box and
                // overhangs it by 5 on both sides.
                mPainter.FillOutlined(
                    Shape::Polygon(
                        {{cx - 18.0f, T - rh * 0.7f}, {cx, T - rh * 0.98f}, {cx + 18.0f, T - rh * 0.7f}})
                        .Inflate(1.5f),
                    Colors::Shade(roof, 0.85f));
            }
            break;
        }
        case Roof::Cornice:
            FlatTop(8.0f, rh, roof);
            // A row of small blocks, 7 wide with gaps of 7. The last may reach up to 3 past the
            // wall, still beneath the slab's overhang of 8.
            for (float x = L + 4.0f; x < R - 4.0f; x += 14.0f) {
                mPainter.Fill(Shape::Rect(x, T - 4.0f, 7.0f, 5.0f, 1.0f), Colors::Shade(roof, 0.75f));
            }
            break;
        case Roof::Parapet:
            FlatTop(5.0f, rh * 0.5f, roof);
            // The raised middle panel reaches the full roof height and dips slightly into the
            // lower slab, which stands half as high.
            mPainter.FillOutlined(Shape::Rect(-w * 0.22f, T - rh, w * 0.44f, rh * 0.55f + 2.0f, 3.0f), roof);
            break;
        case Roof::Stepped: {
            // A stepped gable over the facade.
            std::vector<Vector2> points;
            const int steps = 4;
            const float stepH = rh / static_cast<float>(steps);
            points.push_back({L, T + 2.0f});
            for (int s = 0; s < steps; ++s) {
                const float x = L + (w * 0.5f - 14.0f) * static_cast<float>(s) / steps;
                points.push_back({x, T - stepH * static_cast<float>(s + 1)});
                points.push_back({x + (w * 0.5f - 14.0f) / steps, T - stepH * static_cast<float>(s + 1)});
            }
            // Fixed before the mirrored points are added, since the vector grows in the loop. The
            // left half has 9 points, so the finished outline has 18.
            const std::size_t half = points.size();
            // Walks backward so that the outline continues down the right side; mirroring in
            // forward order would make the polygon cross itself. The test comes before the
            // decrement, which lets the unsigned index stop cleanly at 0.
            for (std::size_t i = half; i-- > 0;) {
                points.push_back({-points[i].x, points[i].y});
            }
            mPainter.FillOutlined(Shape::Polygon(points), Colors::Tint(mPlan.Wall, 0.12f));
            // The coping on the top step.
            mPainter.FillOutlined(Shape::Rect(-18.0f, T - rh - 5.0f, 36.0f, 7.0f, 2.0f), roof);
            mPainter.FillOutlined(Shape::Circle(0.0f, T - rh * 0.45f, 9.0f), mPalette.Frame,
                                  Colors::OutlineOf(mPlan.Wall));
            mPainter.Fill(Shape::Circle(0.0f, T - rh * 0.45f, 6.5f), mPalette.GlassLit);
            break;
        }
        case Roof::Sign: {
            FlatTop(6.0f, 12.0f, roof);
            const float bw = w * 0.7f;
            for (const float x : {-bw * 0.3f, bw * 0.3f}) {
                // The posts end at T - 10, inside the 12 high slab, and the board painted after
                // them hides their upper ends.
                mPainter.FillOutlined(Shape::Rect(x - 3.0f, T - rh * 0.45f, 6.0f, rh * 0.45f - 10.0f),
                                      Colors::Shade(roof, 0.8f));
            }
            mPainter.FillOutlined(Shape::Rect(-bw * 0.5f, T - rh, bw, rh * 0.58f, 5.0f), mPalette.Accent);
            mPainter.Fill(Shape::Rect(-bw * 0.5f + 8.0f, T - rh + 8.0f, bw - 16.0f, rh * 0.58f - 16.0f, 3.0f),
                          Colors::Tint(mPalette.Accent, 0.55f));
            break;
        }
        case Roof::Arch: {
            // A low curved pediment between two corner pinnacles.
            FlatTop(6.0f, 12.0f, roof);
            // The clip ends at T - 8, the ellipse's own centre line, so just the upper half
            // remains and stands on the slab.
            const Shape arch = Shape::Ellipse(0.0f, T - 8.0f, w * 0.36f, rh * 0.62f)
                                   .Intersect(Shape::Rect(L, T - rh, w, rh - 8.0f));
            mPainter.FillOutlined(arch, Colors::Tint(mPlan.Wall, 0.15f));
            mPainter.FillOutlined(Shape::Circle(0.0f, T - rh * 0.34f, 9.0f), mPalette.Frame,
                                  Colors::OutlineOf(mPlan.Wall));
            mPainter.Fill(Shape::Circle(0.0f, T - rh * 0.34f, 6.5f), mPalette.GlassLit);
            for (const float x : {L + 10.0f, R - 10.0f}) {
                mPainter.FillOutlined(Shape::Rect(x - 8.0f, T - 30.0f, 16.0f, 20.0f, 2.0f), roof);
                mPainter.FillOutlined(
                    Shape::Polygon({{x - 9.0f, T - 29.0f}, {x, T - rh + 4.0f}, {x + 9.0f, T - 29.0f}})
                        .Inflate(1.0f),
                    roof);
            }
            break;
        }
        case Roof::Tank: {
            // The water tower on its legs.
            FlatTop(6.0f, 12.0f, roof);
            const float x = w * 0.14f;
            const float tankTop = T - rh * 0.78f;
            const float tankH = rh * 0.46f;
            const Color iron = Colors::Rgb(0x5A4A42);
            for (const float lx : {x - 20.0f, x, x + 20.0f}) {
                // Legs run from inside the slab to the underside of the tank. The tank is painted
                // next and covers their rounded ends.
                mPainter.FillOutlined(Shape::Capsule({lx, T - 10.0f}, {lx, tankTop + tankH}, 2.5f), iron);
            }
            const Color wood = Colors::Rgb(0xA8704E);
            mPainter.FillOutlined(Shape::Rect(x - 30.0f, tankTop, 60.0f, tankH, 6.0f), wood);
            for (const float y : {tankTop + tankH * 0.33f, tankTop + tankH * 0.66f}) {
                mPainter.Fill(Shape::Rect(x - 30.0f, y - 1.5f, 60.0f, 3.0f), Colors::Shade(wood, 0.7f));
            }
            mPainter.FillOutlined(
                Shape::Polygon({{x - 35.0f, tankTop + 2.0f}, {x, T - rh - 4.0f}, {x + 35.0f, tankTop + 2.0f}})
                    .Inflate(1.5f),
                iron);
            break;
        }
        case Roof::Chimneys: {
            FlatTop(6.0f, 12.0f, roof);
            const Color brick = Colors::Rgb(0xB0503F);
            for (int i = 0; i < 3; ++i) {
                const float x = L + w * (0.2f + 0.3f * static_cast<float>(i));
                // The middle stack is taller than its neighbours: at rh = 60 the heights are 33,
                // 40.2 and 33.
                const float h = rh * (0.55f + 0.12f * static_cast<float>(i % 2));
                mPainter.FillOutlined(Shape::Rect(x - 12.0f, T - 8.0f - h, 24.0f, h, 2.0f), brick);
                for (const float px : {x - 6.0f, x + 6.0f}) {
                    // The pots reach 2 into the top of the stack, so they appear to sit in it.
                    mPainter.FillOutlined(Shape::Rect(px - 3.5f, T - 16.0f - h, 7.0f, 10.0f, 2.0f),
                                          Colors::Rgb(0xD98A5C));
                }
            }
            break;
        }
        case Roof::Billboard: {
            FlatTop(6.0f, 12.0f, roof);
            const float bw = w * 0.76f;
            const Shape board = Shape::Rect(-bw * 0.5f, T - rh, bw, rh * 0.62f, 6.0f);
            mPainter.FillOutlined(board, Colors::Rgb(0x221F3F));
            mPainter.Stroke(board.Inflate(-6.0f), mPalette.Accent, 4.0f);
            mPainter.Fill(Shape::Rect(-bw * 0.3f, T - rh * 0.74f, bw * 0.6f, 6.0f, 3.0f), mPalette.AccentAlt);
            for (const float x : {-bw * 0.3f, bw * 0.3f}) {
                // The posts start 2 above the lower edge of the board and share its colour, so the
                // overlap does not stand out.
                mPainter.FillOutlined(Shape::Rect(x - 3.0f, T - rh * 0.38f - 2.0f, 6.0f, rh * 0.38f - 8.0f),
                                      Colors::Rgb(0x221F3F));
            }
            break;
        }
        case Roof::Eaves:
            Eaves(T + 2.0f, w * 0.5f + 4.0f, rh, roof);
            break;
        case Roof::EavesTiered: {
            // The lower roof takes 42 percent of the height. The wall of the upper storey goes
            // between the two roofs and is painted before the upper one, whose eaves then cover
            // its top edge.
            const float lower = rh * 0.42f;
            Eaves(T + 2.0f, w * 0.5f + 4.0f, lower, roof);
            mPainter.FillOutlined(Shape::Rect(-w * 0.3f, T - lower - rh * 0.28f, w * 0.6f, rh * 0.3f, 2.0f),
                                  mPlan.Wall);
            Eaves(T - lower - rh * 0.22f, w * 0.34f, rh * 0.38f, roof);
            break;
        }
        case Roof::Setback: {
            FlatTop(6.0f, 10.0f, roof);
            // The block stands 2 inside the slab and ends at T - rh + 6, where the roof strip
            // below caps it, slightly wider than the block.
            Tower(w * 0.62f, rh - 14.0f, T - 8.0f, Colors::Tint(mPlan.Wall, 0.12f), 2);
            mPainter.FillOutlined(Shape::Rect(-w * 0.34f, T - rh - 2.0f, w * 0.68f, 10.0f, 3.0f), roof);
            break;
        }
        case Roof::Antenna: {
            FlatTop(4.0f, 10.0f, roof);
            mPainter.FillOutlined(Shape::Rect(-w * 0.22f, T - 34.0f, w * 0.44f, 26.0f, 3.0f),
                                  Colors::Shade(mPlan.Wall, 0.9f));
            // The rod's length of rh - 32 always puts its foot at T - 32, which is 2 below the top
            // of the housing at T - 34.
            Finial(0.0f, T - rh, rh - 32.0f, mPalette.AccentAlt);
            break;
        }
        case Roof::Dome: {
            FlatTop(6.0f, 12.0f, roof);
            const float drumH = rh * 0.3f;
            const float drumW = w * 0.5f;
            const float drumTop = T - 10.0f - drumH;
            mPainter.FillOutlined(Shape::Rect(-drumW * 0.5f, drumTop, drumW, drumH + 2.0f, 2.0f),
                                  mPalette.Frame);
            for (int i = 0; i < 5; ++i) {
                const float x = -drumW * 0.5f + drumW * (static_cast<float>(i) + 0.5f) / 5.0f;
                mPainter.Fill(Shape::Rect(x - 4.0f, drumTop + 6.0f, 8.0f, drumH - 10.0f, 3.0f),
                              mPalette.Glass);
            }
            const float domeH = rh * 0.5f;
            // The ellipse is cut just at its centre line, 2 below the top of the drum, so the dome
            // is widest where it rests. The finial below starts inside the dome's crown.
            const Shape dome =
                Shape::Ellipse(0.0f, drumTop + 2.0f, drumW * 0.56f, domeH)
                    .Intersect(Shape::Rect(-w, drumTop - domeH - 2.0f, 2.0f * w, domeH + 4.0f));
            mPainter.FillOutlined(dome, roof);
            Finial(0.0f, T - rh, rh * 0.22f, mPalette.Accent);
            break;
        }
        case Roof::Pagoda: {
            FlatTop(6.0f, 10.0f, Colors::Shade(roof, 0.6f));
            float y = T - 8.0f;
            float half = w * 0.42f;
            // Of the roof height, 22 is kept back for the base and the finial. At rh = 106 a tier
            // is 28 high; the three start at T - 8 and end at T - 92, and the finial's rod, ending
            // at T - 84, reaches into the top one.
            const float tier = (rh - 22.0f) / 3.0f;
            for (int i = 0; i < 3; ++i) {
                mPainter.FillOutlined(
                    Shape::Rect(-half * 0.7f, y - tier * 0.45f, half * 1.4f, tier * 0.45f + 2.0f, 2.0f),
                    Colors::Tint(mPlan.Wall, 0.4f));
                // The eaves begin 0.4 of a tier above its foot and are 0.6 high, so they end where
                // the next tier stands. The next wall is painted afterwards, over the ridge.
                Eaves(y - tier * 0.4f, half, tier * 0.6f, roof);
                y -= tier;
                half *= 0.74f;
            }
            Finial(0.0f, T - rh, 22.0f, mPalette.AccentAlt);
            break;
        }
        case Roof::Crown: {
            FlatTop(4.0f, 10.0f, roof);
            float bottom = T - 8.0f;
            float width = w * 0.78f;
            // Three tiers share the height left after 34 is set aside. At rh = 108 a tier is about
            // 24.7 high and the stack ends at T - 82, so the finial, reaching down to T - 72, is
            // anchored 10 deep.
            const float tier = (rh - 34.0f) / 3.0f;
            for (int i = 0; i < 3; ++i) {
                const Color c = i % 2 == 0 ? Colors::Tint(mPlan.Wall, 0.1f) : roof;
                mPainter.FillOutlined(Shape::Rect(-width * 0.5f, bottom - tier, width, tier + 2.0f, 3.0f), c);
                // The vertical slits keep a spacing of 12 at every width, so narrower tiers simply
                // get fewer of them.
                for (float x = -width * 0.5f + 10.0f; x < width * 0.5f - 6.0f; x += 12.0f) {
                    mPainter.Fill(Shape::Rect(x, bottom - tier + 6.0f, 4.0f, tier - 10.0f, 2.0f),
                                  mPalette.GlassLit);
                }
                bottom -= tier;
                width *= 0.72f;
            }
            Finial(0.0f, T - rh, 36.0f, mPalette.Accent);
            break;
        }
        case Roof::ClockSpire: {
            // A clock tower: a narrower block with a face, under a steep roof.
            FlatTop(4.0f, 10.0f, roof);
            const float bw = w * 0.5f;
            const float bh = rh * 0.48f;
            const float top = T - 8.0f - bh;
            mPainter.FillOutlined(Shape::Rect(-bw * 0.5f, top, bw, bh + 2.0f, 3.0f),
                                  Colors::Tint(mPlan.Wall, 0.1f));
            // Sized by the smaller side of the block, so the face fits whichever way the block's
            // proportions change. The hands use the same measure and stay inside the rim.
            mPainter.FillOutlined(Shape::Circle(0.0f, top + bh * 0.5f, std::min(bw, bh) * 0.36f),
                                  mPalette.Frame);
            const float r = std::min(bw, bh) * 0.27f;
            mPainter.Fill(Shape::Capsule({0.0f, top + bh * 0.5f}, {0.0f, top + bh * 0.5f - r}, 1.8f),
                          Colors::Rgb(0x2E2A3A));
            // The shorter hand points right and the longer one up: three o'clock.
            mPainter.Fill(Shape::Capsule({0.0f, top + bh * 0.5f}, {r * 0.7f, top + bh * 0.5f}, 1.8f),
                          Colors::Rgb(0x2E2A3A));
            mPainter.FillOutlined(
                Shape::Polygon({{-bw * 0.62f, top + 2.0f}, {0.0f, T - rh + 14.0f}, {bw * 0.62f, top + 2.0f}})
                    .Inflate(1.5f),
                roof);
            Finial(0.0f, T - rh, 18.0f, mPalette.Accent);
            break;
        }
        case Roof::Spire: {
            FlatTop(4.0f, 10.0f, roof);
            // The two blocks have fixed heights, each sunk 2 into what is below: T - 8 to T - 42,
            // then T - 40 to T - 68. Only the spike from T - 66 stretches with rh, so rh must stay
            // clearly above 76 for it to point upward.
            Tower(w * 0.7f, 34.0f, T - 8.0f, Colors::Tint(mPlan.Wall, 0.1f), 1);
            Tower(w * 0.46f, 28.0f, T - 40.0f, mPlan.Wall, 1);
            mPainter.FillOutlined(
                Shape::Polygon({{-w * 0.14f, T - 66.0f}, {0.0f, T - rh + 10.0f}, {w * 0.14f, T - 66.0f}})
                    .Inflate(1.5f),
                roof);
            Finial(0.0f, T - rh, 14.0f, mPalette.Accent);
            break;
        }
        case Roof::Bullet: {
            // A rounded glass top with a diamond lattice.
            const Shape cap = Shape::Ellipse(0.0f, T + 2.0f, w * 0.5f, rh - 10.0f)
                                  .Intersect(Shape::Rect(L - 2.0f, T - rh, w + 4.0f, rh + 4.0f));
            mPainter.FillOutlined(cap, mPalette.Glass);
            // Starts and ends far outside the cap because the bars lean by rh sideways as they
            // rise; those that begin beyond one wall still cross the glass. The two directions
            // together make the diamonds, and the clip removes the rest.
            for (float x = -w; x < w; x += 26.0f) {
                mPainter.Fill(cap.Intersect(Shape::Capsule({x, T + 4.0f}, {x + rh, T - rh}, 1.4f)),
                              mPalette.Frame.WithAlpha(0.7f));
                mPainter.Fill(cap.Intersect(Shape::Capsule({x, T + 4.0f}, {x - rh, T - rh}, 1.4f)),
                              mPalette.Frame.WithAlpha(0.7f));
            }
            Finial(0.0f, T - rh - 2.0f, 14.0f, mPalette.Accent);
            break;
        }
        case Roof::DeckMast: {
            // An observation deck on a shaft, and a tall mast with neon rings.
            FlatTop(4.0f, 10.0f, roof);
            mPainter.FillOutlined(Shape::Rect(-w * 0.12f, T - rh * 0.5f, w * 0.24f, rh * 0.5f - 6.0f, 2.0f),
                                  mPlan.Wall);
            const Shape deck = Shape::Rect(-w * 0.36f, T - rh * 0.64f, w * 0.72f, 24.0f, 10.0f);
            // Painted over the shaft, whose top it hides.
            mPainter.FillOutlined(deck, roof);
            mPainter.Fill(Shape::Rect(-w * 0.3f, T - rh * 0.64f + 8.0f, w * 0.6f, 8.0f, 4.0f),
                          mPalette.AccentAlt);
            // The rod is 0.36 of rh long and starts at the full height, so it ends at T - 0.64 *
            // rh, the top edge of the deck. The two factors have to add up to 1.
            Finial(0.0f, T - rh, rh * 0.36f, mPalette.Accent);
            break;
        }
        }
    }

    void DrawSideNeon() {
        // A vertical sign hung on the left corner.
        const float fh = mPlan.FloorHeight();
        const float top = mPlan.Top() + fh * 0.3f;
        // Body less 1.4 floors, starting 0.3 of a floor below the top, ends the sign 1.1 floors
        // above the ground, clear of the shop front. The limit of 120 shortens it on taller
        // buildings; the lowest Tokyo shop with a sign gets about 92.
        const float height = std::min(mPlan.Kind.Body - fh * 1.4f, 120.0f);
        const Shape sign = Shape::Rect(mPlan.Left() - 12.0f, top, 22.0f, height, 5.0f);
        mPainter.FillOutlined(sign, Colors::Rgb(0x221F3F));
        for (int i = 0; i < 4; ++i) {
            // Dividing by 3 spreads the four bars from 10 below the top of the sign to 10 above
            // its bottom.
            const float y = top + 10.0f + (height - 20.0f) * static_cast<float>(i) / 3.0f;
            mPainter.Fill(Shape::Rect(mPlan.Left() - 6.0f, y - 3.0f, 10.0f, 6.0f, 3.0f),
                          i % 2 == 0 ? mPalette.Accent : mPalette.AccentAlt);
        }
    }

    Painter& mPainter;
    const Plan& mPlan;
    const CityPalette& mPalette;
};

// Paints the building with the foot of its walls at painter (0, 0), then
// darkens its right part: the one light-to-dark step of the house style.
void PaintBuilding(Bitmap& bitmap, const Plan& plan, float scale, Vector2 foot, float outline) {
    Painter painter(bitmap, scale, foot);
    painter.SetOutlineWidth(outline);
    Draft(painter, plan).DrawAll();
    bitmap.ShadeRightOf(foot.x + plan.Kind.Width * 0.16f * scale, 0.86f);
}

constexpr float FieldPadding = 10.0f;
constexpr float FieldOutline = 3.0f;

int FieldHeight(const Plan& plan) {
    // The 24 is headroom for caps and finials that rise past Plan::Height. The cottage gets 108 +
    // 24 + 20 = 152 rows.
    return static_cast<int>(std::ceil(plan.Height() + 24.0f + FieldPadding * 2.0f));
}

// The foot of the walls, FieldPadding above the bottom edge.
Vector2 FieldPivot(const Plan& plan) {
    // The pivot is a fraction of the height measured from the bottom, so it has to use the same
    // FieldHeight as the bitmap. For the cottage that is 10 / 152.
    return {0.5f, FieldPadding / static_cast<float>(FieldHeight(plan))};
}

SpriteSink::PaintedSize FieldSize(const Plan& plan) {
    // Rounded up so that a fraction of a pixel is not cut off. The cottage has a HalfSpan of 80,
    // which makes it 160 + 20 = 180 wide.
    return {static_cast<int>(std::ceil(plan.HalfSpan() * 2.0f + FieldPadding * 2.0f)), FieldHeight(plan)};
}

// The soft ellipse under a building: its radii and the size it is painted at.
struct ShadowForm {
    float Rx;
    float Ry;
    float Soft;
    SpriteSink::PaintedSize Size;
};

// The one source for the shadow's size: Draw announces it to the sink and DrawShadow paints to it,
// so the two agree. The soft margin is added on both sides to let the blur fade out before the
// edge. For the cottage rx is 84 and ry 25.2.
ShadowForm ShadowOf(const Plan& plan) {
    const float rx = plan.HalfSpan() * 1.05f;
    const float ry = std::max(18.0f, rx * 0.3f);
    const float soft = 22.0f;
    const float scale = BuildingArt::ShadowResolution;
    return {rx,
            ry,
            soft,
            {static_cast<int>(std::ceil((rx + soft) * 2.0f * scale)),
             static_cast<int>(std::ceil((ry + soft) * 2.0f * scale))}};
}

// The building fitted in the square icon, without its shadow, painted at
// that size so its outlines stay crisp. Small ones are not blown up past
// their field size, so the ladder still shows in the shop.
Bitmap PaintIcon(const Plan& plan) {
    const float size = static_cast<float>(BuildingArt::IconSize);
    Bitmap icon(BuildingArt::IconSize, BuildingArt::IconSize);
    const float box = size - 30.0f;
    // Takes the tighter of the width and height fits, with 1 as the limit. The extra 10 in the
    // height leaves room for trims above the roof.
    const float scale = std::min({box / (plan.HalfSpan() * 2.0f), box / (plan.Height() + 10.0f), 1.0f});
    // Centres the building vertically: the foot lies half its scaled height below the middle of
    // the icon.
    const float footY = size * 0.5f + plan.Height() * scale * 0.5f;
    // The outline thins with the picture but stops at 1.6, so heavily reduced towers keep a
    // visible line.
    PaintBuilding(icon, plan, scale, {size * 0.5f, footY}, std::clamp(3.0f * scale, 1.6f, 3.0f));
    return icon;
}

// The icon as the shop shows it.
Bitmap Shadowed(Bitmap icon) {
    icon.AddDropShadow(0.0f, 5.0f, 9.0f, Colors::Rgb(0x1E1A2E, 0.35f));
    return icon;
}

// The icon as a greyed silhouette for a locked shop row.
Bitmap Lock(Bitmap icon) {
    // Greyed before the shadow is added, so the shadow keeps its own colour.
    icon.Grey(Colors::Rgb(0x8E91A3), 0.3f);
    icon.AddDropShadow(0.0f, 5.0f, 9.0f, Colors::Rgb(0x1E1A2E, 0.3f));
    return icon;
}

// The field picture into a bitmap of its size: the whole of it or a band.
void PaintField(const Plan& plan, Bitmap& bitmap) {
    // The outline under the walls is what touches the ground, so the walls
    // stand that much above the pivot row.
    PaintBuilding(bitmap, plan, 1.0f,
                  {static_cast<float>(bitmap.Width()) * 0.5f,
                   static_cast<float>(bitmap.Height()) - FieldPadding - FieldOutline},
                  FieldOutline);
}

} // namespace

BuildingArt::Picture BuildingArt::DrawField(const AssetManifest::Building& building) {
    const Plan plan = MakePlan(building);
    const auto [width, height] = FieldSize(plan);
    Picture picture{Bitmap(width, height), FieldPivot(plan)};
    PaintField(plan, picture.Image);
    return picture;
}

Bitmap BuildingArt::DrawShadow(const AssetManifest::Building& building) {
    // All blur, so it is drawn at half resolution (ShadowResolution).
    const auto [rx, ry, soft, size] = ShadowOf(MakePlan(building));
    const float scale = ShadowResolution;
    Bitmap bitmap(size.Width, size.Height);
    Painter painter(bitmap, scale);
    painter.FillSoft(Shape::Ellipse(rx + soft, ry + soft, rx, ry), Colors::Rgb(0x1E1A2E, 0.38f),
                     soft * scale);
    return bitmap;
}

BuildingArt::Set BuildingArt::DrawSet(const AssetManifest::Building& building) {
    // Painted once and copied into both versions, which differ in finish but not in drawing.
    const Bitmap icon = PaintIcon(MakePlan(building));
    return {DrawField(building), Shadowed(icon), Lock(icon)};
}

// Registers up to four sprites per building, skipping empty names and names the sink already has.
// The callbacks capture their data by value, because the loop's plan and lists are gone once the
// iteration ends.
void BuildingArt::Draw(const std::vector<AssetManifest::Building>& buildings, SpriteSink& sink) {
    for (const AssetManifest::Building& building : buildings) {
        const Plan plan = MakePlan(building);
        std::vector<SpriteSink::Request> requests;
        // Runs parallel to requests: 1 stands for the shop icon and 2 for the locked one. Both
        // lists are filled together in want, since the callback must return its pictures in the
        // order of the requests.
        std::vector<int> parts;
        const auto want = [&](const std::string& name, Vector2 pivot, int part,
                              SpriteSink::PaintedSize size) {
            if (!name.empty() && !sink.Has(name)) {
                requests.push_back({name, pivot, SpriteSink::PixelsPerUnit, size});
                parts.push_back(part);
            }
        };
        // The field picture, the tallest, in bands; the two icons share one painting.
        if (!building.Sprite.empty() && !sink.Has(building.Sprite)) {
            // The pivot and size come from the same plan that the callback paints, which keeps the
            // picture's foot on the pivot.
            sink.AddBandedSprite(
                building.Sprite, [plan](Bitmap& bitmap) { PaintField(plan, bitmap); }, FieldPivot(plan),
                SpriteSink::PixelsPerUnit, FieldSize(plan));
        }
        constexpr SpriteSink::PaintedSize Icon{IconSize, IconSize};
        want(building.UISprite, {0.5f, 0.5f}, 1, Icon);
        want(building.LockedSprite, {0.5f, 0.5f}, 2, Icon);
        if (!requests.empty()) {
            sink.AddSprites(std::move(requests), [plan, parts] {
                // One painting serves both requests, and with one of the names skipped, parts
                // holds a single entry and a single picture is returned.
                Bitmap icon = PaintIcon(plan);
                std::vector<Bitmap> pictures;
                for (const int part : parts) {
                    pictures.push_back(part == 1 ? Shadowed(icon) : Lock(icon));
                }
                return pictures;
            });
        }
        if (!building.ShadowSprite.empty() && !sink.Has(building.ShadowSprite)) {
            // Pixels per unit are scaled by the same factor as the bitmap, so the shadow keeps its
            // full size in the world despite its lower resolution.
            sink.AddSprite(
                building.ShadowSprite, [building] { return DrawShadow(building); }, {0.5f, 0.5f},
                SpriteSink::PixelsPerUnit * ShadowResolution, ShadowOf(plan).Size);
        }
    }
}

} // namespace Game::Assets
