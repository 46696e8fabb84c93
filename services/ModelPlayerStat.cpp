/*
 * Builds the event parameters from the values as they stand at the moment of the call, keeping
 * nothing between calls. Each unset pointer is replaced by a default, so an event can be built
 * before the world or the counters are wired.
 */
#include "services/ModelPlayerStat.h"

#include "core/models/City.h"
#include "core/models/ModelCity.h"
#include "services/WorldService.h"

#include <utility>

namespace Game::Services {

namespace {

template <class T> T ValueOf(const std::shared_ptr<Utils::Parameter<T>>& value, T fallback) {
    return value ? value->Value() : std::move(fallback);
}

} // namespace

std::vector<ModelPlayerStat::EventParameter> ModelPlayerStat::Parameters() const {
    const Models::ModelCity* city = World ? World->ActiveCity() : nullptr;
    const Utils::BigInteger experience =
        city && city->ExpAmount ? city->ExpAmount->Value() : Utils::BigInteger(0);
    const int userLevel = city && city->UserLevel ? city->UserLevel->Value() : 0;
    // Without an active city the event carries New York with experience 0 and level 0.
    const std::string cityName(EnumName(city ? city->CityAlias : Config::City::NewYork));
    return {
        {"coins_amount", ValueOf(CoinsAmount, Utils::BigInteger(0))},
        {"buks_amount", ValueOf(BuksAmount, Utils::BigInteger(0))},
        {"exp_amount", experience},
        {"session_num", ValueOf(SessionNum, 0)},
        {"coins_per_sec", ValueOf(CoinsPerSec, Platform::Utils::BigDecimal())},
        {"level_num", userLevel},
        {"free_field_amount", ValueOf(FreeFieldAmount, 0)},
        {"speedup_coefficient", ValueOf(TimeCoef, 1.0f)},
        {"city", cityName},
    };
}

} // namespace Game::Services
