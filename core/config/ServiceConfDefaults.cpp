// The code tables of the configuration. The order of every table is part of
// the data: plots are matched by name, ships and cities are read in order, and
// the city list is the unlock order.
#include "core/config/ServiceConf.h"

#include <array>
#include <string>

namespace Game::Services {

using Config::City;
using Config::CityAvailableState;
using Config::SoundType;
using Models::FieldState;
using Platform::LocalNotification::Notification;
using Platform::LocalNotification::NotificationAlias;

std::vector<Models::ModelField> ServiceConf::GetDefaultModelFields() {
    // Fifteen plots can open; the last six never do.
    std::vector<Models::ModelField> fields;
    fields.reserve(21);
    for (int i = 0; i < 15; ++i) {
        fields.emplace_back("Field" + std::to_string(i), "field_03", "field_01", "field_04",
                            FieldState::Available);
    }
    for (int i = 15; i < 21; ++i) {
        fields.emplace_back("Field" + std::to_string(i), "field_01", "field_01", "field_04",
                            FieldState::Unavailable);
    }
    return fields;
}

std::vector<Platform::SoundPlayer::Sound> ServiceConf::GetDefaultSounds() {
    // One row per sound, named after its SoundType value, and the music track
    // (named after its MusicType value) in tenth place.
    return {
        {"HouseDeleted", "Sounds/trash_garbage_impact_10"},
        {"CoinsReceived", "Sounds/treasure_coin_drop_01"},
        {"BusCoinsReceived", "Sounds/cash_register_open_01"},
        {"BoxOpened", "Sounds/newspaper_drop_table_03"},
        {"OnAchieve", "Sounds/levelup_07"},
        {"ButtonClick", "Sounds/playful_reveal_mute_hit_02"},
        {"Merge", "Sounds/success_playful_25"},
        {"Purchase", "Sounds/success_playful_26"},
        {"BoxDropped", "Sounds/wood_board_drop_dirt_06"},
        {"AwayWeGo60", "Sounds/away_we_go_60"},
        {"Typing", "Sounds/computer_mac_keyboard_typing_03_1_sec"},
        {"Boat1", "Sounds/fdn_ship_hmas_castlemaine_ships_horn_01"},
        {"Boat2", "Sounds/truck_air_horn_01"},
        {"Boat3", "Sounds/foghorn"},
        {"ShipUnload", "Sounds/footballcrowd_quiet04_30_fade"},
        {"ShipMoving", "Sounds/motorboat_on_board_05_30-1_sec"},
        {"XStart", "Sounds/trumpets_fanfar"},
        {"VIPTouristsPopup", "Sounds/pleasant_interface_50"},
        {"OnLevelUp", "Sounds/glossy_success_19"},
        {"CityCompleted", "Sounds/crowd_01_reaction_yeah"},
        {"LevelUpConfeti", "Sounds/fireworks_crackle_04"},
        {"CityCompletedFireworks", "Sounds/Fireworks_-_medium_double_explosions_1"},
    };
}

std::vector<Models::ModelShip> ServiceConf::GetDefaultModelShip() {
    // Level, name, sprites, from global building level, tourists per trip,
    // trip time in seconds, trip time growth, horn.
    return {
        {1, "Poor Boat", "ship_00", "ship_00_big", 3, 5, 120, 1.0f, SoundType::Boat1},
        {2, "Small Vessel", "ship_01", "ship_01_big", 8, 10, 600, 1.0f, SoundType::Boat1},
        {3, "Solid Yacht", "ship_02", "ship_02_big", 14, 15, 1200, 1.0f, SoundType::Boat2},
        {4, "Excellent Yacht", "ship_03", "ship_03_big", 19, 20, 2400, 1.0f, SoundType::Boat2},
        {5, "Cruise Ship", "ship_04", "ship_04_big", 24, 25, 4800, 1.0f, SoundType::Boat2},
        {6, "Giant Ferry", "ship_05", "ship_05_big", 29, 30, 9600, 1.0f, SoundType::Boat3},
        {7, "Brilliant Yacht", "ship_06", "ship_06_big", 34, 35, 19200, 1.0f, SoundType::Boat3},
        {8, "Titanic", "ship_07", "ship_07_big", 39, 40, 38400, 1.0f, SoundType::Boat3},
    };
}

std::vector<std::shared_ptr<Models::ModelCity>> ServiceConf::GetDefaultModelCities() {
    using Utils::TimeSpan;
    return {
        std::make_shared<Models::ModelCity>(City::NewYork, "City_NY_02", "Back/newyork_back", "",
                                            "New York City", CityAvailableState::Available,
                                            TimeSpan(TimeSpan::TicksPerHour)),
        std::make_shared<Models::ModelCity>(City::London, "City_L_02", "Back/london_back", "City_L_UI_Locked",
                                            "London", CityAvailableState::NotAvailable,
                                            TimeSpan(15 * TimeSpan::TicksPerMinute)),
        std::make_shared<Models::ModelCity>(City::Tokyo, "City_Tokyo_02", "Back/tokyo_back",
                                            "City_Tokyo_UI_Locked", "Tokyo", CityAvailableState::NotAvailable,
                                            TimeSpan(30 * TimeSpan::TicksPerMinute)),
        std::make_shared<Models::ModelCity>(City::ComingSoon, "", "", "", "Locked",
                                            CityAvailableState::InDevelopment,
                                            TimeSpan(TimeSpan::TicksPerHour)),
    };
}

std::vector<Models::ModelBuildingLevelReward> ServiceConf::GetDefaultModelBuildingLevelRewards() {
    // Levels within the city, 0-based.
    return {
        {9, 7200, 5, 6, City::NewYork},
        {14, 7200, 5, 6, City::NewYork},
        {9, 7200, 5, 6, City::London},
        {14, 7200, 5, 6, City::London},
    };
}

Models::NewCityRewards ServiceConf::GetNewCityRewards() {
    // New York is where the game starts, so it has no opening reward.
    Models::NewCityRewards rewards;
    rewards.Rewards.emplace_back(City::London, *Utils::BigInteger::Parse("1000000"), Utils::BigInteger(10));
    rewards.Rewards.emplace_back(City::Tokyo, *Utils::BigInteger::Parse("2000000"), Utils::BigInteger(20));
    return rewards;
}

std::vector<Notification> ServiceConf::GetDefaultNotifications() {
    // The texts are exact, invisible characters included: TutorialFinished
    // has U+FE0F after the heart and two blanks before "Your" and "Go";
    // FirstStart1's title ends with the trophy, a blank and a lone U+FE0F.
    return {
        {NotificationAlias::NoTutorial, "Finish tutorial and earn 💲💲",
         "Young Mayor! We just sent you 💲💲 Go build your City and DOUBLE your taxes! 💰", 3600},
        {NotificationAlias::TutorialFinished, "Your City needs you",
         "Mr Mayor ❤️  Your City is striving!  Go collect your tax money💲💲", 3600},
        {NotificationAlias::Offline, "Claim your reward now!",
         "New reward achieved 💲 It's time to collect your MONEY", 14400},
        {NotificationAlias::EndedX, "100x coins finished 💲",
         "Hi Mayor! Your 100x BONUS has ended! It's time to claim your taxes! 💰", 0},
        {NotificationAlias::NoSpace, "No space to grow!",
         "Hey Mayor, your City is full. Let's free some land for the new buildings🏡", 0},
        {NotificationAlias::FirstStart1, "Upgrade your city! 🏆 ️",
         "New tourists are on their way! Go Upgrade your city 🗽", 86400},
        {NotificationAlias::FirstStart2, "Your City needs you",
         "🚗 Hi Mayor. The city is jammed! You must help! 🚓", 172800},
        {NotificationAlias::DailyTask, "Your Reward is ready to be claimed!",
         "Come back for your daily PRIZE 🏆", 0},
        {NotificationAlias::ShipDepartured, "Boat is back ⚓",
         "New tourists are on their way! 💲 It's time to collect your MONEY", 0},
    };
}

} // namespace Game::Services
