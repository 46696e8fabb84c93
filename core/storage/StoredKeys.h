#pragma once

#include "core/Container.h"
#include "core/NamedValues.h"
#include "core/storage/IStoragable.h"

#include <memory>
#include <vector>

namespace Game::Services {

class ServiceStorage;

// The keys of the player's save, in their one order (it is the load order
// and the save order alike, and the save's layout on disk): the saved named
// values and the service states between them.
class StoredKeys {
public:
    // The keys of the service states. Each state has its row in the order
    // below, but its item is made by the layer that holds the service, which
    // sits above this one.
    static constexpr const char* WorldStateKey = "WorldState";
    static constexpr const char* StoreStateKey = "StoreState";
    static constexpr const char* PlayerStatLevelKey = "PlayerStatLevel";
    static constexpr const char* ServiceTasksStateKey = "ServiceTasksState";
    static constexpr const char* ScheduledNotificationsStateKey = "ScheduledNotificationsState";

    using StateItems = std::vector<std::unique_ptr<IStoragable>>;

    // Adds every item to `storage`. `now` stamps "SaveTime" at each save.
    // `states` are the items of the service states built so far, in any
    // order: each goes to its key's row; a state left out has no row yet.
    // Throws std::logic_error for an item whose key has no state row, or one
    // given twice, so a save never gains a key out of its order.
    static void AddTo(ServiceStorage& storage, Container& container, NamedValues::Now now,
                      StateItems states = {});
};

} // namespace Game::Services
