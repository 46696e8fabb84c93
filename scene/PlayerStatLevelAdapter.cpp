#include "scene/PlayerStatLevelAdapter.h"

#include "services/ModelPlayerStatLevel.h"

namespace Game::Scenes {

void PlayerStatLevelAdapter::AddReceivedCoinsBuilding(const Utils::BigInteger& coins) {
    mStats->ReceivedCoinsBuilding += coins;
}

void PlayerStatLevelAdapter::AddSpentCoinsBuilding(const Utils::BigInteger& coins) {
    mStats->SpentCoinsBuilding += coins;
}

} // namespace Game::Scenes
