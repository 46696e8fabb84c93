#include "services/ModelPlayerStat.h"

#include "core/models/City.h"
#include "core/models/ModelCity.h"
#include "services/WorldService.h"

#include <charconv>
#include <type_traits>

namespace Game::Services {

namespace {

template <class T> std::string TextOf(const std::shared_ptr<Utils::Parameter<T>>& value, const T& fallback) {
    const T& shown = value ? value->Value() : fallback;
    if constexpr (std::is_same_v<T, int>) {
        return std::to_string(shown);
    } else if constexpr (std::is_same_v<T, float>) {
        // Shortest round-trip form, with "." whatever the locale.
        char digits[32];
        const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, shown);
        return std::string(digits, written.ptr);
    } else {
        return shown.ToString();
    }
}

} // namespace

std::vector<ModelPlayerStat::EventParameter> ModelPlayerStat::Parameters() const {
    const Models::ModelCity* city = World ? World->ActiveCity() : nullptr;
    const Utils::BigInteger experience =
        city && city->ExpAmount ? city->ExpAmount->Value() : Utils::BigInteger(0);
    const int userLevel = city && city->UserLevel ? city->UserLevel->Value() : 0;
    const std::string cityName(EnumName(city ? city->CityAlias : Config::City::NewYork));
    return {
        {"coins_amount", TextOf(CoinsAmount, Utils::BigInteger(0))},
        {"buks_amount", TextOf(BuksAmount, Utils::BigInteger(0))},
        {"exp_amount", experience.ToString()},
        {"session_num", TextOf(SessionNum, 0)},
        {"coins_per_sec", TextOf(CoinsPerSec, Platform::Utils::BigDecimal())},
        {"level_num", std::to_string(userLevel)},
        {"free_field_amount", TextOf(FreeFieldAmount, 0)},
        {"speedup_coefficient", TextOf(TimeCoef, 1.0f)},
        {"city", cityName},
    };
}

} // namespace Game::Services
