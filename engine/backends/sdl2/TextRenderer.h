#pragma once

#include "engine/Color.h"
#include "engine/TextAlignment.h"
#include "engine/TextOutline.h"
#include "engine/TextRun.h"
#include "engine/backends/sdl2/FontFace.h"
#include "engine/backends/sdl2/ScreenMapping.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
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
// Each font file is mapped once, and one face of it serves every size (a
// second one every outline), so only what is rendered or measured anew sets
// a face's size; a frame of text already cached sets none.
//
// With no font file the text is left out (reported once) and the rest of the
// frame still draws; with no bold file bold runs are drawn in the regular.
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

    // The paths are the fonts' usual places but for tests.
    explicit TextRenderer(SDL_Renderer* renderer, const char* regularPath = RegularFontPath,
                          const char* boldPath = BoldFontPath);
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;
    ~TextRenderer();

    bool HasFont() const { return mFaces[0] != nullptr; }

    // Draws `runs`, run i in colors[i], with lines `lineHeight` pixels apart,
    // aligned in `box`; wrapped at the box's width when `wrap`. The outline's
    // width is in pixels here (at least one when it is visible at all); it
    // grows the glyphs outwards and leaves the layout as it is.
    void Draw(const std::vector<TextRun>& runs, const std::vector<Color>& colors, float lineHeight,
              TextAlignment alignment, Box box, bool wrap, const TextOutline& outline = TextOutline::None());
    // Frees what has not been drawn for a while; once per frame.
    void EndFrame();

    std::size_t CachedTextures() const { return mTextures.size(); }
    // The faces opened so far, and how often one was set to another size or
    // outline: what the text costs FreeType.
    std::size_t OpenFaces() const;
    std::size_t FaceChanges() const;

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
    // The TTF size that gives lines `lineHeight` pixels apart.
    int PointSize(float lineHeight) const;
    _TTF_Font* Font(int pointSize, bool bold, int outline = 0);
    // The regular font's line spacing at `pointSize`; 0 when it has none.
    int LineSkip(int pointSize);
    float Measure(const std::string& text, int pointSize, bool bold);
    // `outline` in whole pixels; 0 or an invisible tint draws none.
    const Cached* Texture(const std::string& text, int pointSize, bool bold, Color color, int outline,
                          Color outlineTint);
    // The outline's glyphs in `tint` with `fill` over them, as a new surface;
    // none when the outlined font does not render.
    SDL_Surface* Outlined(SDL_Surface* fill, const std::string& text, int pointSize, bool bold, int outline,
                          ScreenMapping::Bytes tint);

    SDL_Renderer* mRenderer;
    bool mTtfStarted = false;
    // DejaVu's line spacing per point, measured once.
    float mLineSkipPerPoint = 1.0f;
    // Regular and bold, each for the fill and for outlines: an outlined
    // stretch renders both, and one face would drop its glyphs twice over.
    // Null when the regular file is missing.
    std::array<std::unique_ptr<FontFace>, 4> mFaces;
    // Asked for by every drawn label: kept so drawing never sets a size.
    // A few bytes for each size ever drawn, of which there are at most a few
    // hundred.
    std::unordered_map<int, int> mLineSkips;
    std::unordered_map<std::string, Measured> mWidths;
    std::unordered_map<std::string, Cached> mTextures;
    std::uint64_t mFrame = 0;
};

} // namespace Engine
