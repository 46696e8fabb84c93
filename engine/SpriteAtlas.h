#pragma once

#include "engine/Sprite.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A named set of sprites held in memory ("AtlasMega"). A sprite name is only
// ever a key here: it never becomes a file path, so data naming a sprite can't
// reach the disk.
class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string name = {}) : mName(std::move(name)) {}

    const std::string& Name() const { return mName; }

    // Adds a sprite under its own name and gives it back. A second sprite with
    // a name already there replaces the first (logged), since the generated
    // art may redraw one.
    std::shared_ptr<const Sprite> Add(Sprite sprite);
    // nullptr for a name the atlas does not hold; the caller decides what a
    // missing picture means (usually: hide the image).
    std::shared_ptr<const Sprite> GetSprite(std::string_view name) const;
    bool Contains(std::string_view name) const { return mSprites.find(name) != mSprites.end(); }
    std::size_t SpriteCount() const { return mSprites.size(); }
    // Sorted, for data tests that check every name the game uses.
    std::vector<std::string> Names() const;

private:
    std::string mName;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> mSprites;
};

} // namespace Engine
