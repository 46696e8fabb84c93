#pragma once

#include "engine/Color.h"
#include "engine/TextureId.h"

#include <string>

namespace Engine {

// What a particle or a sprite is drawn with beyond its own picture: a texture
// and a tint. Immutable and shared, like sprites ("Materials/Packing_01").
class Material {
public:
    explicit Material(std::string name, TextureId texture = {}, Color tint = Color::White())
        : mName(std::move(name)), mTexture(texture), mTint(tint) {}

    const std::string& Name() const { return mName; }
    TextureId Texture() const { return mTexture; }
    Color Tint() const { return mTint; }

private:
    std::string mName;
    TextureId mTexture;
    Color mTint;
};

} // namespace Engine
