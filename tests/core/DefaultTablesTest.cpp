/*
 * Checks the built-in default tables returned by ServiceConf against literal values: row counts,
 * row order and selected cells. Every test calls the static getters itself and keeps nothing for
 * the next one, so the tests can run in any order. Where a count is asserted, the assertion comes
 * before the rows are read by index. The last test compares calls with each other instead of with
 * literals, to show that a caller may change its rows without touching another caller's.
 */
#include "core/config/ServiceConf.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

using Game::Config::City;
using Game::Config::SoundType;
using Game::Services::ModelTask;
using Game::Services::ServiceConf;
using Platform::LocalNotification::NotificationAlias;

TEST(DefaultTablesTest, RowCountsAndOrder) {
    const auto fields = ServiceConf::GetDefaultModelFields();
    // ASSERT leaves the test at once when the count is wrong, so fields[20] below is not read past
    // the end of a shorter table. An EXPECT would report the failure and carry on.
    ASSERT_EQ(fields.size(), 21u);
    // 15 of the 21 fields start as Available, which leaves 6 in another state.
    EXPECT_EQ(std::count_if(fields.begin(), fields.end(),
                            [](const auto& f) { return f.State == Game::Models::FieldState::Available; }),
              15);
    EXPECT_EQ(fields[0], Game::Models::ModelField("Field0", "field_03", "field_01", "field_04",
                                                  Game::Models::FieldState::Available));
    EXPECT_EQ(fields[20], Game::Models::ModelField("Field20", "field_01", "field_01", "field_04",
                                                   Game::Models::FieldState::Unavailable));

    const auto ships = ServiceConf::GetDefaultModelShip();
    std::vector<int> levelIds;
    for (const auto& ship : ships) {
        levelIds.push_back(ship.LevelId);
    }
    // One comparison fixes both the number of ships and their order by unlock level. The index
    // used for a ship below relies on that order: index 7 is the ship of level 39.
    EXPECT_EQ(levelIds, (std::vector<int>{3, 8, 14, 19, 24, 29, 34, 39}));
    EXPECT_EQ(ships[7].Name, "Titanic");
    // 38400 seconds are 10 hours and 40 minutes.
    EXPECT_EQ(ships[7].TripTime, Game::Utils::TimeSpan::FromSeconds(38400));
    EXPECT_EQ(ships[2].HornSound, SoundType::Boat2);

    const auto cities = ServiceConf::GetDefaultModelCities();
    ASSERT_EQ(cities.size(), 4u);
    // City rows are held through pointers, unlike the other tables here, hence the arrows and the
    // separate address check in EachCallMakesNewRows.
    EXPECT_EQ(cities[1]->CityAlias, City::London);
    EXPECT_EQ(cities[1]->SpriteUILocked, "City_L_UI_Locked");
    EXPECT_EQ(cities[1]->ActivateTimeSpan, Game::Utils::TimeSpan::FromMinutes(15));
    EXPECT_EQ(cities[2]->ActivateTimeSpan, Game::Utils::TimeSpan::FromMinutes(30));
    EXPECT_EQ(cities[0]->Name, "New York City");
    EXPECT_EQ(cities[0]->CityAvailableState, Game::Config::CityAvailableState::Available);
    EXPECT_EQ(cities[3]->CityAvailableState, Game::Config::CityAvailableState::InDevelopment);

    const auto levelRewards = ServiceConf::GetDefaultModelBuildingLevelRewards();
    ASSERT_EQ(levelRewards.size(), 4u);
    EXPECT_EQ(levelRewards[3], Game::Models::ModelBuildingLevelReward(14, 7200, 5, 6, City::London));

    const auto cityRewards = ServiceConf::GetNewCityRewards().Rewards;
    ASSERT_EQ(cityRewards.size(), 2u);
    EXPECT_EQ(cityRewards[0], Game::Models::ModelNewCityReward(City::London, 1000000, 10));
    EXPECT_EQ(cityRewards[1], Game::Models::ModelNewCityReward(City::Tokyo, 2000000, 20));
}

TEST(DefaultTablesTest, EverySoundHasOneRowAndTheMusicIsTenth) {
    const auto sounds = ServiceConf::GetDefaultSounds();
    ASSERT_EQ(sounds.size(), 22u);
    EXPECT_EQ(sounds[9], Platform::SoundPlayer::Sound("AwayWeGo60", "Sounds/away_we_go_60"));
    EXPECT_EQ(sounds[21].Resource(), "Sounds/Fireworks_-_medium_double_explosions_1");
    // The casts walk the enum by number, so this range has to grow when a sound is added. Each of
    // the 21 names must match one row; the table has 22, so one row has a name that is not in this
    // range.
    for (int i = 1; i <= 21; ++i) {
        const std::string_view name = EnumName(static_cast<SoundType>(i));
        // Counting, instead of searching for a first match, makes a duplicated row fail as well as
        // a missing one. The streamed name tells which sound broke.
        EXPECT_EQ(std::count_if(sounds.begin(), sounds.end(), [&](const auto& s) { return s.Name == name; }),
                  1)
            << name;
    }
    EXPECT_EQ(std::count_if(sounds.begin(), sounds.end(), [](const auto& s) { return s.Name == "None"; }), 0);
}

TEST(DefaultTablesTest, NotificationTextsAreExactToTheByte) {
    const auto notifications = ServiceConf::GetDefaultNotifications();
    ASSERT_EQ(notifications.size(), 9u);
    EXPECT_EQ(notifications[0].Alias, NotificationAlias::NoTutorial);
    EXPECT_EQ(notifications[8].Alias, NotificationAlias::ShipDepartured);
    for (const auto& n : notifications) {
        // Default rows all carry Id 0, so Alias is what tells them apart in this table.
        EXPECT_EQ(n.Id, 0);
    }
    // Written with escapes so the check does not depend on how an editor shows
    // the invisible characters.
    EXPECT_EQ(notifications[1].Message,
              "Mr Mayor \xE2\x9D\xA4\xEF\xB8\x8F  Your City is striving!  Go collect "
              "your tax money\xF0\x9F\x92\xB2\xF0\x9F\x92\xB2");
    EXPECT_EQ(notifications[5].Title, "Upgrade your city! \xF0\x9F\x8F\x86 \xEF\xB8\x8F");
    EXPECT_EQ(notifications[0].Title, "Finish tutorial and earn \xF0\x9F\x92\xB2\xF0\x9F\x92\xB2");
    EXPECT_EQ(notifications[6].Message,
              "\xF0\x9F\x9A\x97 Hi Mayor. The city is jammed! You must help! \xF0\x9F\x9A\x93");
    EXPECT_EQ(notifications[8].Title, "Boat is back \xE2\x9A\x93");
    // Gathering the delays first lets one comparison cover all nine rows in order. 3600 is an
    // hour, 86400 a day and 172800 two days; four of the rows have a delay of 0.
    std::vector<int> delays;
    for (const auto& n : notifications) {
        delays.push_back(n.DelaySec);
    }
    EXPECT_EQ(delays, (std::vector<int>{3600, 3600, 14400, 0, 0, 86400, 172800, 0, 0}));
}

TEST(DefaultTablesTest, TheTaskCatalogueHasItsQuestsChainsAndLoginDays) {
    const auto tasks = ServiceConf::GetDefaultModelTasks();
    ASSERT_EQ(tasks.size(), 84u);
    const auto countType = [&](int type) {
        return std::count_if(tasks.begin(), tasks.end(),
                             [type](const ModelTask& t) { return t.TaskType == type; });
    };
    // The three counts add up to the whole table, 5 + 72 + 7 = 84, so no task has a type outside
    // these three.
    EXPECT_EQ(countType(ModelTask::TaskTypeQuest), 5);
    EXPECT_EQ(countType(ModelTask::TaskTypeAchievement), 72);
    EXPECT_EQ(countType(ModelTask::TaskTypeDailyReward), 7);
    // Sets drop repeats. ids reaching 84, the row count, proves that no Id is used twice, while
    // chains counts the distinct subtypes of achievements only, leaving out those of quests and
    // daily rewards.
    std::set<int> chains;
    std::set<int> ids;
    for (const ModelTask& t : tasks) {
        if (t.TaskType == ModelTask::TaskTypeAchievement) {
            chains.insert(t.TaskSubtype);
        }
        ids.insert(t.Id);
    }
    EXPECT_EQ(chains.size(), 14u);
    EXPECT_EQ(ids.size(), 84u);
    EXPECT_EQ(tasks.front(), ModelTask(10, "merge", 1, 1, "Hard-working Major", "Complete 100 merge building",
                                       1, "100", 100, "2|1"));
    // The row is in its raw form, with levels counted from one. Normalize, tested in
    // ModelsTest.cpp, later turns "7|40" into "6|40".
    EXPECT_EQ(tasks[8], ModelTask(90, "get", 2, 4, "Builder Tycoon", "Get 50 Lv.7 buildings", 1, "7|40",
                                  ModelTask::InfiniteWeight, "2|5"));
    EXPECT_EQ(tasks[21].TaskDescription, "Get 10 Lv.19 buildings");
    EXPECT_EQ(tasks[21].AcceptLevel, 11);
    EXPECT_EQ(tasks[59].TaskDescription, "Merge 100,000 times");
    EXPECT_EQ(tasks.back(),
              ModelTask(840, "day", 4, 40, "Day 7", "Day 7", 1, "1", ModelTask::InfiniteWeight, "2|10"));
}

TEST(DefaultTablesTest, EachCallMakesNewRows) {
    auto first = ServiceConf::GetDefaultModelShip();
    const auto second = ServiceConf::GetDefaultModelShip();
    EXPECT_EQ(first, second);
    // The rename must reach neither the copy taken earlier nor one taken afterwards. A getter
    // handing out a shared static table would fail one of the two checks below.
    first[0].Name = "Changed";
    EXPECT_EQ(second[0].Name, "Poor Boat");
    EXPECT_EQ(ServiceConf::GetDefaultModelShip()[0].Name, "Poor Boat");

    const auto citiesA = ServiceConf::GetDefaultModelCities();
    const auto citiesB = ServiceConf::GetDefaultModelCities();
    // Comparing addresses is needed here: two lists pointing at the same City objects would have
    // equal contents, yet a change through one would show in the other.
    EXPECT_NE(citiesA[0].get(), citiesB[0].get());
    EXPECT_EQ(ServiceConf::GetDefaultNotifications(), ServiceConf::GetDefaultNotifications());
    EXPECT_EQ(ServiceConf::GetDefaultModelTasks(), ServiceConf::GetDefaultModelTasks());
}

} // namespace
