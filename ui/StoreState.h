#pragma once

#include "core/Container.h"
#include "core/storage/ServiceStorage.h"
#include "ui/UIShopService.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace Game::UI {

// The shop record of the save, "StoreState": the purchase count of every
// building level, in level order; prices are worked out again on load.
class StoreState {
public:
    // One level's count as the save keeps it, {"PurchaseCount": n}. The list
    // is read by position (element i is level i): a damaged element keeps
    // its level's place, at no purchases, and the levels after it keep theirs.
    struct Count {
        static constexpr bool ListedByPosition = true;
        UIShopService::State State;
        bool operator==(const Count&) const = default;
    };
    using Item = Services::ServiceStorage::Storagable<std::vector<Count>>;

    // The save store's item for the shop: loading hands the counts to
    // UIShopService::SetState, saving takes UIShopService::GetState. The
    // service is resolved from `container` each time, so the item can be
    // made before it; without one the key fails to load or save (logged).
    static std::unique_ptr<Item> Prepare(Container& container);
};

// The shop's own form of one count.
void to_json(nlohmann::json& out, const StoreState::Count& count);
void from_json(const nlohmann::json& in, StoreState::Count& count);

} // namespace Game::UI
