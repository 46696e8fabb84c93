#include "engine/backends/sdl2/TextureCache.h"

#include "engine/TextureStore.h"
#include "framework/Log.h"

#include <SDL.h>
#include <algorithm>
#include <climits>
#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

TextureCache::TextureCache(SDL_Renderer* renderer, const TextureStore& store)
    : mRenderer(renderer), mStore(store) {}

namespace {

// A scaled copy bigger than this is drawn the slow way instead of cached.
constexpr int MaxScaledSide = 4096;
// Copies not drawn for this many frames are freed: a sprite drawn every
// frame keeps its copy, while the one-frame sizes of a sprite whose scale is
// tweened go at once instead of piling up (a merge's bounce makes thirty).
constexpr std::uint64_t KeepFrames = 2;
// Bytes of scaled copies kept while not drawn, in case they are drawn again.
constexpr std::size_t UndrawnBudget = 1024 * 1024;

std::size_t BytesOf(const TextureCache::Entry& copy) {
    return static_cast<std::size_t>(copy.Width) * static_cast<std::size_t>(copy.Height) * 4;
}

// Pixels converted at a time when a texture is uploaded: the conversion
// needs no copy of the whole picture.
constexpr int UploadBandPixels = 64 * 1024;

// Rows of the store's RGBA bytes as ARGB8888 pixels. `from` may be `to`
// with the same pitch: each pixel is read before it is written.
void ToArgb(const std::uint8_t* from, int fromPitch, std::uint8_t* to, int toPitch, int width, int rows) {
    for (int y = 0; y < rows; ++y) {
        const std::uint8_t* in = from + static_cast<std::ptrdiff_t>(y) * fromPitch;
        auto* out = reinterpret_cast<std::uint32_t*>(to + static_cast<std::ptrdiff_t>(y) * toPitch);
        for (int x = 0; x < width; ++x, in += TextureStore::Channels) {
            out[x] = (std::uint32_t{in[3]} << 24) | (std::uint32_t{in[0]} << 16) |
                     (std::uint32_t{in[1]} << 8) | std::uint32_t{in[2]};
        }
    }
}

// Copies smaller than this blend whole: a copy in parts costs its own calls.
constexpr int OpaqueMinPixels = 32 * 1024;

// A large rectangle of opaque ARGB8888 pixels round the picture's middle:
// in each row the opaque run through the middle column, then the rows round
// the middle row taken in while the rectangle they share grows.
void FindOpaqueCore(const std::uint8_t* pixels, int pitch, int width, int height,
                    TextureCache::Entry& entry) {
    if (width * height < OpaqueMinPixels) {
        return;
    }
    const int middle = width / 2;
    std::vector<int> left(static_cast<std::size_t>(height));
    std::vector<int> right(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * pitch);
        const auto opaque = [row](int x) { return (row[x] >> 24) == 0xFF; };
        int l = middle;
        int r = middle;
        if (opaque(middle)) {
            while (l > 0 && opaque(l - 1)) {
                --l;
            }
            while (r < width && opaque(r)) {
                ++r;
            }
        }
        left[static_cast<std::size_t>(y)] = l;
        right[static_cast<std::size_t>(y)] = r;
    }
    const auto at = [](const std::vector<int>& v, int y) { return v[static_cast<std::size_t>(y)]; };
    int top = height / 2;
    int bottom = top + 1;
    int l = at(left, top);
    int r = at(right, top);
    long best = 0;
    while (r > l) {
        const long area = static_cast<long>(r - l) * (bottom - top);
        if (area > best) {
            best = area;
            entry.OpaqueX = l;
            entry.OpaqueY = top;
            entry.OpaqueWidth = r - l;
            entry.OpaqueHeight = bottom - top;
        }
        // Take in the row that keeps the wider rectangle.
        const int upWidth = top > 0 ? std::min(r, at(right, top - 1)) - std::max(l, at(left, top - 1)) : -1;
        const int downWidth =
            bottom < height ? std::min(r, at(right, bottom)) - std::max(l, at(left, bottom)) : -1;
        if (upWidth <= 0 && downWidth <= 0) {
            break;
        }
        const int row = upWidth >= downWidth ? --top : bottom++;
        l = std::max(l, at(left, row));
        r = std::min(r, at(right, row));
    }
    if (best * 4 < static_cast<long>(width) * height) {
        entry.OpaqueWidth = 0;
        entry.OpaqueHeight = 0;
    }
}

// Uploads the store's RGBA pixels to an ARGB8888 texture a band of rows at a time.
bool UploadArgb(SDL_Texture* texture, const std::uint8_t* pixels, int width, int height) {
    const int rows = std::clamp(UploadBandPixels / width, 1, height);
    std::vector<std::uint32_t> band(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows));
    const int pitch = width * TextureStore::Channels;
    for (int y = 0; y < height; y += rows) {
        const int count = std::min(rows, height - y);
        ToArgb(pixels + static_cast<std::ptrdiff_t>(y) * pitch, pitch,
               reinterpret_cast<std::uint8_t*>(band.data()), pitch, width, count);
        const SDL_Rect area{0, y, width, count};
        if (SDL_UpdateTexture(texture, &area, band.data(), pitch) != 0) {
            return false;
        }
    }
    return true;
}

// A width × height ARGB8888 texture, blended, its pixels written by
// `fill(pixels, pitch)` straight into the texture (the software renderer
// hands out its own surface), which says whether it managed. nullptr when
// the renderer refused it or `fill` failed.
template <class Fill> SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, Fill fill) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (texture == nullptr) {
        return nullptr;
    }
    void* pixels = nullptr;
    int pitch = 0;
    bool filled = false;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
        filled = fill(static_cast<std::uint8_t*>(pixels), pitch);
        SDL_UnlockTexture(texture);
    }
    if (!filled) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

} // namespace

TextureCache::~TextureCache() {
    for (auto& [id, entry] : mEntries) {
        if (entry.Texture != nullptr) {
            SDL_DestroyTexture(entry.Texture);
        }
    }
    for (auto& [key, scaled] : mScaled) {
        if (scaled.Copy.Texture != nullptr) {
            SDL_DestroyTexture(scaled.Copy.Texture);
        }
    }
    for (auto& [key, solid] : mSolids) {
        if (solid.Copy.Texture != nullptr) {
            SDL_DestroyTexture(solid.Copy.Texture);
        }
    }
}

std::optional<TextureCache::Size> TextureCache::SizeOf(TextureId id) const {
    const TextureStore::Texture* source = id.IsSet() ? mStore.Find(id) : nullptr;
    if (source == nullptr) {
        return std::nullopt;
    }
    return Size{source->Width, source->Height, source->DensityX(), source->DensityY()};
}

const TextureCache::Entry* TextureCache::Get(TextureId id) {
    if (!id.IsSet()) {
        return nullptr;
    }
    const TextureStore::Texture* source = mStore.Find(id);
    if (source == nullptr) {
        if (mReported.insert(id.Value).second) {
            Game::Utils::Log::Error("[TextureCache] no texture " + std::to_string(id.Value) +
                                    " in the store; drawing its sprites as plain rectangles");
        }
        return nullptr;
    }
    Entry& entry = mEntries[id.Value];
    if (entry.Version == source->Version) {
        return entry.Texture != nullptr ? &entry : nullptr;
    }
    // Out of date or new: a texture of the same size is refilled in place.
    if (entry.Texture != nullptr && (entry.Width != source->Width || entry.Height != source->Height)) {
        SDL_DestroyTexture(entry.Texture);
        entry.Texture = nullptr;
    }
    if (entry.Texture == nullptr) {
        entry.Texture = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                          source->Width, source->Height);
        if (entry.Texture != nullptr) {
            SDL_SetTextureBlendMode(entry.Texture, SDL_BLENDMODE_BLEND);
        }
    }
    // Remembered even on failure, so a texture the renderer refuses is tried
    // once per version, not once per frame.
    entry.Version = source->Version;
    entry.Width = source->Width;
    entry.Height = source->Height;
    if (entry.Texture == nullptr ||
        !UploadArgb(entry.Texture, source->Pixels.data(), source->Width, source->Height)) {
        Game::Utils::Log::Error("[TextureCache] could not upload '" + source->Name + "' (" +
                                std::to_string(source->Width) + "x" + std::to_string(source->Height) +
                                "): " + SDL_GetError());
        if (entry.Texture != nullptr) {
            SDL_DestroyTexture(entry.Texture);
            entry.Texture = nullptr;
        }
        return nullptr;
    }
    ++mUploads;
    // The texture holds its own copy now.
    source->Pixels.LetGo();
    return &entry;
}

const TextureCache::Entry* TextureCache::GetScaled(TextureId id, Part part, int width, int height) {
    const TextureStore::Texture* source = mStore.Find(id);
    if (source == nullptr || width <= 0 || height <= 0 || width > MaxScaledSide || height > MaxScaledSide ||
        part.Width <= 0 || part.Height <= 0 || part.X < 0 || part.Y < 0 ||
        part.X + part.Width > source->Width || part.Y + part.Height > source->Height) {
        return nullptr;
    }
    const ScaledKey key{id.Value, source->Version, part.X, part.Y, part.Width, part.Height, width, height};
    Made& scaled = mScaled[key];
    scaled.LastUsed = mFrame + 1;
    if (scaled.Copy.Texture != nullptr) {
        return &scaled.Copy;
    }
    if (scaled.Copy.Version != 0) {
        // Tried and refused before.
        return nullptr;
    }
    scaled.Copy.Version = source->Version;
    FreeSupersededBy(key);
    // The store's pixels are read in place, never written, and scaled
    // straight into the texture, in their own order, which is then turned
    // to the texture's where it lies.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(source->Pixels.data()), source->Width, source->Height, 32,
        source->Width * TextureStore::Channels, SDL_PIXELFORMAT_RGBA32);
    if (from != nullptr) {
        scaled.Copy.Texture = MakeTexture(mRenderer, width, height, [&](std::uint8_t* pixels, int pitch) {
            SDL_Surface* to =
                SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_RGBA32);
            if (to == nullptr) {
                return false;
            }
            const SDL_Rect rect{part.X, part.Y, part.Width, part.Height};
            // Filtered as the renderer would filter the texture itself, which
            // takes the hint when it is made.
            const char* quality = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
            const bool nearest = quality == nullptr || SDL_strcasecmp(quality, "0") == 0 ||
                                 SDL_strcasecmp(quality, "nearest") == 0;
            const int stretched = nearest ? SDL_SoftStretch(from, &rect, to, nullptr)
                                          : SDL_SoftStretchLinear(from, &rect, to, nullptr);
            SDL_FreeSurface(to);
            if (stretched != 0) {
                return false;
            }
            ToArgb(pixels, pitch, pixels, pitch, width, height);
            FindOpaqueCore(pixels, pitch, width, height, scaled.Copy);
            return true;
        });
        SDL_FreeSurface(from);
    }
    // The copy is what is drawn: the pixels are read again only for another
    // size, and come back from their file for it.
    source->Pixels.LetGo();
    if (scaled.Copy.Texture == nullptr) {
        return nullptr;
    }
    scaled.Copy.Width = width;
    scaled.Copy.Height = height;
    return &scaled.Copy;
}

std::optional<std::uint32_t> TextureCache::OpaqueColourOf(TextureId id, Part part) {
    const TextureStore::Texture* source = id.IsSet() ? mStore.Find(id) : nullptr;
    if (source == nullptr || part.Width <= 0 || part.Height <= 0 || part.X < 0 || part.Y < 0 ||
        part.X + part.Width > source->Width || part.Y + part.Height > source->Height) {
        return std::nullopt;
    }
    const PartKey key{id.Value, source->Version, part.X, part.Y, part.Width, part.Height};
    if (const auto known = mOpaqueColours.find(key); known != mOpaqueColours.end()) {
        return known->second;
    }
    // The store's pixels are RGBA, rows from the top.
    const std::size_t rowBytes = static_cast<std::size_t>(source->Width) * TextureStore::Channels;
    const std::uint8_t* first = source->Pixels.data() + static_cast<std::size_t>(part.Y) * rowBytes +
                                static_cast<std::size_t>(part.X) * TextureStore::Channels;
    std::optional<std::uint32_t> colour;
    if (first[3] == 255) {
        bool uniform = true;
        for (int y = 0; uniform && y < part.Height; ++y) {
            const std::uint8_t* row = first + static_cast<std::size_t>(y) * rowBytes;
            for (int x = 0; uniform && x < part.Width; ++x) {
                uniform = std::equal(first, first + TextureStore::Channels, row + x * TextureStore::Channels);
            }
        }
        if (uniform) {
            colour = (std::uint32_t{255} << 24) | (std::uint32_t{first[0]} << 16) |
                     (std::uint32_t{first[1]} << 8) | first[2];
        }
    }
    // A plain part is drawn in bands and never read again; any other is
    // read straight after, for its copy, which lets the pixels go.
    if (colour) {
        source->Pixels.LetGo();
    }
    mOpaqueColours.emplace(key, colour);
    return colour;
}

const TextureCache::Entry* TextureCache::GetSolid(int width, int rows, std::uint8_t r, std::uint8_t g,
                                                  std::uint8_t b, std::uint8_t a) {
    if (width <= 0 || rows <= 0 || width > MaxScaledSide || rows > SolidRows) {
        return nullptr;
    }
    const std::uint32_t argb =
        (std::uint32_t{a} << 24) | (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
    Made& solid = mSolids[SolidKey{width, rows, argb}];
    solid.LastUsed = mFrame + 1;
    if (solid.Copy.Texture != nullptr) {
        return &solid.Copy;
    }
    if (solid.Copy.Version != 0) {
        // Tried and refused before.
        return nullptr;
    }
    solid.Copy.Version = 1;
    solid.Copy.Texture = MakeTexture(mRenderer, width, rows, [&](std::uint8_t* pixels, int pitch) {
        for (int y = 0; y < rows; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * pitch);
            std::fill(row, row + width, argb);
        }
        return true;
    });
    if (solid.Copy.Texture == nullptr) {
        return nullptr;
    }
    solid.Copy.Width = width;
    solid.Copy.Height = rows;
    return &solid.Copy;
}

bool TextureCache::SamePart(const ScaledKey& a, const ScaledKey& b) {
    return std::get<0>(a) == std::get<0>(b) && std::get<1>(a) == std::get<1>(b) &&
           std::get<2>(a) == std::get<2>(b) && std::get<3>(a) == std::get<3>(b) &&
           std::get<4>(a) == std::get<4>(b) && std::get<5>(a) == std::get<5>(b);
}

void TextureCache::FreeSupersededBy(const ScaledKey& key) {
    // The sizes of one part lie side by side in the map, the size last.
    ScaledKey smallest = key;
    std::get<6>(smallest) = INT_MIN;
    std::get<7>(smallest) = INT_MIN;
    auto drawnBefore = mScaled.end();
    int sizesDrawnBefore = 0;
    for (auto it = mScaled.lower_bound(smallest); it != mScaled.end() && SamePart(it->first, key); ++it) {
        if (it->first == key) {
            continue;
        }
        if (it->second.LastUsed == mFrame + 1) {
            // Another size is drawn in this frame too: two drawers of one part.
            return;
        }
        if (it->second.LastUsed == mFrame) {
            drawnBefore = it;
            ++sizesDrawnBefore;
        }
    }
    // The one size the last frame drew, not (yet) drawn in this one: a tween
    // moved on from it, and the end of the frame would free it anyway. Freed
    // now, the part's old and new copies are never both held, which halves
    // what a window's entrance holds while it scales every part each frame.
    // A second drawer that still draws the old size makes it again, once:
    // from then on the part has two sizes a frame and none goes early.
    if (sizesDrawnBefore == 1) {
        if (drawnBefore->second.Copy.Texture != nullptr) {
            SDL_DestroyTexture(drawnBefore->second.Copy.Texture);
        }
        mScaled.erase(drawnBefore);
    }
}

template <class Key, class SameSource>
void TextureCache::FreeUnused(std::map<Key, Made>& made, SameSource sameSource) {
    for (auto group = made.begin(); group != made.end();) {
        // The sizes of one source lie side by side in the map.
        auto end = group;
        bool drawnNow = false;
        while (end != made.end() && sameSource(group->first, end->first)) {
            drawnNow = drawnNow || end->second.LastUsed == mFrame;
            ++end;
        }
        for (auto it = group; it != end;) {
            const std::uint64_t lastUsed = it->second.LastUsed;
            // A size of a source drawn this frame at another size has been
            // superseded: a tweened scale never comes back to it.
            if (mFrame - lastUsed > KeepFrames || (drawnNow && lastUsed != mFrame)) {
                if (it->second.Copy.Texture != nullptr) {
                    SDL_DestroyTexture(it->second.Copy.Texture);
                }
                it = made.erase(it);
            } else {
                ++it;
            }
        }
        group = end;
    }
}

void TextureCache::FreeUndrawnOverBudget() {
    // What the frame just drawn did not draw (a window just closed, or hidden
    // while it waits to open) is held only under a budget, the copies drawn
    // longest ago freed first, the largest of those drawn as long ago: a
    // window's copies take megabytes, an icon's a few kilobytes.
    std::vector<std::map<ScaledKey, Made>::iterator> undrawn;
    std::size_t bytes = 0;
    for (auto it = mScaled.begin(); it != mScaled.end(); ++it) {
        if (it->second.LastUsed != mFrame) {
            undrawn.push_back(it);
            bytes += BytesOf(it->second.Copy);
        }
    }
    if (bytes <= UndrawnBudget) {
        return;
    }
    std::stable_sort(undrawn.begin(), undrawn.end(), [](const auto& a, const auto& b) {
        if (a->second.LastUsed != b->second.LastUsed) {
            return a->second.LastUsed < b->second.LastUsed;
        }
        return BytesOf(a->second.Copy) > BytesOf(b->second.Copy);
    });
    for (auto it : undrawn) {
        if (bytes <= UndrawnBudget) {
            break;
        }
        bytes -= BytesOf(it->second.Copy);
        if (it->second.Copy.Texture != nullptr) {
            SDL_DestroyTexture(it->second.Copy.Texture);
        }
        mScaled.erase(it);
    }
}

void TextureCache::EndFrame() {
    ++mFrame;
    FreeUnused(mScaled, SamePart);
    FreeUndrawnOverBudget();
    // Plain textures are a few kilobytes, each one its own source.
    FreeUnused(mSolids, [](const SolidKey& a, const SolidKey& b) { return &a == &b; });
}

} // namespace Engine
