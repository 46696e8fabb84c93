/*
 * Checks how a configuration is put together from code defaults, a built-in JSON resource and
 * remote values, and what happens when one of these cannot be used. Most tests build a ServiceConf
 * with Make, send texts through its remote parameters with Set, then compare the getters, the
 * result of Set and the captured log. Set tells whether a text could be read and handed on, not
 * whether its value was accepted: an out-of-range number or an unfit table still counts as
 * applied, and only the getters and the log show that the old value stayed. A problem in the
 * built-in resource, by contrast, makes creation fail.
 */
#include "core/config/ServiceConf.h"

#include "SmallConfig.h"
#include "support/CommaLocale.h"
#include "support/LogCapture.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

using Game::Services::Environment;
using Game::Services::ServiceConf;
using SetResult = Platform::Analytics::RemoteConfigParameters::SetResult;

using namespace Testing::SmallConfig;

// Initialised before main runs, so whatever Settings() reads must be ready by then too.
const std::string BuiltIn = Settings();

// Each case must fail creation with an error that begins with the resource's name and contains the
// reason, and must log that the game cannot start.
TEST(ServiceConfTest, AnUnusableBuiltInResourceIsAnErrorThatNamesIt) {
    struct Case {
        const char* Name;
        // nullopt serves no resource at all and an empty string serves one without content; both
        // must give the same error.
        std::optional<std::string> Text;
        std::string Error;
    };
    // Create asks for Production version 1 in each case, so a container numbered 2 and one that
    // lists version 1 under Development both lack it. The later cases do have that version but
    // fail on a row's type, on a missing table, on a table's values or on a row that does not
    // convert.
    const Case cases[] = {
        {"missing", std::nullopt, "the resource is missing or empty"},
        {"empty", std::string(), "the resource is missing or empty"},
        {"not JSON", std::string("{\"Production\":["), "not valid JSON"},
        {"no version 1", Container(Value(Buildings(), Earnings, Generators(), Experiences(), ""), 2),
         "has no Production settings of version 1"},
        {"only Development",
         Container(Value(Buildings(), Earnings, Generators(), Experiences(), ""), 1, "Development"),
         "has no Production settings of version 1"},
        {"wrong type in a row",
         Container(Value(R"({"Level":"one"})", Earnings, Generators(), Experiences(), "")),
         "ModelBuildings[0]: 'Level' must be a number"},
        {"a table left out",
         Container(R"({"ModelBuildings":[)" + Buildings() + R"(],"ModelEarningses":[)" + Earnings +
                   R"(],"ModelExperiences":[)" + Experiences() + "]}"),
         "ModelGenerators is missing"},
        {"a table unfit", Container(Value(Buildings(), Earnings, Generators(0), Experiences(), "")),
         "ModelGenerators[0] has the gap 0..10 seconds"},
        {"negative prices",
         Container(Value(
             [] {
                 // Gives each building with the price "10" the price "-1". With 41 such rows the
                 // error spells out three problems and counts the rest: 3 shown and 38 more make
                 // 41.
                 std::string rows = Buildings();
                 // `at` need not be moved on after a replacement: the new text no longer matches,
                 // so the next search goes past it, and the loop ends when nothing is found.
                 for (std::size_t at = 0;
                      (at = rows.find(R"("BuildingPrice":"10")", at)) != std::string::npos;) {
                     // 20 is the length of the searched text: 15 characters for the quoted name,
                     // one colon and 4 for the quoted 10. Change the two together, or the
                     // replacement cuts into the row.
                     rows.replace(at, 20, R"("BuildingPrice":"-1")");
                 }
                 return rows;
             }(),
             Earnings, Generators(), Experiences(), "")),
         "ModelBuildings[0].BuildingPrice is -1; it must be at least 0; ModelBuildings[1].BuildingPrice is "
         "-1; "
         "it must be at least 0; ModelBuildings[2].BuildingPrice is -1; it must be at least 0 "
         "(and 38 more, 41 problems in all)"},
        {"a ship without horn",
         Container(Value(Buildings(), Earnings, Generators(), Experiences(), R"({"HornSound":""})")),
         "ModelShips[0]: 'HornSound' is required"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Testing::LogCapture log;
        // The log capture is declared first so that it is already listening while Create reports
        // the failure.
        const ServiceConf::CreateResult result =
            ServiceConf::Create(Environment::Production, 1, Serve(c.Text));
        EXPECT_FALSE(result.Ok());
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(result.Error.rfind("Config/DefaultConfig: ", 0), 0u) << result.Error;
        EXPECT_NE(result.Error.find(c.Error), std::string::npos) << result.Error;
        EXPECT_TRUE(log.Contains("the game cannot start"));
    }
    // A missing resource is also logged under its file name, which the error text checked above
    // does not show. The result itself is not needed here.
    Testing::LogCapture log;
    ServiceConf::Create(Environment::Production, 1, Serve(std::nullopt));
    EXPECT_TRUE(log.Contains("Cannot load DefaultConfig.json"));
}

// Walks one configuration through its layers: first what the code and the resource give together,
// then what changes once remote values arrive.
TEST(ServiceConfTest, LayersApplyInOrderCodeThenResourceThenRemote) {
    const std::unique_ptr<ServiceConf> conf = Make();
    // Tunables: the code default until a remote value arrives.
    EXPECT_EQ(conf->InterStartLevel(), 4);
    // The resource's tables, normalised.
    ASSERT_EQ(conf->ModelBuildings().size(), 41u);
    // Index 4 is the fifth building: its level is now counted from 0, while the name B5 still
    // carries the count from 1.
    EXPECT_EQ(conf->ModelBuildings()[4].Level, 4);
    EXPECT_EQ(conf->ModelBuildings()[4].Name, "B5");
    EXPECT_EQ(conf->ModelGenerators()[0].RandomLevelBuildingA, 0);
    EXPECT_EQ(conf->ModelExperiences()[3].MinescreenBuildingLevelB, 16);
    // The resource carries one ship, but the code ships replace it.
    ASSERT_EQ(conf->ModelShips().size(), 8u);
    EXPECT_EQ(conf->ModelShips()[0].Name, "Poor Boat");

    // Taken by reference so that the calls to Set act on this configuration's own parameters.
    auto& remote = conf->RemoteConfigParameters();
    EXPECT_EQ(remote.Set("inter_start_level", "9"), SetResult::Applied);
    // The "r" puts a mark into the building names, so Br5 can only have come from this text and B5
    // from the resource.
    EXPECT_EQ(remote.Set("common_settings",
                         Container(Value(Buildings("r"), Earnings, Generators(), Experiences(), OneShip))),
              SetResult::Applied);
    EXPECT_EQ(conf->InterStartLevel(), 9);
    EXPECT_EQ(conf->ModelBuildings()[4].Name, "Br5");
    // Only the remote settings can replace the code ships.
    ASSERT_EQ(conf->ModelShips().size(), 1u);
    // Raft is the ship in OneShip. The remote list replaces the eight code ships as a whole and is
    // not added to them.
    EXPECT_EQ(conf->ModelShips()[0].Name, "Raft");
}

TEST(ServiceConfTest, DevelopmentReadsItsOwnList) {
    // The Production list is present but empty, so the buildings found below must have come from
    // the Development list.
    const std::string text = R"({"Production":[],"Development":[{"Version":1,"Value":)" +
                             Value(Buildings("d"), Earnings, Generators(), Experiences(), "") + "}]}";
    const std::unique_ptr<ServiceConf> conf = Make(text, Environment::Development);
    EXPECT_EQ(conf->ModelBuildings()[0].Name, "Bd1");
}

// One remote value per key, in registration order: a text that applies, one
// that cannot, and how to tell the value arrived.
struct RemoteKey {
    std::string Key;
    // Must differ from what a fresh configuration holds, or the value could not be seen to arrive.
    std::string Good;
    // Must make Set return something other than Applied. A number that is merely out of range,
    // such as -1 for a price, would not do, because Set still answers Applied to it.
    std::string Bad;
    // Has to be false on a fresh configuration and true once Good is set.
    std::function<bool(const ServiceConf&)> Arrived;
};

// The order of these rows is itself under test, so a new key belongs at the place where it is
// registered. The bad texts suit the type of their key: 7.5 and 5e2 are not accepted as whole
// numbers, and Paris is no known city.
std::vector<RemoteKey> RemoteKeys() {
    // Carries marked buildings and one ship, so the first key can be told from the resource by the
    // name Br1.
    const std::string settings =
        Container(Value(Buildings("r"), Earnings, Generators(), Experiences(), OneShip));
    return {
        {"common_settings", settings, "{",
         [](const ServiceConf& c) { return c.ModelBuildings()[0].Name == "Br1"; }},
        {"timeout_between_ads", "30", "30s",
         [](const ServiceConf& c) { return c.TimeoutBetweenAds() == 30; }},
        {"inter_start_level", "7", "7.5", [](const ServiceConf& c) { return c.InterStartLevel() == 7; }},
        {"rew_house_upgrade_start_level", "6", "",
         [](const ServiceConf& c) { return c.HouseUpgradeStartLevel() == 6; }},
        {"inter_box_open_chance", "0.25", "x",
         [](const ServiceConf& c) { return c.InterBoxOpenChance() == 0.25f; }},
        {"inter_delete_chance", "0.5", "x",
         [](const ServiceConf& c) { return c.InterDeleteChance() == 0.5f; }},
        {"inter_shop_chance", "0.75", "x", [](const ServiceConf& c) { return c.InterShopChance() == 0.75f; }},
        {"inter_merge_chance", "1", "x", [](const ServiceConf& c) { return c.InterMergeChance() == 1.f; }},
        {"inter_new_house_chance", "0.125", "x",
         [](const ServiceConf& c) { return c.InterNewHouseChance() == 0.125f; }},
        {"start_user_coins_balance", "500", "5e2",
         [](const ServiceConf& c) { return c.StartUserCoinsBalance() == 500; }},
        {"rew_levelup_start_level", "8", "x",
         [](const ServiceConf& c) { return c.RewLevelUpStartLevel() == 8; }},
        {"buks_building_upgrade_cost", "4", "x",
         [](const ServiceConf& c) { return c.BuksBuildingUpgradeCost() == 4; }},
        {"up_to_3_levels_upgrade_chance", "0.5", "x",
         [](const ServiceConf& c) { return c.UpTo3LevelsUpgradeChance() == 0.5f; }},
        {"rew_house_upgrade_chance", "0.3", "x",
         [](const ServiceConf& c) { return c.HouseUpgradeChance() == 0.3f; }},
        {"buks_golden_boxes_cost", "9", "x",
         [](const ServiceConf& c) { return c.BuksGoldenBoxesCost() == 9; }},
        {"new_city_rewards",
         R"({"Rewards":[{"City":"London","LevelUpRewardCoins":"7","LevelUpRewardBucks":"1"},)"
         R"({"City":"Tokyo","LevelUpRewardCoins":"9","LevelUpRewardBucks":"2"}]})",
         R"({"Rewards":[{"City":"Paris"}]})",
         [](const ServiceConf& c) {
             // The size is tested first so that index 1 is not read from a shorter list.
             return c.NewCityRewards().Rewards.size() == 2 &&
                    c.NewCityRewards().Rewards[1].LevelUpRewardCoins == Game::Utils::BigInteger(9);
         }},
        {"tasks",
         R"({"TasksList":[{"Id":1,"Param":"day","TaskType":4,"TaskSubtype":40,"AcceptLevel":1,"CompleteCondition":"1","Reward":"2|1"}]})",
         "[", [](const ServiceConf& c) { return c.ModelTasks().size() == 1; }},
        {"timeout_ads_from_start", "90", "x",
         [](const ServiceConf& c) { return c.TimeoutAdsFromStart() == 90; }},
        {"tourist_offline_coef", "0.002", "x",
         [](const ServiceConf& c) { return c.TouristOfflineCoef() == 0.002f; }},
        {"tourist_arrived_coins_coef", "2.5", "x",
         [](const ServiceConf& c) { return c.TouristArrivedCoinsCoef() == 2.5f; }},
        {"tourist_boat_popup_multipler", "3", "x",
         [](const ServiceConf& c) { return c.TouristUnloadVIPMultiplier() == 3.f; }},
    };
}

// What the analytics start-up does with fetched values: every key in
// registration order, stopping at the first that fails.
void ApplyInOrder(ServiceConf& conf, const std::map<std::string, std::string>& fetched) {
    // Reads the key order from the configuration itself, so the calls follow the registration and
    // not the sorted order of the map.
    auto& remote = conf.RemoteConfigParameters();
    for (const std::string& key : remote.Parameters()) {
        // A registered key without a fetched value makes at() throw, so a key added to the
        // configuration but not to RemoteKeys is noticed. Any result other than Applied ends the
        // run, and the keys after it are never set.
        if (remote.Set(key, fetched.at(key)) != SetResult::Applied) {
            return;
        }
    }
}

// The keys are applied to one configuration, so this also shows that the good values do not get in
// each other's way.
TEST(ServiceConfTest, AllTwentyOneKeysAreRegisteredInOrderAndApply) {
    const std::unique_ptr<ServiceConf> conf = Make();
    const std::vector<RemoteKey> keys = RemoteKeys();
    std::vector<std::string> expectedOrder;
    std::map<std::string, std::string> fetched;
    for (const RemoteKey& key : keys) {
        expectedOrder.push_back(key.Key);
        fetched[key.Key] = key.Good;
        // Without this check, a test value equal to the default would seem to have arrived even if
        // Set did nothing.
        EXPECT_FALSE(key.Arrived(*conf)) << key.Key << " already holds the test value";
    }
    EXPECT_EQ(conf->RemoteConfigParameters().Parameters(), expectedOrder);
    ApplyInOrder(*conf, fetched);
    for (const RemoteKey& key : keys) {
        EXPECT_TRUE(key.Arrived(*conf)) << key.Key;
    }
}

// Lets each key fail in turn on a fresh configuration. What was applied before the failure is not
// undone, and what comes after it is not tried.
TEST(ServiceConfTest, AFailureAtOneKeyKeepsTheKeysBeforeItAndDefaultsAfterIt) {
    const std::vector<RemoteKey> keys = RemoteKeys();
    for (std::size_t k = 0; k < keys.size(); ++k) {
        SCOPED_TRACE("failing key " + keys[k].Key);
        const std::unique_ptr<ServiceConf> conf = Make();
        std::map<std::string, std::string> fetched;
        for (std::size_t j = 0; j < keys.size(); ++j) {
            // The keys after the failing one get good texts too, so if they keep their defaults it
            // is because the run stopped, not because their texts were bad.
            fetched[keys[j].Key] = j == k ? keys[j].Bad : keys[j].Good;
        }
        ApplyInOrder(*conf, fetched);
        for (std::size_t j = 0; j < keys.size(); ++j) {
            // With k = 2, inter_start_level gets "7.5": the two keys before it must have arrived,
            // while it and the 18 after it must not.
            EXPECT_EQ(keys[j].Arrived(*conf), j < k) << keys[j].Key;
        }
    }
}

TEST(ServiceConfTest, RemoteDefaultsAreTheCodeDefaults) {
    const std::unique_ptr<ServiceConf> conf = Make();
    EXPECT_EQ(conf->TimeoutBetweenAds(), 0);
    EXPECT_EQ(conf->HouseUpgradeStartLevel(), 3);
    EXPECT_EQ(conf->RewLevelUpStartLevel(), 5);
    EXPECT_EQ(conf->BuksBuildingUpgradeCost(), 3);
    EXPECT_FLOAT_EQ(conf->UpTo3LevelsUpgradeChance(), 0.4f);
    EXPECT_FLOAT_EQ(conf->HouseUpgradeChance(), 0.1f);
    EXPECT_EQ(conf->BuksGoldenBoxesCost(), 5);
    EXPECT_EQ(conf->TimeoutAdsFromStart(), 60);
    EXPECT_FLOAT_EQ(conf->TouristOfflineCoef(), 0.0001f);
    EXPECT_FLOAT_EQ(conf->TouristArrivedCoinsCoef(), 1.f);
    EXPECT_FLOAT_EQ(conf->TouristUnloadVIPMultiplier(), 1.f);
    // Pairs of key and default in registration order; the defaults are held in a variant, because
    // texts and numbers share the list.
    const auto defaults = conf->RemoteConfigParameters().DefaultValues();
    ASSERT_EQ(defaults.size(), 21u);
    // The first key is common_settings, whose default is a text; std::get would throw if it were
    // held as another type.
    EXPECT_EQ(std::get<std::string>(defaults[0].second), "");
    EXPECT_EQ(defaults[20].first, "tourist_boat_popup_multipler");
}

// Three outcomes are told apart for the 18 numeric keys by the result of Set, the value afterwards
// and the log. The three keys that carry JSON are not in the table.
TEST(ServiceConfTest, RemoteNumbersOutsideTheirRangeAreRefusedAndTheValueInUseStays) {
    using Read = std::function<double(const ServiceConf&)>;
    // Getters of int and float are both read as double, which holds each of their values exactly,
    // so one table and one comparison serve them all.
    const std::map<std::string, Read> read = {
        {"timeout_between_ads", [](const ServiceConf& c) { return c.TimeoutBetweenAds(); }},
        {"inter_start_level", [](const ServiceConf& c) { return c.InterStartLevel(); }},
        {"rew_house_upgrade_start_level", [](const ServiceConf& c) { return c.HouseUpgradeStartLevel(); }},
        {"inter_box_open_chance", [](const ServiceConf& c) { return c.InterBoxOpenChance(); }},
        {"inter_delete_chance", [](const ServiceConf& c) { return c.InterDeleteChance(); }},
        {"inter_shop_chance", [](const ServiceConf& c) { return c.InterShopChance(); }},
        {"inter_merge_chance", [](const ServiceConf& c) { return c.InterMergeChance(); }},
        {"inter_new_house_chance", [](const ServiceConf& c) { return c.InterNewHouseChance(); }},
        {"start_user_coins_balance", [](const ServiceConf& c) { return c.StartUserCoinsBalance(); }},
        {"rew_levelup_start_level", [](const ServiceConf& c) { return c.RewLevelUpStartLevel(); }},
        {"buks_building_upgrade_cost", [](const ServiceConf& c) { return c.BuksBuildingUpgradeCost(); }},
        {"up_to_3_levels_upgrade_chance", [](const ServiceConf& c) { return c.UpTo3LevelsUpgradeChance(); }},
        {"rew_house_upgrade_chance", [](const ServiceConf& c) { return c.HouseUpgradeChance(); }},
        {"buks_golden_boxes_cost", [](const ServiceConf& c) { return c.BuksGoldenBoxesCost(); }},
        {"timeout_ads_from_start", [](const ServiceConf& c) { return c.TimeoutAdsFromStart(); }},
        {"tourist_offline_coef", [](const ServiceConf& c) { return c.TouristOfflineCoef(); }},
        {"tourist_arrived_coins_coef", [](const ServiceConf& c) { return c.TouristArrivedCoinsCoef(); }},
        {"tourist_boat_popup_multipler", [](const ServiceConf& c) { return c.TouristUnloadVIPMultiplier(); }},
    };
    // Refused means the text is a number of the right type but outside the range for its key.
    // NotANumber means it could not be converted at all, which includes numbers too big for the
    // type: 2147483648 is one more than an int can hold, and 1e39 is beyond a float.
    enum class Outcome { Taken, Refused, NotANumber };
    struct Case {
        const char* Key;
        const char* Text;
        Outcome Expected;
        // Compared exactly with a float widened to double. That is why 1e-7 is written with an f
        // in the table: the plain double 1e-7 is a slightly different number.
        double Value; // when taken
    };
    // Counts, prices, levels and timeouts from 0; chances from 0 to 1;
    // coefficients above 0; every value within its type.
    const Case cases[] = {
        {"timeout_between_ads", "-1", Outcome::Refused, 0},
        {"timeout_between_ads", "0", Outcome::Taken, 0},
        {"inter_start_level", "-1", Outcome::Refused, 0},
        {"rew_house_upgrade_start_level", "-3", Outcome::Refused, 0},
        {"inter_box_open_chance", "-0.01", Outcome::Refused, 0},
        {"inter_box_open_chance", "1.01", Outcome::Refused, 0},
        {"inter_box_open_chance", "1", Outcome::Taken, 1},
        {"inter_delete_chance", "-1", Outcome::Refused, 0},
        {"inter_shop_chance", "2", Outcome::Refused, 0},
        {"inter_merge_chance", "-0.5", Outcome::Refused, 0},
        {"inter_new_house_chance", "1.5", Outcome::Refused, 0},
        {"inter_new_house_chance", "0.5", Outcome::Taken, 0.5},
        {"start_user_coins_balance", "-1", Outcome::Refused, 0},
        {"start_user_coins_balance", "2147483647", Outcome::Taken, 2147483647},
        {"start_user_coins_balance", "2147483648", Outcome::NotANumber, 0},
        {"rew_levelup_start_level", "-1", Outcome::Refused, 0},
        {"buks_building_upgrade_cost", "-1", Outcome::Refused, 0},
        {"up_to_3_levels_upgrade_chance", "1.5", Outcome::Refused, 0},
        {"rew_house_upgrade_chance", "-0.1", Outcome::Refused, 0},
        {"rew_house_upgrade_chance", "0", Outcome::Taken, 0},
        {"buks_golden_boxes_cost", "-5", Outcome::Refused, 0},
        {"timeout_ads_from_start", "-60", Outcome::Refused, 0},
        {"tourist_offline_coef", "0", Outcome::Refused, 0},
        {"tourist_offline_coef", "-0.0001", Outcome::Refused, 0},
        {"tourist_offline_coef", "1e-7", Outcome::Taken, 1e-7f},
        {"tourist_arrived_coins_coef", "0", Outcome::Refused, 0},
        {"tourist_arrived_coins_coef", "1e39", Outcome::NotANumber, 0},
        {"tourist_boat_popup_multipler", "-1", Outcome::Refused, 0},
        {"tourist_boat_popup_multipler", "3.5", Outcome::Taken, 3.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Key) + " = " + c.Text);
        const std::unique_ptr<ServiceConf> conf = Make();
        // Read before Set, because a refused or unreadable text must leave exactly this value in
        // place.
        const double before = read.at(c.Key)(*conf);
        // Starts after the configuration is made, so messages from building it do not count.
        Testing::LogCapture log;
        const SetResult result = conf->RemoteConfigParameters().Set(c.Key, c.Text);
        // A refused value is still Applied here, since the conversion worked and the range is
        // judged afterwards.
        EXPECT_EQ(result,
                  c.Expected == Outcome::NotANumber ? SetResult::ConversionFailed : SetResult::Applied);
        EXPECT_EQ(read.at(c.Key)(*conf), c.Expected == Outcome::Taken ? c.Value : before);
        // Must be true for refused values and false for the other two outcomes. This also covers a
        // taken value that equals the default, such as 0 for timeout_between_ads, where the number
        // alone would show nothing.
        EXPECT_EQ(log.Contains("Refused a value, the one in use stays: '" + std::string(c.Key) + "' is "),
                  c.Expected == Outcome::Refused);
    }
}

TEST(ServiceConfTest, RemoteNumbersReadTheSameUnderACommaLocale) {
    // Made before the locale changes, so the remote texts below are what gets read under the comma
    // locale.
    const std::unique_ptr<ServiceConf> conf = Make();
    Testing::CommaLocale comma;
    auto& remote = conf->RemoteConfigParameters();
    EXPECT_EQ(remote.Set("inter_box_open_chance", "0.4"), SetResult::Applied);
    EXPECT_FLOAT_EQ(conf->InterBoxOpenChance(), 0.4f);
    // A comma is a group separator, never a decimal point.
    EXPECT_EQ(remote.Set("tourist_arrived_coins_coef", "1,5"), SetResult::Applied);
    // The comma is dropped and the digits join up, so "1,5" gives 15 and not 1.5.
    EXPECT_FLOAT_EQ(conf->TouristArrivedCoinsCoef(), 15.f);
    // The JSON tables too: the reader does not consult the locale.
    EXPECT_EQ(remote.Set("common_settings", BuiltIn), SetResult::Applied);
    EXPECT_FLOAT_EQ(conf->ModelBuildings()[0].Timer, 4.5f);
    // The decimal is written with a point and without a leading zero, in this locale as well.
    EXPECT_EQ(conf->ModelBuildings()[0].ProfitPerSec.ToString(), ".5");
}

// The tables of a configuration at one moment, to see which ones changed.
struct Tables {
    // Copies the tables out of the configuration, so a snapshot stays as it was when a later Set
    // replaces them. A new table needs both a member and an initialiser here before the tests can
    // compare it.
    explicit Tables(const ServiceConf& c)
        : Buildings(c.ModelBuildings()), Earnings(c.ModelEarningses()), Generators(c.ModelGenerators()),
          Experiences(c.ModelExperiences()), Ships(c.ModelShips()), Tasks(c.ModelTasks()),
          Rewards(c.NewCityRewards()) {}

    std::vector<Game::Models::ModelBuilding> Buildings;
    std::vector<Game::Models::ModelEarnings> Earnings;
    std::vector<Game::Models::ModelGenerator> Generators;
    std::vector<Game::Models::ModelExperience> Experiences;
    std::vector<Game::Models::ModelShip> Ships;
    std::vector<Game::Services::ModelTask> Tasks;
    Game::Models::NewCityRewards Rewards;
};

// Each case sends a text that can be read but holds one table that does not fit the game's rules.
// That table must be refused with its reason in the log, and the one in use must stay.
TEST(ServiceConfTest, UnfitRemoteTablesAreRejectedAndTheBuiltInOnesStay) {
    enum class Table { Buildings, Earnings, Generators, Experiences, Ships, Tasks, Rewards };
    struct Case {
        const char* Name;
        std::string Key;
        std::string Text;
        // A fragment of the logged reason. Messages count rows from 0 but name levels as the text
        // writes them, from 1.
        std::string Problem;
        // The table that must be unchanged afterwards.
        Table Stays;
    };
    // Marked with "r" like the other remote ladders, so the end of the test can see whether the
    // ladder was taken.
    const std::string ok = Buildings("r");
    // Takes the five tables in the order that Value expects, so a case can replace one and pass
    // usable ones for the rest.
    const auto settings = [&](const std::string& buildings, const std::string& earnings,
                              const std::string& generators, const std::string& experiences,
                              const std::string& ships) {
        return Container(Value(buildings, earnings, generators, experiences, ships));
    };
    // Removes the row of level 6.
    std::string withoutLevelSix = ok;
    const std::size_t six = withoutLevelSix.find(R"({"Level":6,)");
    // Erases from the start of the level 6 row to the start of the level 7 row, and so takes the
    // comma between them too and leaves valid JSON. Index 5 then holds level 7, as the expected
    // message says.
    withoutLevelSix.erase(six, withoutLevelSix.find(R"({"Level":7,)") - six);
    // The opening of a task list with one login row, left unclosed so that a case can append its
    // own row and the closing brackets. Without a login row the list would be refused for that
    // reason and the appended row would not be what is tested.
    const std::string loginAnd = R"({"TasksList":[{"Id":1,"Param":"day","TaskType":4,"TaskSubtype":40,)"
                                 R"("AcceptLevel":1,"CompleteCondition":"1","Reward":"2|1"},)";
    // Some of the limits in numbers: a rate of 0.2 over 4.5 seconds makes 0.9 coins, which counts
    // as 0 paid, while the usual 0.5 makes 2.25. Building 20 is moved to New York and so turns up
    // as index 19 after London ones. Level 42 is one past the 41 levels of the ladder.
    const Case cases[] = {
        {"empty ladder", "common_settings", settings("", Earnings, Generators(), Experiences(), OneShip),
         "ModelBuildings is empty", Table::Buildings},
        {"level gap", "common_settings",
         settings(withoutLevelSix, Earnings, Generators(), Experiences(), OneShip),
         "ModelBuildings[5] has level 7 where level 6 belongs", Table::Buildings},
        {"cities out of order", "common_settings",
         settings(BuildingsChanged(20, "London", "NewYork"), Earnings, Generators(), Experiences(), OneShip),
         "ModelBuildings[19] is a NewYork building after London ones", Table::Buildings},
        // London and Tokyo would lose their buildings while the user levels in
        // use name their levels.
        {"a New York ladder alone", "common_settings",
         Container(R"({"ModelBuildings":[)" +
                   Join({Building(1, "NewYork"), Building(2, "NewYork"), Building(3, "NewYork")}) + "]}"),
         "London can be opened but the ladder has no buildings for it", Table::Buildings},
        {"a building that pays nothing", "common_settings",
         settings(BuildingsChanged(1, R"("ProfitPerSec":"0.5")", R"("ProfitPerSec":"0.2")"), Earnings,
                  Generators(), Experiences(), OneShip),
         "ModelBuildings[0] pays 0 coins a cycle (ProfitPerSec .2 over 4.5 seconds)", Table::Buildings},
        {"bands not from 0", "common_settings",
         settings(ok, R"({"HoursMin":1,"HoursMax":2,"RevenueMultiplier":1})", Generators(), Experiences(),
                  OneShip),
         "ModelEarningses[0] starts at 1 hours instead of 0", Table::Earnings},
        {"zero gap", "common_settings", settings(ok, Earnings, Generators(0), Experiences(), OneShip),
         "needs 1 <= min <= max", Table::Generators},
        {"no generator row for a new game", "common_settings",
         settings(ok, Earnings, Generators(5, 41, 1), Experiences(), OneShip),
         "ModelGenerators has no row for level 1, the first of NewYork, so a new NewYork gets no boxes",
         Table::Generators},
        {"user levels skip", "common_settings",
         settings(ok, Earnings, Generators(), Experiences(Experience(2, "30", 5, 1, 2, "NewYork")), OneShip),
         "is NewYork level 2 where level 1 belongs", Table::Experiences},
        {"more plots than the field opens", "common_settings",
         settings(ok, Earnings, Generators(), Experiences(Experience(1, "30", 16, 1, 2, "NewYork")), OneShip),
         "ModelExperiences[1].MaxBuilding is 16; it must be from 1 to 15", Table::Experiences},
        {"no ships", "common_settings", settings(ok, Earnings, Generators(), Experiences(), ""),
         "ModelShips is empty", Table::Ships},
        {"no login rows", "tasks",
         R"({"TasksList":[{"Id":1,"Param":"merge","TaskType":1,"TaskSubtype":1,"AcceptLevel":1,"CompleteCondition":"3","Reward":"2|1"}]})",
         "no login-reward rows", Table::Tasks},
        {"empty catalogue", "tasks", R"({"TasksList":[]})", "the task list is empty", Table::Tasks},
        {"a task beyond the ladder", "tasks",
         loginAnd + R"({"Id":2,"Param":"get","TaskType":2,"TaskSubtype":3,"AcceptLevel":1,)"
                    R"("CompleteCondition":"42|10","Reward":"2|1"}]})",
         "TasksList[1] counts buildings of level 42, outside the 41 levels of the ladder", Table::Tasks},
        {"no new-city rewards", "new_city_rewards", R"({"Rewards":[]})", "the new-city reward list is empty",
         Table::Rewards},
        {"a negative new-city reward", "new_city_rewards",
         R"({"Rewards":[{"City":"London","LevelUpRewardCoins":"-5","LevelUpRewardBucks":"1"},)"
         R"({"City":"Tokyo","LevelUpRewardCoins":"5","LevelUpRewardBucks":"1"}]})",
         "Rewards[0].LevelUpRewardCoins is -5; it must be at least 0", Table::Rewards},
        {"a city that opens without its reward", "new_city_rewards",
         R"({"Rewards":[{"City":"Tokyo","LevelUpRewardCoins":"5","LevelUpRewardBucks":"1"}]})",
         "no new-city reward for London", Table::Rewards},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::unique_ptr<ServiceConf> conf = Make();
        // Taken from this case's own configuration before Set, so the comparison below is with the
        // tables that were in use.
        const Tables before(*conf);
        Testing::LogCapture log;
        // The text was readable, so the key counts as applied; only its unfit
        // table was turned away.
        EXPECT_EQ(conf->RemoteConfigParameters().Set(c.Key, c.Text), SetResult::Applied);
        // The log names the key and, separately, the problem, so a table refused for a different
        // reason than the case intends does not pass.
        EXPECT_TRUE(log.Contains("Rejected a remote table, the one in use stays: '" + c.Key + "'"));
        EXPECT_TRUE(log.Contains(c.Problem));
        const Tables after(*conf);
        // Compares just the table that the case is about. The switch has no default, so a compiler
        // that warns about unhandled enumerators can point out a new one.
        switch (c.Stays) {
        case Table::Buildings:
            EXPECT_EQ(after.Buildings, before.Buildings);
            break;
        case Table::Earnings:
            EXPECT_EQ(after.Earnings, before.Earnings);
            break;
        case Table::Generators:
            EXPECT_EQ(after.Generators, before.Generators);
            break;
        case Table::Experiences:
            EXPECT_EQ(after.Experiences, before.Experiences);
            break;
        case Table::Ships:
            EXPECT_EQ(after.Ships, before.Ships);
            break;
        case Table::Tasks:
            EXPECT_EQ(after.Tasks, before.Tasks);
            break;
        case Table::Rewards:
            EXPECT_EQ(after.Rewards, before.Rewards);
            break;
        }
        // The fit tables of the same text were taken.
        if (c.Key == "common_settings" && c.Stays != Table::Buildings) {
            // Skipped when the ladder itself is the refused table, and for tasks and rewards,
            // whose texts carry no ladder. In the remaining cases the name has changed from B1 to
            // Br1, so one bad table does not hold back the others.
            EXPECT_EQ(after.Buildings.at(0).Name, "Br1");
        }
    }
}

// Tables refer to each other, so a table that is sound by itself can still be refused because of
// one that stays.
TEST(ServiceConfTest, ANewLadderMustFitTheTablesItLeavesInUse) {
    const std::unique_ptr<ServiceConf> conf = Make();
    const Tables before(*conf);
    // One more New York level moves London's first level to 17, while the
    // user levels in use draw London's quick-build boxes from 16. The new user
    // levels skip a level and are refused, so the ladder is judged against the
    // ones in use and refused too; the generator rows fit both ladders and
    // are taken.
    const std::string text = Container(Value(Buildings("r", 16, 15, 10), Earnings, Generators(9),
                                             Experiences(Experience(2, "30", 5, 1, 2, "NewYork")), OneShip));
    Testing::LogCapture log;
    EXPECT_EQ(conf->RemoteConfigParameters().Set("common_settings", text), SetResult::Applied);
    EXPECT_TRUE(log.Contains("'common_settings' ModelExperiences: ModelExperiences[1] is NewYork level 2"));
    // With 16 New York levels, London's 15 run from 17 to 31. The user levels in use still name
    // level 16 for London, which would now be a New York building.
    EXPECT_TRUE(log.Contains("'common_settings' ModelBuildings: the ModelExperiences in use does not fit it: "
                             "ModelExperiences[2] names building level 16, outside London's levels 17..31"));
    // The two tables stay together, as a pair that fits.
    EXPECT_EQ(conf->ModelBuildings(), before.Buildings);
    EXPECT_EQ(conf->ModelExperiences(), before.Experiences);
    // 9 is the gap passed to Generators above, so these rows came from the remote text although
    // two other tables in it were refused.
    EXPECT_EQ(conf->ModelGenerators().at(0).RandomTimeGapSecMin, 9);
    EXPECT_EQ(conf->ModelShips().at(0).Name, "Raft");
}

// A row that cannot be converted ends the work at that point, unlike an unfit table, which is
// passed over. The tables handled before it are kept and not rolled back.
TEST(ServiceConfTest, ARowThatDoesNotConvertKeepsTheTablesFromItOn) {
    const std::unique_ptr<ServiceConf> conf = Make();
    const Tables before(*conf);
    // The user levels come fourth: the ladder, the bands and the generator
    // before them are replaced, they and the ships keep their rows.
    const std::string text =
        Container(Value(Buildings("r"), R"({"HoursMin":0,"HoursMax":5,"RevenueMultiplier":2})", Generators(7),
                        R"({"Index":0,"LevelUpExperience":"lots"})", OneShip));
    Testing::LogCapture log;
    // The text parses, because "lots" is a text where a text is expected. The failure comes later,
    // in the conversion, and reaches the caller as a failed setter.
    EXPECT_EQ(conf->RemoteConfigParameters().Set("common_settings", text), SetResult::SetterFailed);
    EXPECT_TRUE(log.Contains("ModelExperiences[0]: 'LevelUpExperience' is not an integer: 'lots'"));
    const Tables after(*conf);
    EXPECT_EQ(after.Buildings[0].Name, "Br1");
    // The single band of 0 to 5 hours from the remote text has replaced the earlier bands.
    EXPECT_EQ(after.Earnings.size(), 1u);
    EXPECT_EQ(after.Generators[0].RandomTimeGapSecMin, 7);
    EXPECT_EQ(after.Experiences, before.Experiences);
    // The remote ship is usable, but ships come after the user levels, so it is never reached and
    // the code ships remain.
    EXPECT_EQ(after.Ships, before.Ships);
}

// The other way a setter fails: here the text is turned down while it is being read, before the
// first table is touched.
TEST(ServiceConfTest, MalformedJsonChangesNoTable) {
    const std::unique_ptr<ServiceConf> conf = Make();
    const Tables before(*conf);
    // A member of the wrong type makes the text unreadable as a whole.
    const std::string text =
        Container(Value(Buildings("r"), Earnings, R"({"RandomWeightA":"heavy"})", Experiences(), OneShip));
    Testing::LogCapture log;
    // The same result as for a row that does not convert, so the result alone does not tell
    // whether some tables were already replaced.
    EXPECT_EQ(conf->RemoteConfigParameters().Set("common_settings", text), SetResult::SetterFailed);
    EXPECT_TRUE(log.Contains("ModelGenerators[0]: 'RandomWeightA' must be a number"));
    // The marked buildings in the text were fine and stand before the bad row, yet they are not
    // taken either.
    EXPECT_EQ(conf->ModelBuildings(), before.Buildings);
    EXPECT_EQ(conf->ModelGenerators(), before.Generators);
}

// The text offers version 2 while the configuration uses version 1. From a remote source this is
// no error and changes nothing, whereas the same gap in the built-in resource makes creation fail.
TEST(ServiceConfTest, ARemoteContainerWithoutTheVersionChangesNothing) {
    const std::unique_ptr<ServiceConf> conf = Make();
    // A copy, so it still holds the earlier buildings when compared after Set.
    const auto buildings = conf->ModelBuildings();
    EXPECT_EQ(conf->RemoteConfigParameters().Set(
                  "common_settings",
                  Container(Value(Buildings("r"), Earnings, Generators(), Experiences(), OneShip), 2)),
              SetResult::Applied);
    EXPECT_EQ(conf->ModelBuildings(), buildings);
    EXPECT_EQ(conf->ModelShips().size(), 8u);
}

TEST(ServiceConfTest, RemoteTasksReplaceTheWholeCatalogueNormalised) {
    const std::unique_ptr<ServiceConf> conf = Make();
    // The catalogue before the remote value, so the two tasks found later must have replaced all
    // 84 and not been added to them.
    ASSERT_EQ(conf->ModelTasks().size(), 84u);
    EXPECT_EQ(
        conf->RemoteConfigParameters().Set(
            "tasks",
            R"({"TasksList":[{"Id":5,"Param":"get","TaskType":2,"TaskSubtype":3,"AcceptLevel":3,"CompleteCondition":"4|10","Weight":1,"Reward":"2|1"},)"
            R"({"Id":6,"Param":"day","TaskType":4,"TaskSubtype":40,"AcceptLevel":1,"CompleteCondition":"1","Reward":"2|1"}]})"),
        SetResult::Applied);
    // The second row is a login row, without which the list would be refused and the 84 tasks
    // would stay.
    ASSERT_EQ(conf->ModelTasks().size(), 2u);
    EXPECT_EQ(conf->ModelTasks()[0].AcceptLevel, 2);
    // The number before the bar is a building level and goes from 4 to 3, as AcceptLevel went from
    // 3 to 2. The 10 after the bar is not a level and stays.
    EXPECT_EQ(conf->ModelTasks()[0].CompleteCondition, "3|10");
}

// Closing ends the time in which remote values may change the configuration, so a late answer
// cannot alter it during play.
TEST(ServiceConfTest, LateRemoteValuesAreDroppedOnceClosed) {
    const std::unique_ptr<ServiceConf> conf = Make();
    conf->CloseRemote();
    // The same key and text are applied when the remote side is open, so it is the closing that
    // turns them away here.
    EXPECT_EQ(conf->RemoteConfigParameters().Set("inter_start_level", "9"), SetResult::Closed);
    // Still the code default, as no remote value came in before the closing.
    EXPECT_EQ(conf->InterStartLevel(), 4);
}

} // namespace
