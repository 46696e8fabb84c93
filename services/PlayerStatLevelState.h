#pragma once

#include "core/Container.h"
#include "core/storage/ServiceStorage.h"
#include "services/ModelPlayerStatLevel.h"

#include <memory>

namespace Game::Services {

// The level statistics' record of the save, "PlayerStatLevel": the five sums
// as decimal text. Its row is the eighth of the save (StoredKeys).
class PlayerStatLevelState {
public:
    using Item = ServiceStorage::Storagable<ModelPlayerStatLevel::State>;

    // Loading hands the record to ModelPlayerStatLevel::SetState, saving
    // takes GetState; the model is resolved from `container` each time.
    static std::unique_ptr<Item> Prepare(Container& container);
};

} // namespace Game::Services
