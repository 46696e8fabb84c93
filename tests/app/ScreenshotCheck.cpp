// Looks at the PNG the window test wrote: the size of the window, the
// placeholder's background all round, and the loading line where it should
// be, the game's name in gold before the rest in white. Exits 0 when the
// picture is right; otherwise prints what is wrong and exits 1.
#include "app/PlaceholderScene.h"
#include "engine/backends/sdl2/Sdl2Backend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

Rgb FromColor(Engine::Color c) {
    return {static_cast<int>(std::lround(c.r * 255.0f)), static_cast<int>(std::lround(c.g * 255.0f)),
            static_cast<int>(std::lround(c.b * 255.0f))};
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

// Exact but for rounding: the clear colour is not blended with anything.
constexpr int BackgroundTolerance = 3;
// Glyph stems at full coverage; renderers differ on the anti-aliased edges.
constexpr int InkTolerance = 60;
constexpr int MinInkPixels = 40;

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
    using App::PlaceholderScene;
    const int width = picture.Width();
    const int height = picture.Height();

    if (width != Engine::Sdl2Backend::DefaultWidth || height != Engine::Sdl2Backend::DefaultHeight) {
        Fail("size " + std::to_string(width) + "x" + std::to_string(height) + ", expected " +
             std::to_string(Engine::Sdl2Backend::DefaultWidth) + "x" +
             std::to_string(Engine::Sdl2Backend::DefaultHeight));
    }

    const Rgb background = FromColor(PlaceholderScene::Background);
    const auto expectBackground = [&](int x, int y, const char* where) {
        const Rgb seen = picture.At(x, y);
        if (Distance(seen, background) > BackgroundTolerance) {
            Fail(std::string(where) + " (" + std::to_string(x) + "," + std::to_string(y) + ") is " +
                 Text(seen) + ", expected the background " + Text(background));
            return false;
        }
        return true;
    };
    expectBackground(1, 1, "top-left corner");
    expectBackground(width - 2, 1, "top-right corner");
    expectBackground(1, height - 2, "bottom-left corner");
    expectBackground(width - 2, height - 2, "bottom-right corner");

    // The loading line's box, as the canvas scales it: the reference layout
    // times the geometric mean of the two axes' ratios (match 0.5).
    const float scale = std::sqrt(static_cast<float>(width) / PlaceholderScene::ReferenceResolution.x *
                                  (static_cast<float>(height) / PlaceholderScene::ReferenceResolution.y));
    const float lineHeight = PlaceholderScene::FontSize * scale;
    const int boxLeft =
        static_cast<int>(std::floor(width * 0.5f - PlaceholderScene::TextBoxSize.x * scale * 0.5f));
    const int boxRight =
        static_cast<int>(std::ceil(width * 0.5f + PlaceholderScene::TextBoxSize.x * scale * 0.5f));
    // Below the middle: the picture's rows count down from the top, the
    // layout's offset up from the bottom, so text drawn the wrong way up
    // lands above the middle and is missed.
    const float lineCentre = height * 0.5f - PlaceholderScene::TextOffsetY * scale;
    const int lineTop = static_cast<int>(std::floor(lineCentre - lineHeight * 0.6f));
    const int lineBottom = static_cast<int>(std::ceil(lineCentre + lineHeight * 0.6f));

    // Nothing but background away from the line: whole rows above and below
    // it, and the margins beside the box.
    for (const int y : {height / 10, height / 4, height / 2, static_cast<int>(lineCentre - lineHeight * 2.0f),
                        static_cast<int>(lineCentre + lineHeight * 2.0f), height * 9 / 10}) {
        for (int x = 0; x < width; ++x) {
            if (!expectBackground(x, y, "away from the text")) {
                break;
            }
        }
    }
    for (int y = lineTop; y < lineBottom; ++y) {
        for (int x = 0; x < width; ++x) {
            if ((x < boxLeft || x >= boxRight) && !expectBackground(x, y, "beside the text box")) {
                y = lineBottom;
                break;
            }
        }
    }

    // The line itself: white letters and gold ones, the gold (the name)
    // first.
    const Rgb white = FromColor(PlaceholderScene::TextColor);
    const Rgb gold = FromColor(PlaceholderScene::NameColor);
    long whiteCount = 0;
    long goldCount = 0;
    double whiteX = 0.0;
    double goldX = 0.0;
    for (int y = lineTop; y < lineBottom; ++y) {
        for (int x = boxLeft; x < boxRight; ++x) {
            const Rgb seen = picture.At(x, y);
            if (Distance(seen, white) <= InkTolerance) {
                ++whiteCount;
                whiteX += x;
            } else if (Distance(seen, gold) <= InkTolerance) {
                ++goldCount;
                goldX += x;
            }
        }
    }
    if (whiteCount < MinInkPixels) {
        Fail("only " + std::to_string(whiteCount) + " white text pixels in rows " + std::to_string(lineTop) +
             "-" + std::to_string(lineBottom));
    }
    if (goldCount < MinInkPixels) {
        Fail("only " + std::to_string(goldCount) + " gold text pixels in rows " + std::to_string(lineTop) +
             "-" + std::to_string(lineBottom));
    }
    if (whiteCount >= MinInkPixels && goldCount >= MinInkPixels && goldX / goldCount >= whiteX / whiteCount) {
        Fail("the gold name is not left of the white words");
    }

    SDL_FreeSurface(surface);
    if (failures == 0) {
        std::printf("screenshot_check: %s is %dx%d with the loading line (%ld white, %ld gold pixels)\n",
                    argv[1], width, height, whiteCount, goldCount);
        return 0;
    }
    return 1;
}
