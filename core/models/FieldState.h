#pragma once

#include <optional>
#include <string_view>

namespace Game::Models {

// A plot's state: never usable, open, or waiting for a higher user level.
enum class FieldState { Unavailable = 0, Available = 1, Locked = 2 };

// The value's name; "?" for a number outside the enumeration.
std::string_view EnumName(FieldState value);
// Exact-case names only.
std::optional<FieldState> ParseFieldState(std::string_view name);
// True for the declared values (saved and remote data may hold any number).
bool IsDefined(FieldState value);

} // namespace Game::Models
