// Looks at the PNG the window test wrote after start-up: the size of the
// window, the city's background drawn round the board, every usable plot
// drawn where the scene lays it out (free or locked), the HUD's bars, coin
// icon, coin counter and bottom buttons where the HUD frame puts them. The
// places come from the scene's own layout numbers, mapped the way the camera
// (fitted to the reference width) and the canvas (match 0.5) map them; the
// colours expected there come from the game's own generated art, drawn again
// here, at the spot of the sprite that lands on that pixel.
// Exits 0 when the picture is right; otherwise prints what is wrong and exits 1.
#include "assets/GeneratedAssets.h"
#include "assets/SpriteNames.h"
#include "core/config/ServiceConf.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/TextAsset.h"
#include "engine/TextureStore.h"
#include "engine/backends/sdl2/Sdl2Backend.h"
#include "scene/HudFrame.h"
#include "scene/SceneContent.h"
#include "scene/SceneLayout.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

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

// The art the game draws, drawn again: what a sprite shows at a spot.
class Art {
public:
    explicit Art(const char* sourceDir) : mResources(std::string(sourceDir) + "/resources") {
        mAtlas = Game::Assets::GeneratedAssets::BuildArt(
            Game::Scenes::SceneContent::BuiltInManifest(mResources), mTextures, mResources);
    }
    std::shared_ptr<const Engine::Sprite> Atlas(std::string_view name) const {
        return mAtlas->GetSprite(name);
    }
    std::shared_ptr<const Engine::Sprite> Resource(const std::string& path) const {
        return mResources.Load<Engine::Sprite>(path);
    }
    // The sprite's colour at (u, v), 0..1 from its lower-left corner, over
    // `under` by its alpha.
    std::optional<Engine::Color> At(const Engine::Sprite& sprite, float u, float v,
                                    Engine::Color under) const {
        const Engine::TextureStore::Texture* texture = mTextures.Find(sprite.Texture());
        if (texture == nullptr || u < 0.0f || u > 1.0f || v < 0.0f || v > 1.0f) {
            return std::nullopt;
        }
        const Engine::Rect& rect = sprite.PixelRect();
        const int x = std::clamp(static_cast<int>(rect.x + u * rect.width), 0, texture->Width - 1);
        const int y = std::clamp(texture->Height - 1 - static_cast<int>(rect.y + v * rect.height), 0,
                                 texture->Height - 1);
        const std::uint8_t* p = &texture->Pixels[static_cast<std::size_t>((y * texture->Width + x) * 4)];
        const float a = static_cast<float>(p[3]) / 255.0f;
        const auto mix = [a](std::uint8_t c, float u0) {
            return static_cast<float>(c) / 255.0f * a + u0 * (1 - a);
        };
        return Engine::Color{mix(p[0], under.r), mix(p[1], under.g), mix(p[2], under.b), 1.0f};
    }

private:
    Engine::Resources mResources;
    Engine::TextureStore mTextures;
    std::shared_ptr<Engine::SpriteAtlas> mAtlas;
};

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

    const Art art(QUAYVALE_SOURCE_DIR);
    // Where a screen pixel falls on a sprite drawn at `at` (reference pixels
    // from the screen's centre), as (u, v).
    const auto onSprite = [&](const Engine::Sprite& sprite, Engine::Vector2 at, Engine::Vector2 point) {
        const Engine::Vector2 size = sprite.WorldSize() * SceneLayout::PixelsPerUnit;
        return Engine::Vector2{(point.x - at.x) / size.x + sprite.Pivot().x,
                               (point.y - at.y) / size.y + sprite.Pivot().y};
    };
    const auto sprite = [&](std::shared_ptr<const Engine::Sprite> found, const std::string& name) {
        if (found == nullptr) {
            Fail("the art has no sprite " + name);
        }
        return found;
    };

    // The city's background, New York on a fresh game, centred on the
    // screen: sky between the top row's plots, ground below the bottom row.
    const std::string backgroundPath = "Sprites/Back/newyork_back";
    const std::shared_ptr<const Engine::Sprite> background =
        sprite(art.Resource(backgroundPath), backgroundPath);
    const auto backgroundAt = [&](Engine::Vector2 point) {
        const Engine::Vector2 uv = onSprite(*background, {0.0f, 0.0f}, point);
        return art.At(*background, uv.x, uv.y, SceneLayout::Backdrop).value_or(SceneLayout::Backdrop);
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

    // Every usable plot: free or locked, never missing. A new game opens some.
    const std::vector<Game::Models::ModelField> plots = Game::Services::ServiceConf::GetDefaultModelFields();
    int free = 0;
    for (int i = 0; i < SceneLayout::UsablePlotCount && i < static_cast<int>(plots.size()); ++i) {
        const std::shared_ptr<const Engine::Sprite> freePlot =
            sprite(art.Atlas(plots[i].SpriteAvailable), plots[i].SpriteAvailable);
        const std::shared_ptr<const Engine::Sprite> lockedPlot =
            sprite(art.Atlas(plots[i].SpriteLocked), plots[i].SpriteLocked);
        if (freePlot == nullptr || lockedPlot == nullptr) {
            continue;
        }
        const Engine::Vector2 center = SceneLayout::PlotCenter(i);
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
    const Engine::Vector2 topBarPoint{0.0f, reference.y * 0.5f - SceneLayout::TopBarHeight + 10.0f};
    expect(fromTopLeft(reference.x * 0.5f, SceneLayout::TopBarHeight - 10.0f),
           Over(bar, backgroundAt(topBarPoint)), "the top bar", FillTolerance);
    const Engine::Vector2 bottomBarPoint{20.0f - reference.x * 0.5f, 10.0f - reference.y * 0.5f};
    expect(fromTopLeft(20.0f, reference.y - 10.0f), Over(bar, backgroundAt(bottomBarPoint)), "the bottom bar",
           FillTolerance);
    if (const std::shared_ptr<const Engine::Sprite> coin =
            sprite(art.Atlas(Game::Assets::SpriteNames::Coin), "the coin icon")) {
        const std::optional<Engine::Color> middle = art.At(*coin, 0.5f, 0.5f, bar);
        expect(fromTopLeft(30.0f + 10.0f + 45.0f, 30.0f + 55.0f), FromColor(middle.value_or(bar)),
               "the coin icon", FillTolerance * 2);
    }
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
    // Each button's round face: most of the square it stands in is drawn
    // over the bar.
    for (int slot = 0; slot < 8; ++slot) {
        const float x = reference.x * 0.5f + (static_cast<float>(slot) - 3.5f) * 156.0f;
        const float y = reference.y - SceneLayout::BottomBarHeight * 0.5f - 20.0f;
        const float half = SceneLayout::ButtonSize * 0.35f;
        const std::pair<int, int> low = fromTopLeft(x - half, y - half);
        const std::pair<int, int> high = fromTopLeft(x + half, y + half);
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
            Fail(std::string(Game::Scenes::HudFrame::ButtonNames[slot]) +
                 " is not drawn: " + std::to_string(drawn) + " of " + std::to_string(all) + " pixels");
        }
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
