#pragma once

#include "framework/BigInteger.h"

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Game::Services {

// Coins and buks by source since the last level-up. The level-up event
// reports these sums, then the level-up window starts new ones; the writers
// (the income plugin, the shop, the HUD, the ship) add to the fields directly.
// Saved as "PlayerStatLevel".
class ModelPlayerStatLevel {
public:
    // The saved form: each sum as decimal integer text, by field name.
    struct State {
        bool operator==(const State&) const = default;

        std::string ReceivedCoinsBuilding;
        std::string ReceivedCoinsLevel;
        std::string SpentCoinsBuilding;
        std::string ReceivedBuksLevel;
        std::string ReceivedCoinsTourist;
    };

    // Every sum back to 0: a new level starts.
    void Reset();
    State GetState() const;
    // A text that is not a decimal integer reads as 0 (logged, unless empty),
    // as every other saved count does, so a damaged save never stops a load.
    void SetState(const State& state);

    // Coins paid by buildings, each payout as credited.
    Utils::BigInteger ReceivedCoinsBuilding;
    // The coin reward of the last level-up.
    Utils::BigInteger ReceivedCoinsLevel;
    // Coins spent on buildings, from the shop and the HUD's quick build.
    Utils::BigInteger SpentCoinsBuilding;
    // The buks reward of the last level-up.
    Utils::BigInteger ReceivedBuksLevel;
    // Coins from tourists: the unload revenue and the offline tourists' pay.
    Utils::BigInteger ReceivedCoinsTourist;
};

// By field name; a missing member keeps its default, a member that is not
// text makes the record unreadable.
void to_json(nlohmann::json& out, const ModelPlayerStatLevel::State& state);
void from_json(const nlohmann::json& in, ModelPlayerStatLevel::State& state);

} // namespace Game::Services
