#pragma once

#include "core/Container.h"
#include "core/storage/ServiceStorage.h"
#include "services/CityState.h"

#include <memory>
#include <vector>

namespace Game::Services {

// The world record of the save, "WorldState": one CityState per city, in the
// world's city order, kept by the save store as a JSON array. Its row is the
// first of the save (StoredKeys).
class WorldState {
public:
    using Item = ServiceStorage::Storagable<std::vector<CityState>>;

    // The save store's item for the world: loading hands the records to
    // WorldService::SetState, saving takes WorldService::GetState. The world
    // service is resolved from `container` each time, so the item can be made
    // before the service; without one a load or save of the key fails (the
    // store logs it and goes on with the other keys, or keeps the previous
    // save).
    static std::unique_ptr<Item> Prepare(Container& container);
};

} // namespace Game::Services
