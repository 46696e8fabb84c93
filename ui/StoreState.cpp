/*
 * Ties the shop's purchase counts to their saved record. Prepare builds an item from two
 * callbacks, one unwrapping saved counts into service states and the other wrapping them for
 * saving; both copy element by element, in order.
 */
#include "ui/StoreState.h"

#include "core/storage/StoredKeys.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Game::UI {

namespace {

// Returns a reference after its own shared pointer is gone, so another owner must keep the service
// alive.
UIShopService& Resolve(Container& container) {
    const std::shared_ptr<UIShopService> shop = container.Resolve<UIShopService>();
    if (!shop) {
        throw std::logic_error("no shop service");
    }
    return *shop;
}

} // namespace

std::unique_ptr<StoreState::Item> StoreState::Prepare(Container& container) {
    // Both callbacks hold the container by reference: it must outlive the item.
    return std::make_unique<Item>(
        Services::StoredKeys::StoreStateKey,
        [&container](const std::vector<Count>& saved) {
            std::vector<UIShopService::State> states;
            states.reserve(saved.size());
            for (const Count& count : saved) {
                states.push_back(count.State);
            }
            Resolve(container).SetState(states);
        },
        [&container] {
            std::vector<Count> counts;
            for (const UIShopService::State& state : Resolve(container).GetState()) {
                counts.push_back({state});
            }
            return counts;
        });
}

void to_json(nlohmann::json& out, const StoreState::Count& count) {
    // Delegating to the state's overload adds no nesting for the wrapper.
    to_json(out, count.State);
}

void from_json(const nlohmann::json& in, StoreState::Count& count) {
    from_json(in, count.State);
}

} // namespace Game::UI
