#include "engine/backends/sdl2/TextRenderer.h"

#include "engine/backends/sdl2/ScreenMapping.h"
#include "engine/backends/sdl2/TextLayout.h"
#include "framework/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace Engine {

namespace {

// The sizes the font is opened at are bounded: a tween that scales a label
// to nothing or to a whole screen must not ask for a glyph cache that size.
constexpr int MinPointSize = 1;
constexpr int MaxPointSize = 400;
// An outline as wide as a glyph would swallow the text.
constexpr long MaxOutline = 32;
// The size the line spacing is measured at.
constexpr int ProbePointSize = 100;
// A measure not used for this many frames (two seconds at 60 fps) is freed.
constexpr std::uint64_t KeepFrames = 120;
// A rendered text not drawn for this many frames is freed: every text on
// screen is drawn every frame, and a counting label leaves one texture per
// value behind it, which would otherwise pile up for two seconds.
constexpr std::uint64_t KeepTextFrames = 2;

// Where a weight's faces sit in the renderer's four.
std::size_t FaceIndex(bool bold, bool outlined) {
    return (bold ? 2u : 0u) + (outlined ? 1u : 0u);
}

std::string Key(const std::string& text, int pointSize, bool bold) {
    return std::to_string(pointSize) + (bold ? "b" : "r") + '|' + text;
}

template <class Map, class Free> void Evict(Map& map, std::uint64_t frame, std::uint64_t keep, Free free) {
    for (auto it = map.begin(); it != map.end();) {
        if (frame - it->second.LastUsed > keep) {
            free(it->second);
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, const char* regularPath, const char* boldPath)
    : mRenderer(renderer) {
    if (TTF_Init() != 0) {
        Game::Utils::Log::Error(std::string("[TextRenderer] SDL_ttf did not start: ") + TTF_GetError() +
                                "; text is left out");
        return;
    }
    mTtfStarted = true;
    std::shared_ptr<const MappedFile> regular = MappedFile::Open(regularPath);
    if (regular == nullptr) {
        Game::Utils::Log::Error(std::string("[TextRenderer] no font at ") + regularPath +
                                " (package fonts-dejavu-core); text is left out");
        return;
    }
    std::shared_ptr<const MappedFile> bold = MappedFile::Open(boldPath);
    if (bold == nullptr) {
        bold = regular;
    }
    for (const bool outlined : {false, true}) {
        mFaces[FaceIndex(false, outlined)] = std::make_unique<FontFace>(regular);
        mFaces[FaceIndex(true, outlined)] = std::make_unique<FontFace>(bold);
    }
    if (const int skip = LineSkip(ProbePointSize); skip > 0) {
        mLineSkipPerPoint = static_cast<float>(skip) / static_cast<float>(ProbePointSize);
    }
}

TextRenderer::~TextRenderer() {
    for (auto& [key, cached] : mTextures) {
        if (cached.Texture != nullptr) {
            SDL_DestroyTexture(cached.Texture);
        }
    }
    // Closed before SDL_ttf stops.
    for (std::unique_ptr<FontFace>& face : mFaces) {
        face.reset();
    }
    if (mTtfStarted) {
        TTF_Quit();
    }
}

std::size_t TextRenderer::OpenFaces() const {
    return static_cast<std::size_t>(std::count_if(
        mFaces.begin(), mFaces.end(), [](const auto& face) { return face != nullptr && face->Opened(); }));
}

std::size_t TextRenderer::FaceChanges() const {
    return std::accumulate(
        mFaces.begin(), mFaces.end(), std::size_t{0},
        [](std::size_t sum, const auto& face) { return sum + (face != nullptr ? face->Changes() : 0); });
}

int TextRenderer::PointSize(float lineHeight) const {
    const long size = std::lround(lineHeight / mLineSkipPerPoint);
    return static_cast<int>(std::clamp<long>(size, MinPointSize, MaxPointSize));
}

_TTF_Font* TextRenderer::Font(int pointSize, bool bold, int outline) {
    const std::unique_ptr<FontFace>& face = mFaces[FaceIndex(bold, outline > 0)];
    return face != nullptr ? face->At(pointSize, outline) : nullptr;
}

int TextRenderer::LineSkip(int pointSize) {
    if (const auto known = mLineSkips.find(pointSize); known != mLineSkips.end()) {
        return known->second;
    }
    _TTF_Font* regular = Font(pointSize, false);
    if (regular == nullptr) {
        return 0;
    }
    return mLineSkips[pointSize] = TTF_FontLineSkip(regular);
}

float TextRenderer::Measure(const std::string& text, int pointSize, bool bold) {
    Measured& measured = mWidths[Key(text, pointSize, bold)];
    if (measured.LastUsed == 0) {
        _TTF_Font* font = Font(pointSize, bold);
        int width = 0;
        int height = 0;
        if (font != nullptr && !text.empty() && TTF_SizeUTF8(font, text.c_str(), &width, &height) == 0) {
            measured.Width = width;
        }
    }
    measured.LastUsed = mFrame + 1;
    return static_cast<float>(measured.Width);
}

const TextRenderer::Cached* TextRenderer::Texture(const std::string& text, int pointSize, bool bold,
                                                  Color color, int outline, Color outlineTint) {
    const ScreenMapping::Bytes bytes = ScreenMapping::ToBytes(color);
    const ScreenMapping::Bytes edge = ScreenMapping::ToBytes(outlineTint);
    const bool outlined = outline > 0 && edge.a > 0;
    // The fill's colour, then the outline's width and colour or 'n' for
    // none, then the text: outlined and plain stretches never share a key.
    std::string key{static_cast<char>(bytes.r), static_cast<char>(bytes.g), static_cast<char>(bytes.b)};
    if (outlined) {
        key += 'o' + std::to_string(outline) + ':';
        key += {static_cast<char>(edge.r), static_cast<char>(edge.g), static_cast<char>(edge.b),
                static_cast<char>(edge.a)};
    } else {
        key += 'n';
    }
    key += Key(text, pointSize, bold);
    Cached& cached = mTextures[key];
    if (cached.LastUsed == 0) {
        _TTF_Font* font = Font(pointSize, bold);
        SDL_Surface* surface =
            font != nullptr
                ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{bytes.r, bytes.g, bytes.b, 255})
                : nullptr;
        if (surface != nullptr && outlined) {
            if (SDL_Surface* band = Outlined(surface, text, pointSize, bold, outline, edge)) {
                SDL_FreeSurface(surface);
                surface = band;
                cached.Margin = outline;
            }
        }
        if (surface != nullptr) {
            cached.Texture = SDL_CreateTextureFromSurface(mRenderer, surface);
            cached.Width = surface->w;
            cached.Height = surface->h;
            SDL_FreeSurface(surface);
        }
        if (cached.Texture != nullptr) {
            SDL_SetTextureBlendMode(cached.Texture, SDL_BLENDMODE_BLEND);
        }
    }
    cached.LastUsed = mFrame + 1;
    if (cached.Texture != nullptr) {
        SDL_SetTextureAlphaMod(cached.Texture, bytes.a);
    }
    return cached.Texture != nullptr ? &cached : nullptr;
}

SDL_Surface* TextRenderer::Outlined(SDL_Surface* fill, const std::string& text, int pointSize, bool bold,
                                    int outline, ScreenMapping::Bytes tint) {
    _TTF_Font* font = Font(pointSize, bold, outline);
    // Rendered opaque and given its alpha here: SDL2_ttf releases differ on
    // whether a blended render honours the colour's alpha.
    SDL_Surface* rendered =
        font != nullptr ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{tint.r, tint.g, tint.b, 255})
                        : nullptr;
    if (rendered == nullptr) {
        return nullptr;
    }
    SDL_Surface* band = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (band == nullptr) {
        return nullptr;
    }
    if (tint.a < 255 && SDL_LockSurface(band) == 0) {
        for (int y = 0; y < band->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(band->pixels) + y * band->pitch);
            for (int x = 0; x < band->w; ++x) {
                const Uint32 alpha = ((row[x] >> 24) * tint.a + 127) / 255;
                row[x] = (row[x] & 0x00FFFFFFu) | (alpha << 24);
            }
        }
        SDL_UnlockSurface(band);
    }
    // The fill over the band, where the outlined glyphs put it: the outline
    // grows each glyph by its width on every side.
    SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
    SDL_Rect at{outline, outline, fill->w, fill->h};
    SDL_BlitSurface(fill, nullptr, band, &at);
    return band;
}

void TextRenderer::Draw(const std::vector<TextRun>& runs, const std::vector<Color>& colors, float lineHeight,
                        TextAlignment alignment, Box box, bool wrap, const TextOutline& outline) {
    if (!HasFont() || runs.empty() || !(lineHeight >= 1.0f)) {
        return;
    }
    const int pointSize = PointSize(lineHeight);
    const int lineSkip = LineSkip(pointSize);
    if (lineSkip <= 0) {
        return;
    }
    const auto skip = static_cast<float>(lineSkip);
    // Whole pixels, as SDL2_ttf strokes them; a thin outline stays visible
    // on a small window.
    const int outlinePixels =
        outline.Visible() ? static_cast<int>(std::clamp<long>(std::lround(outline.Width), 1, MaxOutline)) : 0;
    const TextLayout layout(
        runs,
        [this, pointSize](std::string_view text, bool bold) {
            return Measure(std::string(text), pointSize, bold);
        },
        wrap ? box.Width : 0.0f);
    const float top = layout.BlockTop(alignment, box.Y, box.Height, skip);
    for (const TextLayout::Piece& piece : layout.Pieces()) {
        const Color color = piece.Run < colors.size() ? colors[piece.Run] : Color::White();
        if (color.a <= 0.0f || piece.Text.find_first_not_of(' ') == std::string::npos) {
            continue;
        }
        const Cached* cached =
            Texture(piece.Text, pointSize, runs[piece.Run].Bold, color, outlinePixels, outline.Tint);
        if (cached == nullptr) {
            continue;
        }
        // Whole pixels keep the glyphs as crisp as they were rendered.
        const float left = layout.LineLeft(piece.Line, alignment, box.X, box.Width) + piece.X;
        const SDL_Rect target{static_cast<int>(std::lround(left)) - cached->Margin,
                              static_cast<int>(std::lround(top + skip * static_cast<float>(piece.Line))) -
                                  cached->Margin,
                              cached->Width, cached->Height};
        SDL_RenderCopy(mRenderer, cached->Texture, nullptr, &target);
    }
}

void TextRenderer::EndFrame() {
    ++mFrame;
    Evict(mTextures, mFrame, KeepTextFrames, [](Cached& cached) {
        if (cached.Texture != nullptr) {
            SDL_DestroyTexture(cached.Texture);
        }
    });
    Evict(mWidths, mFrame, KeepFrames, [](Measured&) {});
}

} // namespace Engine
