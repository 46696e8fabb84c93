#pragma once

#include "engine/Color.h"
#include "engine/TextAlignment.h"
#include "engine/TextOutline.h"
#include "engine/TextRun.h"
#include "engine/backends/sdl2/ScreenMapping.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct _TTF_Font;

namespace Engine {

// Draws text with SDL2_ttf in DejaVu Sans (bold runs in DejaVu Sans Bold).
// Each stretch of one run on one line becomes a texture, cached by its text,
// size, weight, colour and outline (its alpha is applied as it is drawn, so
// a fading label keeps its textures), and a label that does not change costs
// a copy per frame. An outlined stretch is one texture too: the glyphs of a
// second font, opened with SDL2_ttf's outline, in the outline's colour, and
// the fill over them, so the two fade together. Entries unused for two seconds of frames are freed, so a
// counter that changes every frame does not pile textures up.
//
// With no font file the text is left out (reported once) and the rest of the
// frame still draws.
class TextRenderer {
public:
    // Where the fonts are looked for; Debian's fonts-dejavu-core.
    static constexpr const char* RegularFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* BoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // A box to draw in, in renderer pixels from the top-left, y down.
    struct Box {
        float X = 0.0f;
        float Y = 0.0f;
        float Width = 0.0f;
        float Height = 0.0f;
    };

    explicit TextRenderer(SDL_Renderer* renderer);
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;
    ~TextRenderer();

    bool HasFont() const { return mRegularPath != nullptr; }

    // Draws `runs`, run i in colors[i], with lines `lineHeight` pixels apart,
    // aligned in `box`; wrapped at the box's width when `wrap`. The outline's
    // width is in pixels here (at least one when it is visible at all); it
    // grows the glyphs outwards and leaves the layout as it is.
    void Draw(const std::vector<TextRun>& runs, const std::vector<Color>& colors, float lineHeight,
              TextAlignment alignment, Box box, bool wrap, const TextOutline& outline = TextOutline::None());
    // Frees what has not been drawn for a while; once per frame.
    void EndFrame();

    std::size_t CachedTextures() const { return mTextures.size(); }

private:
    struct Cached {
        SDL_Texture* Texture = nullptr;
        int Width = 0;
        int Height = 0;
        // How far the outline reaches out of the fill's box on each side.
        int Margin = 0;
        std::uint64_t LastUsed = 0;
    };
    struct Measured {
        int Width = 0;
        std::uint64_t LastUsed = 0;
    };
    // A font is opened per size, weight and outline width (0 for the fill).
    using FontKey = std::tuple<int, bool, int>;
    struct OpenFont {
        // Null when opening failed, so that is tried once in a while, not
        // every frame.
        _TTF_Font* Font = nullptr;
        std::uint64_t LastUsed = 0;
    };

    // The TTF size that gives lines `lineHeight` pixels apart.
    int PointSize(float lineHeight) const;
    _TTF_Font* Font(int pointSize, bool bold, int outline = 0);
    float Measure(const std::string& text, int pointSize, bool bold);
    // `outline` in whole pixels; 0 or an invisible tint draws none.
    const Cached* Texture(const std::string& text, int pointSize, bool bold, Color color, int outline,
                          Color outlineTint);
    // The outline's glyphs in `tint` with `fill` over them, as a new surface;
    // none when the outlined font does not render.
    SDL_Surface* Outlined(SDL_Surface* fill, const std::string& text, int pointSize, bool bold, int outline,
                          ScreenMapping::Bytes tint);

    SDL_Renderer* mRenderer;
    const char* mRegularPath = nullptr;
    const char* mBoldPath = nullptr;
    bool mTtfStarted = false;
    // DejaVu's line spacing per point, measured once.
    float mLineSkipPerPoint = 1.0f;
    // A label scaled in by a tween passes through many sizes; the fonts of
    // sizes no longer drawn are closed like the textures.
    std::map<FontKey, OpenFont> mFonts;
    std::unordered_map<std::string, Measured> mWidths;
    std::unordered_map<std::string, Cached> mTextures;
    std::uint64_t mFrame = 0;
};

} // namespace Engine
