/*
 * Links the saved world records to the live service through two callbacks, one for loading and one
 * for saving.
 */
#include "services/WorldState.h"

#include "core/storage/StoredKeys.h"
#include "services/WorldService.h"

#include <stdexcept>

namespace Game::Services {

namespace {

WorldService& Resolve(Container& container) {
    const std::shared_ptr<WorldService> world = container.Resolve<WorldService>();
    if (!world) {
        throw std::logic_error("no world service");
    }
    return *world;
}

} // namespace

std::unique_ptr<WorldState::Item> WorldState::Prepare(Container& container) {
    // Both lambdas hold `container` by reference, so it must outlive the returned item.
    return std::make_unique<Item>(
        StoredKeys::WorldStateKey,
        [&container](const std::vector<CityState>& saved) { Resolve(container).SetState(saved); },
        [&container] { return Resolve(container).GetState(); });
}

} // namespace Game::Services
