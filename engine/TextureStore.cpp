#include "engine/TextureStore.h"

#include "framework/Log.h"

#include <utility>

namespace Engine {

bool TextureStore::Fits(const std::string& name, int width, int height,
                        const std::vector<std::uint8_t>& pixels) {
    if (width <= 0 || height <= 0) {
        Game::Utils::Log::Error("[TextureStore] '" + name + "' is " + std::to_string(width) + "x" +
                                std::to_string(height) + "; refused");
        return false;
    }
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

TextureId TextureStore::Register(std::string name, int width, int height, std::vector<std::uint8_t> pixels) {
    if (!Fits(name, width, height, pixels)) {
        return {};
    }
    mTextures.push_back({std::move(name), width, height, std::move(pixels), 1});
    return {static_cast<int>(mTextures.size())};
}

bool TextureStore::Replace(TextureId id, int width, int height, std::vector<std::uint8_t> pixels) {
    const Texture* found = Find(id);
    if (found == nullptr) {
        Game::Utils::Log::Error("[TextureStore] no texture " + std::to_string(id.Value) + " to replace");
        return false;
    }
    Texture& texture = mTextures[static_cast<std::size_t>(id.Value - 1)];
    if (!Fits(texture.Name, width, height, pixels)) {
        return false;
    }
    texture.Width = width;
    texture.Height = height;
    texture.Pixels = std::move(pixels);
    ++texture.Version;
    return true;
}

const TextureStore::Texture* TextureStore::Find(TextureId id) const {
    if (id.Value <= 0 || static_cast<std::size_t>(id.Value) > mTextures.size()) {
        return nullptr;
    }
    return &mTextures[static_cast<std::size_t>(id.Value - 1)];
}

} // namespace Engine
