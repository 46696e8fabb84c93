#pragma once

#include "core/Container.h"
#include "core/storage/ServiceStorage.h"
#include "ui/UIShopService.h"

#include <memory>
#include <vector>

namespace Game::UI {

// The shop record of the save, "StoreState": the purchase count of every
// building level, in level order; prices are worked out again on load.
class StoreState {
public:
    using Item = Services::ServiceStorage::Storagable<std::vector<UIShopService::State>>;

    // The save store's item for the shop: loading hands the counts to
    // UIShopService::SetState, saving takes UIShopService::GetState. The
    // service is resolved from `container` each time, so the item can be
    // made before it; without one the key fails to load or save (logged).
    static std::unique_ptr<Item> Prepare(Container& container);
};

} // namespace Game::UI
