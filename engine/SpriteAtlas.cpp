/*
 * Stores sprites by name as shared immutable objects, so a lookup hands out shared ownership
 * instead of a copy.
 */
#include "engine/SpriteAtlas.h"

#include "framework/Log.h"

namespace Engine {

std::shared_ptr<const Sprite> SpriteAtlas::Add(Sprite sprite) {
    auto shared = std::make_shared<const Sprite>(std::move(sprite));
    auto [it, added] = mSprites.try_emplace(shared->Name(), shared);
    if (!added) {
        Game::Utils::Log::Warning("[SpriteAtlas] '" + mName + "' already had sprite '" + shared->Name() +
                                  "'; replaced");
        // Only the atlas's pointer changes: whoever already holds the old sprite keeps it alive
        // and goes on showing it until given the new one.
        it->second = shared;
    }
    return shared;
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    const auto it = mSprites.find(name);
    return it != mSprites.end() ? it->second : nullptr;
}

std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> names;
    names.reserve(mSprites.size());
    for (const auto& [name, sprite] : mSprites) {
        names.push_back(name);
    }
    return names;
}

} // namespace Engine
