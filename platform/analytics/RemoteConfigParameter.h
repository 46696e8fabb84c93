#pragma once

#include "framework/BigDecimal.h"
#include "framework/BigInteger.h"

#include <string>
#include <variant>

namespace Platform::Analytics {

// One parameter of an event: its name as sent and its value. Integers and
// floats reach the analytics SDK as numbers; everything else as its text
// (big integers in plain decimal digits, decimals in their own text form).
// Enumerations are added by name, as text.
struct RemoteConfigParameter {
    using Variant = std::variant<int, float, std::string, Game::Utils::BigInteger, Utils::BigDecimal>;

    bool operator==(const RemoteConfigParameter&) const = default;

    std::string Name;
    Variant Value;
};

// The text form of a value, the same on every machine: floats in their
// shortest round-trip form with "." whatever the locale.
std::string ToText(const RemoteConfigParameter::Variant& value);

} // namespace Platform::Analytics
