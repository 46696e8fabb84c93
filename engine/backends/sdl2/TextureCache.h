#pragma once

#include "engine/TextureId.h"

#include <cstdint>
#include <set>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class TextureStore;

// The renderer's copies of the store's textures: uploaded the first time one
// is drawn, uploaded again when its version moved on, freed with the cache
// (which must go before the SDL renderer).
class TextureCache {
public:
    struct Entry {
        SDL_Texture* Texture = nullptr;
        int Width = 0;
        int Height = 0;
        std::uint64_t Version = 0;
    };

    TextureCache(SDL_Renderer* renderer, const TextureStore& store);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // nullptr for id 0, an id the store does not know (reported once) or a
    // texture the renderer refused; the caller then draws a plain rectangle.
    const Entry* Get(TextureId id);
    std::size_t UploadCount() const { return mUploads; }

private:
    SDL_Renderer* mRenderer;
    const TextureStore& mStore;
    std::unordered_map<int, Entry> mEntries;
    std::set<int> mReported;
    std::size_t mUploads = 0;
};

} // namespace Engine
