#pragma once

#include "core/models/City.h"
#include "core/models/SoundType.h"
#include "framework/BigDecimal.h"
#include "framework/BigInteger.h"

#include <string>
#include <string_view>

namespace Game::Services::RemoteConfigModels {

// The text conversions of the configuration records. Each throws ConfigError
// naming the field when the text does not convert.
class FieldConversions {
public:
    // An optional sign and decimal digits, every digit kept.
    static Utils::BigInteger Integer(std::string_view field, const std::string& text);
    // A decimal number with "." as the point, whatever the process locale,
    // read exactly into mantissa and exponent (BigDecimal::Parse).
    static Platform::Utils::BigDecimal Decimal(std::string_view field, const std::string& text);

    enum class Blank { IsNewYork, IsError };
    // Empty text means NewYork. Blank-only text means NewYork or is an error,
    // as the table decides. Otherwise an exact-case name or the number of a
    // declared value.
    static Config::City CityOrNewYork(std::string_view field, const std::string& text, Blank blank);
    // A city that must be given: empty text is an error.
    static Config::City RequiredCity(std::string_view field, const std::string& text);
    // A sound that must be given: an exact-case name or a declared number.
    static Config::SoundType RequiredSound(std::string_view field, const std::string& text);
};

} // namespace Game::Services::RemoteConfigModels
