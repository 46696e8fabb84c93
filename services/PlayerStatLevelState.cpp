/*
 * Ties the level statistics to their key in the save, with SetState as the loading half and
 * GetState as the saving half.
 */
#include "services/PlayerStatLevelState.h"

#include "core/storage/StoredKeys.h"
#include "services/ServiceStateItem.h"

namespace Game::Services {

std::unique_ptr<PlayerStatLevelState::Item> PlayerStatLevelState::Prepare(Container& container) {
    return ServiceStateItem::Prepare(container, StoredKeys::PlayerStatLevelKey,
                                     &ModelPlayerStatLevel::SetState, &ModelPlayerStatLevel::GetState);
}

} // namespace Game::Services
