#include "engine/backends/sdl2/TextureCache.h"

#include "engine/TextureStore.h"
#include "framework/Log.h"

#include <SDL.h>
#include <string>

namespace Engine {

TextureCache::TextureCache(SDL_Renderer* renderer, const TextureStore& store)
    : mRenderer(renderer), mStore(store) {}

TextureCache::~TextureCache() {
    for (auto& [id, entry] : mEntries) {
        if (entry.Texture != nullptr) {
            SDL_DestroyTexture(entry.Texture);
        }
    }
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

} // namespace Engine
