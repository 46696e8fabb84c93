#pragma once

#include "core/Container.h"
#include "core/NamedValues.h"

namespace Game::Services {

class ServiceStorage;

// The keys of the player's save, in their one order (it is the load order
// and the save order alike, and the save's layout on disk): the saved named
// values and the service states between them.
class StoredKeys {
public:
    // Adds every item to `storage`. `now` stamps "SaveTime" at each save.
    static void AddTo(ServiceStorage& storage, Container& container, NamedValues::Now now);
};

} // namespace Game::Services
