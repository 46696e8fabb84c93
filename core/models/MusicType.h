#pragma once

#include <optional>
#include <string_view>

namespace Game::Config {

// The music tracks, played by the name of their value.
enum class MusicType { None = 0, AwayWeGo60 = 1 };

// The value's name; "?" for a number outside the enumeration.
std::string_view EnumName(MusicType value);
// Exact-case names only.
std::optional<MusicType> ParseMusicType(std::string_view name);
// True for the declared values (saved and remote data may hold any number).
bool IsDefined(MusicType value);

} // namespace Game::Config
