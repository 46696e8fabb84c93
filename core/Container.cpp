#include "core/Container.h"

#include "framework/Log.h"

#include <stdexcept>

namespace Game {

const std::any* Container::ResolveUntyped(const std::string& key, const char* missingText) {
    auto it = mResolvers.find(key);
    if (it == mResolvers.end()) {
        // The text is the game's own and carries no tag; tools grep for it as it stands.
        Utils::Log::Warning(missingText + key);
        return nullptr;
    }
    if (it->second.HasInstance) {
        return &it->second.Instance;
    }
    if (it->second.Resolving) {
        // A factory that reaches its own key again would recurse without end.
        throw std::logic_error("[Container] Dependency cycle while resolving " + key);
    }
    it->second.Resolving = true;
    mCreationOrder.push_back(key);
    std::any made;
    try {
        // Copy the factory: it may re-register entries, which can rehash the map.
        std::function<std::any(Container&)> factory = it->second.OnRegister;
        made = factory(*this);
    } catch (...) {
        auto again = mResolvers.find(key);
        if (again != mResolvers.end()) {
            again->second.Resolving = false;
        }
        throw;
    }
    it = mResolvers.find(key);
    it->second.Resolving = false;
    if (made.has_value()) {
        it->second.Instance = std::move(made);
        it->second.HasInstance = true;
        return &it->second.Instance;
    }
    return &it->second.Instance;
}

} // namespace Game
