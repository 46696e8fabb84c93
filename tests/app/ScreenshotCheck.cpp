// Looks at the PNG the window test wrote after start-up: the size of the
// window, the city's background drawn round the board, every usable plot
// drawn where the scene lays it out (free or locked), the HUD's bars, coin
// icon, coin counter and bottom buttons where the HUD frame puts them. The
// places come from the scene's own layout numbers, mapped the way the camera
// (fitted to the reference width) and the canvas (match 0.5) map them.
// Exits 0 when the picture is right; otherwise prints what is wrong and exits 1.
#include "core/models/City.h"
#include "engine/backends/sdl2/Sdl2Backend.h"
#include "scene/HudFrame.h"
#include "scene/PlaceholderArt.h"
#include "scene/SceneLayout.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using Game::Scenes::PlaceholderArt;
using Game::Scenes::SceneLayout;

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

Rgb FromColor(Engine::Color c) {
    return {static_cast<int>(std::lround(c.r * 255.0f)), static_cast<int>(std::lround(c.g * 255.0f)),
            static_cast<int>(std::lround(c.b * 255.0f))};
}

// `top` drawn with its alpha over `under`.
Rgb Over(Engine::Color top, Engine::Color under) {
    const float a = top.a;
    return FromColor(
        {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1.0f});
}

int Distance(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class Picture {
public:
    explicit Picture(SDL_Surface* surface) : mSurface(surface) {}
    int Width() const { return mSurface->w; }
    int Height() const { return mSurface->h; }
    // x from the left, y from the top.
    Rgb At(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(mSurface->pixels) + y * mSurface->pitch;
        const Uint8* p = row + x * 4;
        return {p[0], p[1], p[2]};
    }

private:
    SDL_Surface* mSurface;
};

int failures = 0;

void Fail(const std::string& what) {
    std::fprintf(stderr, "screenshot_check: %s\n", what.c_str());
    ++failures;
}

std::string Text(Rgb c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// Flat fills, scaled with filtering: exact away from their edges but for rounding.
constexpr int FillTolerance = 12;
// Glyph stems at full coverage; renderers differ on the anti-aliased edges.
constexpr int InkTolerance = 60;
constexpr int MinInkPixels = 20;

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshot_check FILE.png\n");
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (loaded == nullptr) {
        std::fprintf(stderr, "screenshot_check: cannot read %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (surface == nullptr) {
        std::fprintf(stderr, "screenshot_check: cannot convert %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    const Picture picture(surface);
    const int width = picture.Width();
    const int height = picture.Height();
    if (width != Engine::Sdl2Backend::DefaultWidth || height != Engine::Sdl2Backend::DefaultHeight) {
        Fail("size " + std::to_string(width) + "x" + std::to_string(height) + ", expected " +
             std::to_string(Engine::Sdl2Backend::DefaultWidth) + "x" +
             std::to_string(Engine::Sdl2Backend::DefaultHeight));
    }
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const Engine::Vector2 reference = SceneLayout::ReferenceResolution;

    // The board: the camera keeps the reference width, so a reference pixel
    // from the screen's centre is w/1280 pixels, y up.
    const float world = w / reference.x;
    const auto board = [&](Engine::Vector2 at) {
        return std::pair<int, int>{static_cast<int>(w * 0.5f + at.x * world),
                                   static_cast<int>(h * 0.5f - at.y * world)};
    };
    // The canvas: the geometric mean of the two axes' ratios, from the top-left.
    const float ui = std::sqrt(w / reference.x * (h / reference.y));
    const auto fromTopLeft = [&](float x, float y) {
        return std::pair<int, int>{static_cast<int>(x * ui), static_cast<int>(y * ui)};
    };
    const auto expect = [&](std::pair<int, int> at, Rgb expected, const std::string& what, int tolerance) {
        const Rgb seen = picture.At(at.first, at.second);
        if (Distance(seen, expected) > tolerance) {
            Fail(what + " at (" + std::to_string(at.first) + "," + std::to_string(at.second) + ") is " +
                 Text(seen) + ", expected " + Text(expected));
            return false;
        }
        return true;
    };

    // The city's background, New York on a fresh game: sky above the top
    // row, ground below the bottom row.
    const PlaceholderArt::CityPalette city = PlaceholderArt::PaletteOf(Game::Config::City::NewYork);
    const float barTop = reference.y * 0.5f - SceneLayout::TopBarHeight;
    const float lastRow = SceneLayout::PlotCenter(SceneLayout::UsablePlotCount - 1).y;
    const float barBottom = -reference.y * 0.5f + SceneLayout::BottomBarHeight;
    expect(board({-500.0f, barTop - 40.0f}), FromColor(city.Sky), "the sky", FillTolerance);
    expect(board({0.0f, (lastRow - SceneLayout::PlotSize.y * 0.5f + barBottom) * 0.5f}),
           FromColor(city.Ground), "the ground under the board", FillTolerance);

    // Every usable plot: free or locked, never missing. A new game opens some.
    int free = 0;
    for (int i = 0; i < SceneLayout::UsablePlotCount; ++i) {
        const Engine::Vector2 center = SceneLayout::PlotCenter(i);
        // Off the badge, which sits at the lower left.
        const std::pair<int, int> at = board({center.x + SceneLayout::PlotSize.x * 0.2f, center.y});
        const Rgb seen = picture.At(at.first, at.second);
        if (Distance(seen, FromColor(PlaceholderArt::PlotAvailable)) <= FillTolerance) {
            ++free;
        } else if (Distance(seen, FromColor(PlaceholderArt::PlotLocked)) > FillTolerance) {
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
    expect(fromTopLeft(reference.x * 0.5f, SceneLayout::TopBarHeight - 10.0f), Over(bar, city.Sky),
           "the top bar", FillTolerance);
    expect(fromTopLeft(20.0f, reference.y - 10.0f), Over(bar, city.Ground), "the bottom bar", FillTolerance);
    expect(fromTopLeft(30.0f + 10.0f + 45.0f, 30.0f + 55.0f), FromColor({0.99f, 0.78f, 0.20f, 1.0f}),
           "the coin icon", FillTolerance);
    const Rgb white = FromColor(Engine::Color::White());
    long ink = 0;
    const std::pair<int, int> from = fromTopLeft(30.0f + 115.0f, 30.0f);
    const std::pair<int, int> to = fromTopLeft(30.0f + 460.0f, 140.0f);
    for (int y = from.second; y < to.second; ++y) {
        for (int x = from.first; x < to.first; ++x) {
            ink += Distance(picture.At(x, y), white) <= InkTolerance ? 1 : 0;
        }
    }
    if (ink < MinInkPixels) {
        Fail("only " + std::to_string(ink) + " white pixels in the coin counter");
    }
    for (int slot = 0; slot < 8; ++slot) {
        const float x = reference.x * 0.5f + (static_cast<float>(slot) - 3.5f) * 156.0f;
        const float y =
            reference.y - SceneLayout::BottomBarHeight * 0.5f - 20.0f - SceneLayout::ButtonSize * 0.2f;
        expect(fromTopLeft(x, y), FromColor(SceneLayout::ButtonColor),
               std::string(Game::Scenes::HudFrame::ButtonNames[slot]), FillTolerance);
    }

    SDL_FreeSurface(surface);
    if (failures == 0) {
        std::printf(
            "screenshot_check: %s is %dx%d with the board (%d free plots) and the HUD (%ld counter pixels)\n",
            argv[1], width, height, free, ink);
        return 0;
    }
    return 1;
}
