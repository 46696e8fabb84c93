/*
 * Keeps factories in a map sorted by name and runs one on request to build a fresh object. A
 * lookup that misses is logged and yields nullptr, while the factory call itself goes through
 * FrameGuard.
 */
#include "engine/TemplateRegistry.h"

#include "engine/FrameGuard.h"
#include "engine/GameObject.h"
#include "framework/Log.h"

namespace Engine {

void TemplateRegistry::Register(std::string name, Factory factory) {
    // Must come before the store below, which moves from the name.
    if (mFactories.contains(name)) {
        Game::Utils::Log::Warning("[TemplateRegistry] Template '" + name +
                                  "' registered again; the new one wins");
    }
    mFactories[std::move(name)] = std::move(factory);
}

bool TemplateRegistry::Has(std::string_view name) const {
    return mFactories.find(name) != mFactories.end();
}

GameObject* TemplateRegistry::Instantiate(std::string_view name, Scene& scene, GameObject* parent) const {
    // The map's transparent std::less<> lets a string_view be looked up without building a
    // std::string.
    const auto it = mFactories.find(name);
    if (it == mFactories.end()) {
        Game::Utils::Log::Error("[TemplateRegistry] No template '" + std::string(name) + "'");
        return nullptr;
    }
    GameObject* made = nullptr;
    // If the factory throws, the assignment never happens and made stays nullptr.
    FrameGuard::Run("TemplateRegistry", "template '" + std::string(name) + "'",
                    [&] { made = &it->second(scene, parent); });
    return made;
}

std::vector<std::string> TemplateRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(mFactories.size());
    for (const auto& [name, factory] : mFactories) {
        names.push_back(name);
    }
    return names;
}

} // namespace Engine
