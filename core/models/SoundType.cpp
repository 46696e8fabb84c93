/*
 * Translates sounds to their names and back, and checks raw numbers. The two lookups search the
 * Names table by value or by text, while IsDefined uses only its size.
 */
#include "core/models/SoundType.h"

#include <array>
#include <utility>

namespace Game::Config {

namespace {

// A sound without a row here is named "?" and its name does not parse. The size must equal the
// number of rows: a larger one would pad the table with None under an empty name and widen
// IsDefined.
constexpr std::array<std::pair<SoundType, std::string_view>, 22> Names{{
    {SoundType::None, "None"},
    {SoundType::HouseDeleted, "HouseDeleted"},
    {SoundType::CoinsReceived, "CoinsReceived"},
    {SoundType::BusCoinsReceived, "BusCoinsReceived"},
    {SoundType::BoxOpened, "BoxOpened"},
    {SoundType::OnAchieve, "OnAchieve"},
    {SoundType::ButtonClick, "ButtonClick"},
    {SoundType::Merge, "Merge"},
    {SoundType::Purchase, "Purchase"},
    {SoundType::BoxDropped, "BoxDropped"},
    {SoundType::Typing, "Typing"},
    {SoundType::Boat1, "Boat1"},
    {SoundType::Boat2, "Boat2"},
    {SoundType::Boat3, "Boat3"},
    {SoundType::ShipUnload, "ShipUnload"},
    {SoundType::ShipMoving, "ShipMoving"},
    {SoundType::XStart, "XStart"},
    {SoundType::VIPTouristsPopup, "VIPTouristsPopup"},
    {SoundType::OnLevelUp, "OnLevelUp"},
    {SoundType::CityCompleted, "CityCompleted"},
    {SoundType::LevelUpConfeti, "LevelUpConfeti"},
    {SoundType::CityCompletedFireworks, "CityCompletedFireworks"},
}};

} // namespace

std::string_view EnumName(SoundType value) {
    for (const auto& [candidate, text] : Names) {
        if (candidate == value) {
            return text;
        }
    }
    return "?";
}

std::optional<SoundType> ParseSoundType(std::string_view name) {
    for (const auto& [value, text] : Names) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

bool IsDefined(SoundType value) {
    const int n = static_cast<int>(value);
    // Values 0 to 21 have no gaps, so 22 rows accept 21 and refuse 22.
    return n >= 0 && n < static_cast<int>(Names.size());
}

} // namespace Game::Config
