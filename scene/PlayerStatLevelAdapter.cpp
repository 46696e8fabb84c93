/*
 * Adds each amount onto the matching running total of the statistics model it shares ownership of;
 * it keeps no copy, and the model must not be null.
 */
#include "scene/PlayerStatLevelAdapter.h"

#include "services/ModelPlayerStatLevel.h"

namespace Game::Scenes {

void PlayerStatLevelAdapter::AddReceivedCoinsBuilding(const Utils::BigInteger& coins) {
    mStats->ReceivedCoinsBuilding += coins;
}

void PlayerStatLevelAdapter::AddSpentCoinsBuilding(const Utils::BigInteger& coins) {
    mStats->SpentCoinsBuilding += coins;
}

void PlayerStatLevelAdapter::AddReceivedCoinsTourist(const Utils::BigInteger& coins) {
    mStats->ReceivedCoinsTourist += coins;
}

} // namespace Game::Scenes
