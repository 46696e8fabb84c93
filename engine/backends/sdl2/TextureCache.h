#pragma once

#include "engine/TextureId.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class TextureStore;

// The renderer's copies of the store's textures: uploaded the first time one
// is drawn, uploaded again when its version moved on, freed with the cache
// (which must go before the SDL renderer). Every texture it makes is
// ARGB8888, the window surface's own format: the software renderer blends a
// texture of another order through a converting blitter several times slower.
class TextureCache {
public:
    struct Entry {
        SDL_Texture* Texture = nullptr;
        int Width = 0;
        int Height = 0;
        std::uint64_t Version = 0;
        // A rectangle of the texture (rows from the top) where every pixel
        // is opaque, which can be copied without blending; empty when it is
        // not worth it. Known for scaled copies only.
        int OpaqueX = 0;
        int OpaqueY = 0;
        int OpaqueWidth = 0;
        int OpaqueHeight = 0;
    };

    TextureCache(SDL_Renderer* renderer, const TextureStore& store);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // A part of a texture (in SDL's pixels, rows from the top) in a box of
    // its own.
    struct Part {
        int X = 0;
        int Y = 0;
        int Width = 0;
        int Height = 0;
    };

    struct Size {
        int Width = 0;
        int Height = 0;
        // Pixels per sprite pixel of a picture drawn again finer.
        float DensityX = 1.0f;
        float DensityY = 1.0f;
    };
    // The stored picture's size, without uploading it; none for id 0 or an
    // id the store does not know.
    std::optional<Size> SizeOf(TextureId id) const;
    // nullptr for id 0, an id the store does not know (reported once) or a
    // texture the renderer refused; the caller then draws a plain rectangle.
    const Entry* Get(TextureId id);
    // `part` of the texture already scaled to width × height, for the
    // software renderer, which blends a scaled copy many times slower than
    // a copy at size. Made from the store's pixels when first asked for (the
    // texture itself is not uploaded for it) and kept while it is drawn;
    // nullptr as for Get, or when the size is out of reason.
    const Entry* GetScaled(TextureId id, Part part, int width, int height);
    // A width × rows texture of one colour, straight alpha, for the software
    // renderer to draw plain rectangles with: it blends a texture copied at
    // its size far faster than it fills a rectangle with alpha. A rectangle
    // taller than SolidRows is drawn as bands of one such texture, so its
    // size in memory stays small. Kept while drawn; nullptr when the size is
    // out of reason or the renderer refused it.
    const Entry* GetSolid(int width, int rows, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                          std::uint8_t a);
    static constexpr int SolidRows = 32;
    // The colour, as ARGB8888, of `part` of a stored picture when every one
    // of its pixels is that one opaque colour (the middle of a frame, a
    // plain card): a copy of it scaled to any size is that colour, so it can
    // be drawn as plain bands instead of a copy the size of the screen.
    // Nothing for a part of more than one colour or any translucent pixel.
    // Looked at once for each picture and part.
    std::optional<std::uint32_t> OpaqueColourOf(TextureId id, Part part);
    // Frees the scaled copies and plain textures not drawn for a while; once
    // per frame.
    void EndFrame();

    std::size_t UploadCount() const { return mUploads; }
    std::size_t ScaledCount() const { return mScaled.size(); }
    std::size_t SolidCount() const { return mSolids.size(); }

private:
    using ScaledKey = std::tuple<int, std::uint64_t, int, int, int, int, int, int>;
    using SolidKey = std::tuple<int, int, std::uint32_t>;
    using PartKey = std::tuple<int, std::uint64_t, int, int, int, int>;
    // A texture the cache made itself, and the frame it was last drawn in.
    struct Made {
        Entry Copy;
        std::uint64_t LastUsed = 0;
    };
    // Frees what was not drawn for a few frames and, among the copies of one
    // source (`sameSource(a, b)` when keys a and b share it), the sizes not
    // drawn in a frame that drew another.
    template <class Key, class SameSource> void FreeUnused(std::map<Key, Made>& made, SameSource sameSource);
    // A picture's part is its id, version and rectangle: all but the size.
    static bool SamePart(const ScaledKey& a, const ScaledKey& b);
    // Frees the size of `key`'s part that the last frame drew when `key`'s
    // size is made in its place, unless this frame draws another size of it.
    void FreeSupersededBy(const ScaledKey& key);
    // Frees scaled copies the last frame did not draw while they take more
    // than a budget, the least recently drawn first.
    void FreeUndrawnOverBudget();

    SDL_Renderer* mRenderer;
    const TextureStore& mStore;
    std::unordered_map<int, Entry> mEntries;
    std::set<int> mReported;
    std::map<ScaledKey, Made> mScaled;
    std::map<SolidKey, Made> mSolids;
    std::map<PartKey, std::optional<std::uint32_t>> mOpaqueColours;
    std::uint64_t mFrame = 0;
    std::size_t mUploads = 0;
};

} // namespace Engine
