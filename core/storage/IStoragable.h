#pragma once

#include "core/storage/ReadReport.h"

#include <string>

namespace Engine {
class IPreferenceStore;
}

namespace Game::Services {

// What loading one stored key came to.
enum class LoadResult {
    // No entry under the key: the value keeps its default and nothing runs.
    Missing,
    // The value is loaded; the report says whether damaged parts of it (an
    // element of a list) were left out.
    Loaded,
    // An entry that cannot be read as the key's type: handled like a missing
    // key (the default stays); the report says why.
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
    // Called once the save this item wrote is on disk: what must only follow a
    // save that happened (the time the player left) follows it here.
    virtual void Committed() {}
    virtual LoadResult Load(const Engine::IPreferenceStore& store, Storage::ReadReport& report) = 0;
};

} // namespace Game::Services
