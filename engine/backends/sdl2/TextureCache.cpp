#include "engine/backends/sdl2/TextureCache.h"

#include "engine/TextureStore.h"
#include "framework/Log.h"

#include <SDL.h>
#include <string>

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
        entry.Texture = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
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
    if (entry.Texture == nullptr || SDL_UpdateTexture(entry.Texture, nullptr, source->Pixels.data(),
                                                      source->Width * TextureStore::Channels) != 0) {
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
    Scaled& scaled = mScaled[key];
    scaled.LastUsed = mFrame + 1;
    if (scaled.Copy.Texture != nullptr) {
        return &scaled.Copy;
    }
    if (scaled.Copy.Version != 0) {
        // Tried and refused before.
        return nullptr;
    }
    scaled.Copy.Version = source->Version;
    // The store's pixels are read in place, never written.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(source->Pixels.data()), source->Width, source->Height, 32,
        source->Width * TextureStore::Channels, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (from != nullptr && to != nullptr) {
        const SDL_Rect rect{part.X, part.Y, part.Width, part.Height};
        // Filtered as the renderer would filter the texture itself, which
        // takes the hint when it is made.
        const char* quality = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
        const bool nearest = quality == nullptr || SDL_strcasecmp(quality, "0") == 0 ||
                             SDL_strcasecmp(quality, "nearest") == 0;
        const int stretched = nearest ? SDL_SoftStretch(from, &rect, to, nullptr)
                                      : SDL_SoftStretchLinear(from, &rect, to, nullptr);
        if (stretched == 0) {
            scaled.Copy.Texture = SDL_CreateTextureFromSurface(mRenderer, to);
        }
    }
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    if (scaled.Copy.Texture == nullptr) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(scaled.Copy.Texture, SDL_BLENDMODE_BLEND);
    scaled.Copy.Width = width;
    scaled.Copy.Height = height;
    return &scaled.Copy;
}

void TextureCache::EndFrame() {
    ++mFrame;
    for (auto it = mScaled.begin(); it != mScaled.end();) {
        if (mFrame - it->second.LastUsed > KeepFrames) {
            if (it->second.Copy.Texture != nullptr) {
                SDL_DestroyTexture(it->second.Copy.Texture);
            }
            it = mScaled.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Engine
