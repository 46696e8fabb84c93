#pragma once

#include <optional>
#include <string_view>

namespace Game::Config {

// The game's sounds. A sound is played by the name of its value and the
// ship table names its horn by it, so the names are part of the data format
// ("LevelUpConfeti" is spelled so).
enum class SoundType {
    None = 0,
    HouseDeleted = 1,
    CoinsReceived = 2,
    BusCoinsReceived = 3,
    BoxOpened = 4,
    OnAchieve = 5,
    ButtonClick = 6,
    Merge = 7,
    Purchase = 8,
    BoxDropped = 9,
    Typing = 10,
    Boat1 = 11,
    Boat2 = 12,
    Boat3 = 13,
    ShipUnload = 14,
    ShipMoving = 15,
    XStart = 16,
    VIPTouristsPopup = 17,
    OnLevelUp = 18,
    CityCompleted = 19,
    LevelUpConfeti = 20,
    CityCompletedFireworks = 21
};

// The value's name; "?" for a number outside the enumeration.
std::string_view EnumName(SoundType value);
// Exact-case names only.
std::optional<SoundType> ParseSoundType(std::string_view name);
// True for the declared values (saved and remote data may hold any number).
bool IsDefined(SoundType value);

} // namespace Game::Config
