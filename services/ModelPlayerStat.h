#pragma once

#include "framework/BigDecimal.h"
#include "framework/BigInteger.h"
#include "framework/Parameter.h"
#include "platform/analytics/IPlayerStat.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game::Services {

class WorldService;

// The live values every analytics event carries about the player. The
// composition root hands it the named values and the world service; the
// analytics layer reads Parameters when it builds an event.
class ModelPlayerStat final : public Platform::Analytics::IPlayerStat {
public:
    using EventParameter = Platform::Analytics::RemoteConfigParameter;

    // "UserRevenueCoins".
    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> CoinsAmount;
    // "UserRevenueBucks".
    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> BuksAmount;
    // "SessionNumber": launches counted from 0.
    std::shared_ptr<Utils::Parameter<int>> SessionNum;
    // "UserRevenueCoinsSec".
    std::shared_ptr<Utils::Parameter<Platform::Utils::BigDecimal>> CoinsPerSec;
    // "FreeFieldAmount": free plots of the board.
    std::shared_ptr<Utils::Parameter<int>> FreeFieldAmount;
    // "TimeCoef": 1, or the speed-up's factor while it counts.
    std::shared_ptr<Utils::Parameter<float>> TimeCoef;
    // For the active city's experience, user level and name.
    std::shared_ptr<WorldService> World;

    // The nine parameters in the order they are added to an event:
    // coins_amount, buks_amount, exp_amount (texts), session_num (int),
    // coins_per_sec (text), level_num (int: the 0-based user level, while
    // the HUD shows it from 1), free_field_amount (int), speedup_coefficient
    // (float), city (text). A value not wired yet, or a city value with no
    // active city, is sent as its default.
    std::vector<EventParameter> Parameters() const override;
};

} // namespace Game::Services
