// The floor the game's start, memory and drawing are measured against
// (bench/GameAgainstBareSdl2Bench.cpp): a plain SDL2 program with nothing of
// the game in it, drawing the same kind of picture the game's first screen
// draws, the way a hand-written SDL program would. A 576x1024 window on SDL's
// renderer, a full-window background, two bars, 30 sprite textures and 40
// text labels made once, then drawn every frame, paced at 60 frames a second.
//
//   bare_sdl2_window FRAMES
//
// Exits 0 after FRAMES frames have been presented.
#include <SDL.h>
#include <SDL_ttf.h>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int Width = 576;
constexpr int Height = 1024;
constexpr int Sprites = 30;
constexpr int Labels = 40;
constexpr int SpriteSide = 96;
constexpr const char* FontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// A picture of `width` x `height` from a colour per pixel, as a texture.
template <typename Paint>
SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, Paint paint) {
    // Rows are stored one after another with no padding, so pixel (x, y) sits at y * width + x and
    // a row is width * 4 bytes, the pitch handed to SDL_UpdateTexture.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)] = paint(x, y);
        }
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    // SDL copies the pixels here, so the vector can go away when the function returns.
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    // The alpha in the pixels counts when the texture is drawn: the bars let the background
    // through and the sprites' corners stay clear.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// Packs four channels into the ARGB8888 layout. Each must be within 0 to 255: nothing is masked,
// so a larger value would spill into its neighbour. The casts come before the shifts because 255
// << 24 does not fit a signed int.
std::uint32_t Argb(int a, int r, int g, int b) {
    return static_cast<std::uint32_t>(a) << 24 | static_cast<std::uint32_t>(r) << 16 |
           static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b);
}

} // namespace

int main(int argc, char** argv) {
    // Without an argument one frame is drawn; text that is not a number gives 0, and the loop is
    // skipped.
    const int frames = argc > 1 ? std::atoi(argv[1]) : 1;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "bare_sdl2_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, Width, Height, 0);
    // No flags, so no vsync is asked for; the frame loop does its own pacing. A failed window
    // leaves this null too, so the check below covers both.
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    TTF_Font* font = TTF_OpenFont(FontPath, 22);
    if (renderer == nullptr || font == nullptr) {
        std::fprintf(stderr, "bare_sdl2_window: %s\n", SDL_GetError());
        return 1;
    }

    SDL_Texture* background = MakeTexture(renderer, Width, Height, [](int x, int y) {
        // Multiplying before dividing keeps the integer gradient: red runs from 40 at the top to
        // 40 + 1023 * 120 / 1024 = 159 on the last row.
        return Argb(255, 40 + y * 120 / Height, 90 + x * 60 / Width, 160 - y * 60 / Height);
    });
    SDL_Texture* bar =
        MakeTexture(renderer, Width, 110, [](int, int y) { return Argb(230, 30, 40 + y, 90); });
    std::vector<SDL_Texture*> sprites;
    for (int i = 0; i < Sprites; ++i) {
        sprites.push_back(MakeTexture(renderer, SpriteSide, SpriteSide, [i](int x, int y) {
            const float dx = static_cast<float>(x - SpriteSide / 2);
            const float dy = static_cast<float>(y - SpriteSide / 2);
            // Distance inside a circle of radius 48, turned into alpha with a one-pixel soft rim.
            // At dx 47, dy 5 the edge is about 0.73 and alpha 187; a corner is negative and gives
            // 0.
            const float edge = static_cast<float>(SpriteSide / 2) - std::sqrt(dx * dx + dy * dy);
            const int alpha = edge <= 0.0f ? 0 : edge >= 1.0f ? 255 : static_cast<int>(edge * 255.0f);
            return Argb(alpha, 80 + i * 5, 200 - i * 4, 60 + i * 6);
        }));
    }
    std::vector<SDL_Texture*> labels;
    for (int i = 0; i < Labels; ++i) {
        const std::string text = "Label " + std::to_string(i * 1234);
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        labels.push_back(SDL_CreateTextureFromSurface(renderer, surface));
        SDL_FreeSurface(surface);
    }

    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    const std::uint64_t period = frequency / 60;
    std::uint64_t next = SDL_GetPerformanceCounter();
    for (int frame = 0; frame < frames; ++frame) {
        SDL_Event event;
        // Drains the queue and ignores what it holds, a quit request included: only the frame
        // count ends the run.
        while (SDL_PollEvent(&event) != 0) {
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        const SDL_Rect top{0, 0, Width, 110};
        const SDL_Rect bottom{0, Height - 110, Width, 110};
        SDL_RenderCopy(renderer, bar, nullptr, &top);
        SDL_RenderCopy(renderer, bar, nullptr, &bottom);
        for (int i = 0; i < Sprites; ++i) {
            // Five columns by six rows: sprite 29 lands at x 440, y 750 and ends at 846, above the
            // bottom bar at 914.
            const SDL_Rect place{40 + (i % 5) * 100, 150 + (i / 5) * 120, SpriteSide, SpriteSide};
            SDL_RenderCopy(renderer, sprites[static_cast<std::size_t>(i)], nullptr, &place);
        }
        for (int i = 0; i < Labels; ++i) {
            int w = 0;
            int h = 0;
            // Label widths differ with their text, so each is drawn at its texture's own size.
            SDL_QueryTexture(labels[static_cast<std::size_t>(i)], nullptr, nullptr, &w, &h);
            const SDL_Rect place{20 + (i % 4) * 140, 20 + (i / 4) * 95, w, h};
            SDL_RenderCopy(renderer, labels[static_cast<std::size_t>(i)], nullptr, &place);
        }
        SDL_RenderPresent(renderer);
        // The deadline moves by a fixed period, not from the current time, so a sleep cut short by
        // rounding down to whole milliseconds does not add up over frames.
        next += period;
        const std::uint64_t now = SDL_GetPerformanceCounter();
        if (now < next) {
            SDL_Delay(static_cast<std::uint32_t>((next - now) * 1000 / frequency));
        } else {
            // A late frame restarts the schedule from now; otherwise the following frames would
            // run without a wait to catch up.
            next = now;
        }
    }

    // Textures go before the renderer that owns them, and the font before TTF_Quit.
    for (SDL_Texture* texture : labels) {
        SDL_DestroyTexture(texture);
    }
    for (SDL_Texture* texture : sprites) {
        SDL_DestroyTexture(texture);
    }
    SDL_DestroyTexture(bar);
    SDL_DestroyTexture(background);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
