/*
 * Turns the text fields of configuration records into big numbers, cities and sounds, and throws
 * ConfigError with the field name and the offending text when that fails. The number conversions
 * wrap the Parse functions, while the enum ones share ParseEnum. CityOrNewYork settles the default
 * first and leaves everything else to RequiredCity.
 */
#include "core/config/FieldConversions.h"

#include "core/config/ConfigError.h"
#include "framework/InvariantNumber.h"

#include <optional>

namespace Game::Services::RemoteConfigModels {

namespace {

// The text is quoted so that an empty one still shows, as in "'City' is required: ''".
[[noreturn]] void Fail(std::string_view field, std::string_view what, const std::string& text) {
    throw ConfigError("'" + std::string(field) + "' " + std::string(what) + ": '" + text + "'");
}

bool IsBlankOnly(const std::string& text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
}

// A name, or the decimal number of a declared value.
template <class Enum, class ParseName>
std::optional<Enum> ParseEnum(const std::string& text, ParseName parseName) {
    if (std::optional<Enum> named = parseName(text)) {
        return named;
    }
    if (std::optional<int> number = Utils::InvariantNumber::ParseInt(text)) {
        // The cast accepts numbers that no enumerator has, so IsDefined decides whether the value
        // stands.
        const Enum value = static_cast<Enum>(*number);
        if (Config::IsDefined(value)) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace

Utils::BigInteger FieldConversions::Integer(std::string_view field, const std::string& text) {
    std::optional<Utils::BigInteger> value = Utils::BigInteger::Parse(text);
    if (!value) {
        Fail(field, "is not an integer", text);
    }
    return *value;
}

Platform::Utils::BigDecimal FieldConversions::Decimal(std::string_view field, const std::string& text) {
    std::optional<Platform::Utils::BigDecimal> value = Platform::Utils::BigDecimal::Parse(text);
    if (!value) {
        Fail(field, "is not a decimal number", text);
    }
    return *value;
}

Config::City FieldConversions::CityOrNewYork(std::string_view field, const std::string& text, Blank blank) {
    // Empty text gives NewYork under either setting. With Blank::IsError a text of spaces goes on
    // to RequiredCity, where it is not empty and so has to parse like any other text.
    if (text.empty() || (blank == Blank::IsNewYork && IsBlankOnly(text))) {
        return Config::City::NewYork;
    }
    return RequiredCity(field, text);
}

Config::City FieldConversions::RequiredCity(std::string_view field, const std::string& text) {
    if (text.empty()) {
        Fail(field, "is required", text);
    }
    std::optional<Config::City> city = ParseEnum<Config::City>(text, Config::ParseCity);
    if (!city) {
        Fail(field, "names no city", text);
    }
    return *city;
}

Config::SoundType FieldConversions::RequiredSound(std::string_view field, const std::string& text) {
    if (text.empty()) {
        Fail(field, "is required", text);
    }
    std::optional<Config::SoundType> sound = ParseEnum<Config::SoundType>(text, Config::ParseSoundType);
    if (!sound) {
        Fail(field, "names no sound", text);
    }
    return *sound;
}

} // namespace Game::Services::RemoteConfigModels
