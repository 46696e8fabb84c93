#pragma once

#include <memory>
#include <string>

namespace Engine {

class Sprite;

// What a renderer paints with when it is not a plain sprite: a texture (a
// sprite of the generated atlas) under a name, loaded as "Materials/…". Shared
// as std::shared_ptr<const Material>.
class Material {
public:
    explicit Material(std::string name, std::shared_ptr<const Sprite> texture = nullptr)
        : mName(std::move(name)), mTexture(std::move(texture)) {}

    const std::string& Name() const { return mName; }
    const std::shared_ptr<const Sprite>& Texture() const { return mTexture; }

private:
    std::string mName;
    std::shared_ptr<const Sprite> mTexture;
};

} // namespace Engine
