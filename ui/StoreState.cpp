#include "ui/StoreState.h"

#include "core/storage/StoredKeys.h"

#include <stdexcept>

namespace Game::UI {

namespace {

UIShopService& Resolve(Container& container) {
    const std::shared_ptr<UIShopService> shop = container.Resolve<UIShopService>();
    if (!shop) {
        throw std::logic_error("no shop service");
    }
    return *shop;
}

} // namespace

std::unique_ptr<StoreState::Item> StoreState::Prepare(Container& container) {
    return std::make_unique<Item>(
        Services::StoredKeys::StoreStateKey,
        [&container](const std::vector<UIShopService::State>& saved) { Resolve(container).SetState(saved); },
        [&container] { return Resolve(container).GetState(); });
}

} // namespace Game::UI
