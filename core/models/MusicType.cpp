/*
 * Turns music tracks into their names and back by searching one small table, which also sets the
 * range of valid numbers.
 */
#include "core/models/MusicType.h"

#include <array>
#include <utility>

namespace Game::Config {

namespace {

constexpr std::array<std::pair<MusicType, std::string_view>, 2> Names{{
    {MusicType::None, "None"},
    {MusicType::AwayWeGo60, "AwayWeGo60"},
}};

} // namespace

std::string_view EnumName(MusicType value) {
    for (const auto& [candidate, text] : Names) {
        if (candidate == value) {
            return text;
        }
    }
    return "?";
}

std::optional<MusicType> ParseMusicType(std::string_view name) {
    for (const auto& [value, text] : Names) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

bool IsDefined(MusicType value) {
    const int n = static_cast<int>(value);
    // The values run from 0 without gaps, so the row count is the limit: 1 passes, 2 does not.
    return n >= 0 && n < static_cast<int>(Names.size());
}

} // namespace Game::Config
