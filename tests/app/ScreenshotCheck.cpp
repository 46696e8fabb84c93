// Looks at the PNG a window test wrote after start-up: the size of the
// window, the city's background drawn round the board, every usable plot
// drawn where the scene lays it out (free or locked), whole inside the window
// and clear of the HUD's bars, the bars themselves, the coin icon, the coin
// counter and every bottom button, whole inside the window and drawn. The
// places come from the scene's own layout numbers, mapped the way the camera
// and the canvas map them at any window shape (ScreenPlaces); the colours
// expected there come from the game's own generated art, drawn again here, at
// the spot of the sprite that lands on that pixel.
//
//   screenshot_check FILE.png [WIDTHxHEIGHT]   (the default window, 576x1024)
//
// Exits 0 when the picture is right; otherwise prints what is wrong and exits 1.
#include "ScreenArt.h"
#include "assets/SpriteNames.h"
#include "core/config/ServiceConf.h"
#include "engine/Sprite.h"
#include "engine/backends/sdl2/Sdl2Backend.h"
#include "scene/HudFrame.h"
#include "scene/SceneLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Game::Scenes::SceneLayout;
using ScreenCheck::Distance;
using ScreenCheck::FromColor;
using ScreenCheck::Over;
using ScreenCheck::Rgb;
using ScreenCheck::Text;

int failures = 0;

void Fail(const std::string& what) {
    std::fprintf(stderr, "screenshot_check: %s\n", what.c_str());
    ++failures;
}

// Flat fills, scaled with filtering: exact away from their edges but for rounding.
constexpr int FillTolerance = 12;
// Glyph stems at full coverage; renderers differ on the anti-aliased edges.
constexpr int InkTolerance = 60;
// At the default window; fewer on a smaller one.
constexpr int MinInkPixels = 20;

bool Inside(std::pair<int, int> low, std::pair<int, int> high, int width, int height) {
    return low.first >= 0 && low.second >= 0 && high.first <= width && high.second <= height;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: screenshot_check FILE.png [WIDTHxHEIGHT]\n");
        return 2;
    }
    int expectedWidth = Engine::Sdl2Backend::DefaultWidth;
    int expectedHeight = Engine::Sdl2Backend::DefaultHeight;
    if (argc == 3 && std::sscanf(argv[2], "%dx%d", &expectedWidth, &expectedHeight) != 2) {
        std::fprintf(stderr, "screenshot_check: '%s' is no WIDTHxHEIGHT\n", argv[2]);
        return 2;
    }
    std::string error;
    const std::unique_ptr<ScreenCheck::Picture> loaded = ScreenCheck::Picture::Load(argv[1], error);
    if (!loaded) {
        std::fprintf(stderr, "screenshot_check: %s\n", error.c_str());
        return 1;
    }
    const ScreenCheck::Picture& picture = *loaded;
    const int width = picture.Width();
    const int height = picture.Height();
    if (width != expectedWidth || height != expectedHeight) {
        Fail("size " + std::to_string(width) + "x" + std::to_string(height) + ", expected " +
             std::to_string(expectedWidth) + "x" + std::to_string(expectedHeight));
    }
    const Engine::Vector2 reference = SceneLayout::ReferenceResolution;

    const ScreenCheck::ScreenPlaces places(width, height);
    const auto board = [&](Engine::Vector2 at) { return places.Board(at); };
    const auto expect = [&](std::pair<int, int> at, Rgb expected, const std::string& what, int tolerance) {
        const Rgb seen = picture.At(at.first, at.second);
        if (Distance(seen, expected) > tolerance) {
            Fail(what + " at (" + std::to_string(at.first) + "," + std::to_string(at.second) + ") is " +
                 Text(seen) + ", expected " + Text(expected));
            return false;
        }
        return true;
    };

    const ScreenCheck::GameArt art(QUAYVALE_SOURCE_DIR);
    const auto onSprite = &ScreenCheck::GameArt::OnSprite;
    const auto sprite = [&](std::shared_ptr<const Engine::Sprite> found, const std::string& name) {
        if (found == nullptr) {
            Fail("the art has no sprite " + name);
        }
        return found;
    };

    // The city's background, New York on a fresh game, centred on the
    // screen: sky between the top row's plots, ground below the bottom row.
    const std::shared_ptr<const Engine::Sprite> background = sprite(
        art.Resource(ScreenCheck::GameArt::NewGameBackground), ScreenCheck::GameArt::NewGameBackground);
    const auto backgroundAt = [&](Engine::Vector2 point) { return art.Background(point); };
    const auto backgroundUnder = [&](std::pair<int, int> pixel) {
        return backgroundAt(places.BoardAt(pixel));
    };
    const float barTop = reference.y * 0.5f - SceneLayout::TopBarHeight;
    const float lastRow = SceneLayout::PlotCenter(SceneLayout::UsablePlotCount - 1).y;
    const float barBottom = -reference.y * 0.5f + SceneLayout::BottomBarHeight;
    const float betweenColumns = (SceneLayout::PlotCenter(0).x + SceneLayout::PlotCenter(1).x) * 0.5f;
    if (background != nullptr) {
        for (const Engine::Vector2 point :
             {Engine::Vector2{betweenColumns, barTop - 40.0f},
              Engine::Vector2{0.0f, (lastRow - SceneLayout::PlotSize.y * 0.5f + barBottom) * 0.5f}}) {
            expect(board(point), FromColor(backgroundAt(point)), "the background", FillTolerance);
        }
    }

    // Where the bars end on the window.
    const int topBarEnd = places.FromTop(0.0f, SceneLayout::TopBarHeight).second;
    const int bottomBarStart = places.FromBottom(0.0f, SceneLayout::BottomBarHeight).second;

    // Every usable plot: whole inside the window between the bars, and drawn
    // free or locked, never missing. A new game opens some.
    const std::vector<Game::Models::ModelField> plots = Game::Services::ServiceConf::GetDefaultModelFields();
    int free = 0;
    for (int i = 0; i < SceneLayout::UsablePlotCount && i < static_cast<int>(plots.size()); ++i) {
        const Engine::Vector2 center = SceneLayout::PlotCenter(i);
        const Engine::Vector2 half = SceneLayout::PlotSize * 0.5f;
        const std::pair<int, int> topLeft = board({center.x - half.x, center.y + half.y});
        const std::pair<int, int> bottomRight = board({center.x + half.x, center.y - half.y});
        if (!Inside(topLeft, bottomRight, width, height)) {
            Fail("plot " + std::to_string(i) + " is cut off by the window's edge");
        }
        if (topLeft.second < topBarEnd || bottomRight.second > bottomBarStart) {
            Fail("plot " + std::to_string(i) + " lies under a bar: rows " + std::to_string(topLeft.second) +
                 " to " + std::to_string(bottomRight.second) + " between the bars' " +
                 std::to_string(topBarEnd) + " and " + std::to_string(bottomBarStart));
        }
        const std::shared_ptr<const Engine::Sprite> freePlot =
            sprite(art.Atlas(plots[i].SpriteAvailable), plots[i].SpriteAvailable);
        const std::shared_ptr<const Engine::Sprite> lockedPlot =
            sprite(art.Atlas(plots[i].SpriteLocked), plots[i].SpriteLocked);
        if (freePlot == nullptr || lockedPlot == nullptr) {
            continue;
        }
        // Off the badge, at the lower left, and off anything standing on the
        // plot's middle.
        const Engine::Vector2 point{center.x + SceneLayout::PlotSize.x * 0.3f,
                                    center.y - SceneLayout::PlotSize.y * 0.1f};
        const std::pair<int, int> at = board(point);
        const Rgb seen = picture.At(at.first, at.second);
        const Engine::Color under = backgroundAt(point);
        const auto looksLike = [&](const Engine::Sprite& plot) {
            const Engine::Vector2 uv = onSprite(plot, center, point);
            const std::optional<Engine::Color> expected = art.At(plot, uv.x, uv.y, under);
            return expected && Distance(seen, FromColor(*expected)) <= FillTolerance * 2;
        };
        if (looksLike(*freePlot)) {
            ++free;
        } else if (!looksLike(*lockedPlot)) {
            Fail("plot " + std::to_string(i) + " at (" + std::to_string(at.first) + "," +
                 std::to_string(at.second) + ") is " + Text(seen) + ", neither free nor locked");
        }
    }
    if (free == 0) {
        Fail("no free plot on the board");
    }

    // The HUD: its bars over the board, the coin icon, white digits in the
    // coin counter, and the bottom buttons.
    const Engine::Color bar = SceneLayout::BarColor;
    const std::pair<int, int> topBarPoint =
        places.FromTop(reference.x * 0.5f, SceneLayout::TopBarHeight - 10.0f);
    expect(topBarPoint, Over(bar, backgroundUnder(topBarPoint)), "the top bar", FillTolerance);
    const std::pair<int, int> bottomBarPoint = places.FromBottom(20.0f, 10.0f);
    expect(bottomBarPoint, Over(bar, backgroundUnder(bottomBarPoint)), "the bottom bar", FillTolerance);
    if (const std::shared_ptr<const Engine::Sprite> coin =
            sprite(art.Atlas(Game::Assets::SpriteNames::Coin), "the coin icon")) {
        const std::optional<Engine::Color> middle = art.At(*coin, 0.5f, 0.5f, bar);
        expect(places.FromTop(30.0f + 10.0f + 45.0f, 30.0f + 55.0f), FromColor(middle.value_or(bar)),
               "the coin icon", FillTolerance * 2);
    }
    const Rgb white = FromColor(Engine::Color::White());
    long ink = 0;
    const std::pair<int, int> from = places.FromTop(30.0f + 115.0f, 30.0f);
    const std::pair<int, int> to = places.FromTop(30.0f + 460.0f, 140.0f);
    if (!Inside(from, to, width, height)) {
        Fail("the coin counter is cut off by the window's edge");
    }
    for (int y = from.second; y < to.second; ++y) {
        for (int x = from.first; x < to.first; ++x) {
            ink += Distance(picture.At(x, y), white) <= InkTolerance ? 1 : 0;
        }
    }
    // The digit's strokes shrink with the window.
    const float shrink =
        places.Scale() * reference.y / static_cast<float>(Engine::Sdl2Backend::DefaultHeight);
    const long minInk = std::max(8L, std::lround(MinInkPixels * std::min(1.0f, shrink * shrink)));
    if (ink < minInk) {
        Fail("only " + std::to_string(ink) + " white pixels in the coin counter");
    }
    // Each button: its square whole inside the window, and its round face
    // drawn over most of it.
    for (int slot = 0; slot < 8; ++slot) {
        const std::string name(Game::Scenes::HudFrame::ButtonNames[slot]);
        const float x = reference.x * 0.5f + (static_cast<float>(slot) - 3.5f) * 156.0f;
        const float y = SceneLayout::BottomBarHeight * 0.5f + 20.0f;
        const float side = SceneLayout::ButtonSize * 0.5f;
        if (!Inside(places.FromBottom(x - side, y + side), places.FromBottom(x + side, y - side), width,
                    height)) {
            Fail(name + " is cut off by the window's edge");
        }
        if (name == "ButtonShip") {
            // A new game has no ship yet: its place on the bar stays empty
            // until the first ship's building level.
            continue;
        }
        const float half = SceneLayout::ButtonSize * 0.35f;
        const std::pair<int, int> low = places.FromBottom(x - half, y + half);
        const std::pair<int, int> high = places.FromBottom(x + half, y - half);
        const Rgb plain = picture.At(low.first, high.second + (high.second - low.second));
        long drawn = 0;
        long all = 0;
        for (int py = low.second; py < high.second; ++py) {
            for (int px = low.first; px < high.first; ++px) {
                drawn += Distance(picture.At(px, py), plain) > FillTolerance ? 1 : 0;
                ++all;
            }
        }
        if (drawn * 10 < all * 8) {
            Fail(name + " is not drawn: " + std::to_string(drawn) + " of " + std::to_string(all) + " pixels");
        }
    }

    if (failures == 0) {
        std::printf(
            "screenshot_check: %s is %dx%d with the board (%d free plots) and the HUD (%ld counter pixels)\n",
            argv[1], width, height, free, ink);
        return 0;
    }
    return 1;
}
