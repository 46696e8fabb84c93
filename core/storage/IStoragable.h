#pragma once

#include <string>

namespace Engine {
class IPreferenceStore;
}

namespace Game::Services {

// What loading one stored key came to.
enum class LoadResult {
    // No entry under the key: the value keeps its default and nothing runs.
    Missing,
    Loaded,
    // An entry that cannot be read as the key's type: handled like a missing
    // key (the default stays), and logged with the key.
    Unreadable,
};

// One key of the save: how its value reaches the preference store and how a
// stored value comes back. The save store calls these in its list order.
class IStoragable {
public:
    virtual ~IStoragable() = default;

    virtual const std::string& Key() const = 0;
    // Writes the key; the caller brackets the whole save in one transaction.
    virtual void Save(Engine::IPreferenceStore& store) = 0;
    virtual LoadResult Load(const Engine::IPreferenceStore& store) = 0;
};

} // namespace Game::Services
