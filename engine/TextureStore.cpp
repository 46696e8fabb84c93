/*
 * Holds textures in a vector whose order gives them their ids, and checks an image's size against
 * its byte count before storing it. A texture may be added while its pixels are still being made;
 * the first Find then waits for them and moves them in. Replace and Refine reach their texture
 * through Changing, which goes through Find, so new pixels land on a settled texture. Both raise
 * Version; they differ in whether the units that sprites measure in follow the new size.
 */
#include "engine/TextureStore.h"

#include "framework/Log.h"

#include <utility>

namespace Engine {

bool TextureStore::Fits(const std::string& name, int width, int height, const PixelBuffer& pixels) {
    // Checked before the casts below, which would turn a negative size into a huge unsigned one.
    if (width <= 0 || height <= 0) {
        Game::Utils::Log::Error("[TextureStore] '" + name + "' is " + std::to_string(width) + "x" +
                                std::to_string(height) + "; refused");
        return false;
    }
    // Widened before multiplying, so a large picture does not overflow int. A 2x3 picture needs 2
    // * 3 * 4 = 24 bytes.
    const std::size_t expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                                 static_cast<std::size_t>(Channels);
    if (pixels.size() != expected) {
        Game::Utils::Log::Error("[TextureStore] '" + name + "' has " + std::to_string(pixels.size()) +
                                " bytes of pixels, " + std::to_string(width) + "x" + std::to_string(height) +
                                " RGBA needs " + std::to_string(expected) + "; refused");
        return false;
    }
    return true;
}

TextureId TextureStore::Register(std::string name, int width, int height, PixelBuffer pixels) {
    if (!Fits(name, width, height, pixels)) {
        return {};
    }
    mTextures.push_back({std::move(name), width, height, std::move(pixels), 1, width, height, nullptr});
    // The size after the push is the index plus one: the first texture gets id 1, which leaves 0
    // to mean none.
    return {static_cast<int>(mTextures.size())};
}

TextureId TextureStore::RegisterPending(std::string name, int width, int height,
                                        std::shared_ptr<PendingPixels> pending) {
    if (width <= 0 || height <= 0 || !pending) {
        Game::Utils::Log::Error("[TextureStore] '" + name + "' is " + std::to_string(width) + "x" +
                                std::to_string(height) + (pending ? "" : " with nothing painting it") +
                                "; refused");
        return {};
    }
    Texture& texture = mTextures.emplace_back();
    texture.Name = std::move(name);
    texture.Width = width;
    texture.Height = height;
    texture.Version = 1;
    texture.UnitWidth = width;
    texture.UnitHeight = height;
    texture.Pending = std::move(pending);
    return {static_cast<int>(mTextures.size())};
}

// Version stays at 1 here: Find settles a texture before handing it out, so no caller has seen
// earlier pixels that it would have to upload again.
void TextureStore::Settle(Texture& texture) {
    const std::shared_ptr<PendingPixels> pending = std::move(texture.Pending);
    texture.Pending = nullptr;
    PendingPixels::Finished finished = pending->Await();
    // On a bad result the announced size is kept and filled with zero bytes, alpha included: 4x4
    // gives 64 of them.
    if (!Fits(texture.Name, finished.Width, finished.Height, finished.Pixels)) {
        // Drawn as nothing rather than as a plain rectangle.
        finished = {texture.Width, texture.Height,
                    std::vector<std::uint8_t>(static_cast<std::size_t>(texture.Width) *
                                                  static_cast<std::size_t>(texture.Height) * Channels,
                                              0)};
    } else if (finished.Width != texture.Width || finished.Height != texture.Height) {
        Game::Utils::Log::Error("[TextureStore] '" + texture.Name + "' was announced " +
                                std::to_string(texture.Width) + "x" + std::to_string(texture.Height) +
                                " and painted " + std::to_string(finished.Width) + "x" +
                                std::to_string(finished.Height) + "; stretched over its sprites");
    }
    // UnitWidth and UnitHeight keep the announced size. Announced 100x50 and painted 200x100, the
    // texture gets a density of 2 each way and its sprites keep their rectangles.
    texture.Width = finished.Width;
    texture.Height = finished.Height;
    texture.Pixels = std::move(finished.Pixels);
}

// Looks without waiting, unlike Find. It stays true until a Find has moved the pixels in, even if
// they were finished earlier.
bool TextureStore::IsPending(TextureId id) const {
    return id.Value > 0 && static_cast<std::size_t>(id.Value) <= mTextures.size() &&
           mTextures[static_cast<std::size_t>(id.Value - 1)].Pending != nullptr;
}

TextureStore::Texture* TextureStore::Changing(TextureId id, int width, int height,
                                              const PixelBuffer& pixels) {
    // Find also settles a pending texture. Otherwise its own pixels could arrive at a later Find
    // and overwrite the new ones.
    if (Find(id) == nullptr) {
        Game::Utils::Log::Error("[TextureStore] no texture " + std::to_string(id.Value) + " to change");
        return nullptr;
    }
    Texture& texture = mTextures[static_cast<std::size_t>(id.Value - 1)];
    return Fits(texture.Name, width, height, pixels) ? &texture : nullptr;
}

bool TextureStore::Replace(TextureId id, int width, int height, PixelBuffer pixels) {
    Texture* texture = Changing(id, width, height, pixels);
    if (texture == nullptr) {
        return false;
    }
    texture->Width = width;
    texture->Height = height;
    // The units follow the new size, so density returns to 1 and sprite rectangles now count in
    // the new pixels. Refine leaves these two alone.
    texture->UnitWidth = width;
    texture->UnitHeight = height;
    texture->Pixels = std::move(pixels);
    ++texture->Version;
    return true;
}

bool TextureStore::Refine(TextureId id, int width, int height, PixelBuffer pixels) {
    Texture* texture = Changing(id, width, height, pixels);
    if (texture == nullptr) {
        return false;
    }
    texture->Width = width;
    texture->Height = height;
    texture->Pixels = std::move(pixels);
    ++texture->Version;
    return true;
}

std::size_t TextureStore::RefineFrom(TextureStore&& finer) {
    std::size_t refined = 0;
    for (Texture& picture : finer.mTextures) {
        const TextureId id = FindByName(picture.Name);
        if (id.IsSet() && Refine(id, picture.Width, picture.Height, std::move(picture.Pixels))) {
            ++refined;
        }
        // Drops the pixels of skipped pictures too, as the loop goes, rather than holding them
        // until the end.
        picture.Pixels = {};
    }
    finer.mTextures.clear();
    return refined;
}

TextureId TextureStore::FindByName(const std::string& name) const {
    for (std::size_t i = 0; i < mTextures.size(); ++i) {
        if (mTextures[i].Name == name) {
            return {static_cast<int>(i + 1)};
        }
    }
    return {};
}

const TextureStore::Texture* TextureStore::Find(TextureId id) const {
    if (id.Value <= 0 || static_cast<std::size_t>(id.Value) > mTextures.size()) {
        return nullptr;
    }
    // The pointer handed out leads into the vector, so registering another texture may move the
    // storage and leave it dangling. Ids stay good.
    Texture& texture = mTextures[static_cast<std::size_t>(id.Value - 1)];
    if (texture.Pending) {
        Settle(texture);
    }
    return &texture;
}

} // namespace Engine
