/*
 * Runs small JSON texts through the settings parser and the converters behind it, then checks the
 * resulting models or the error text. A test wraps rows with Container, Read parses them and takes
 * the first Production version, and a ToModel function turns the remote rows into game models.
 * Failures come from two stages: parsing refuses a member of the wrong JSON type, while conversion
 * refuses a text that has the right type but no usable meaning. ErrorOf turns either failure into
 * a string that a test can search.
 */
#include "core/config/ConfigError.h"
#include "core/config/RemoteNewCityRewards.h"
#include "core/config/SettingsContainer.h"
#include "core/config/Tasks.h"
#include "support/CommaLocale.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using namespace Game::Services::RemoteConfigModels;
using Game::Config::City;
using Game::Services::ConfigError;

// One settings version whose `list` holds the rows given.
std::string Container(const std::string& list, const std::string& rows) {
    // Both arguments go in unescaped, so `rows` must already be comma-separated JSON. "ModelShips"
    // with {} gives {"Production":[{"Version":1,"Value":{"ModelShips":[{}]}}]}, and empty rows
    // give an empty list.
    return R"({"Production":[{"Version":1,"Value":{")" + list + R"(":[)" + rows + "]}}]}";
}

// Returns the settings by value because the parsed container is a temporary that ends with the
// statement. A ConfigError from parsing passes through to the caller.
Settings Read(const std::string& list, const std::string& rows) {
    // Production is dereferenced unchecked, which holds because Container writes that list with
    // one entry.
    return SettingsContainer::Parse(Container(list, rows)).Production->at(0).Value;
}

// The ConfigError message of `run`, or "" when it does not throw.
std::string ErrorOf(const std::function<void()>& run) {
    // Another kind of exception is not caught here and fails the test that called it.
    try {
        run();
    } catch (const ConfigError& error) {
        return error.what();
    }
    return "";
}

// Covers three kinds of row: in each, levels written from 1 are stored from 0 while other numbers
// pass unchanged.
TEST(RemoteConfigRecordsTest, LevelsBecomeZeroBasedAndBigNumbersKeepEveryDigit) {
    // MergeExp has 30 digits, more than a 64-bit integer or a double can hold exactly, so
    // comparing its text below shows that no digit was rounded away.
    const Settings buildings = Read("ModelBuildings", R"({"Level":1,"Name":"Food Cart","Timer":4.5,
        "ProfitPerSec":"0.4","MergeExp":"123456789012345678901234567890","BuildingPrice":"10","CostCoef":1.15,
        "GoldenBoxesAvailable":true,"City":"London"})");
    const auto models = ToModelBuildings(*buildings.ModelBuildings);
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0].Level, 0);
    EXPECT_EQ(models[0].Name, "Food Cart");
    EXPECT_FLOAT_EQ(models[0].Timer, 4.5f);
    // The rate is compared as an exact decimal, 4 times ten to the power of -1, not as a float
    // near 0.4.
    EXPECT_EQ(models[0].ProfitPerSec, Platform::Utils::BigDecimal(4, -1));
    EXPECT_EQ(models[0].MergeExp.ToString(), "123456789012345678901234567890");
    EXPECT_TRUE(models[0].GoldenBoxesAvailable);
    EXPECT_EQ(models[0].City, City::London);

    const Settings generators = Read("ModelGenerators", R"({"MaxBuildingLevel":1,"RandomLevelBuildingA":1,
        "RandomLevelBuildingB":2,"RandomWeightA":3,"RandomWeightB":1,"RandomTimeGapSecMin":10,"RandomTimeGapSecMax":20})");
    const auto rows = ToModelGenerators(*generators.ModelGenerators);
    // The level 1 and the two box levels 1 and 2 arrive as 0, 0 and 1. The weights 3 and 1 and the
    // gap of 10 to 20 seconds are not levels and stay as written.
    EXPECT_EQ(rows.at(0), Game::Models::ModelGenerator(0, 0, 1, 3, 1, 10, 20));

    const Settings ships =
        Read("ModelShips", R"({"Level":2,"Name":"Small Vessel","UISprite":"ship_01","LevelId":8,
        "TouristsCount":10,"TripTime":600,"TripTimeCoef":1.0,"HornSound":"Boat1","GameSprite":"ship_01_big"})");
    const auto ship = ToModelShips(*ships.ModelShips).at(0);
    EXPECT_EQ(ship.LevelId, 8); // not shifted
    EXPECT_EQ(ship.TripTime, Game::Utils::TimeSpan::FromSeconds(600));
    // The two sprite names in the row differ, so a mix-up of UISprite and GameSprite would show
    // here.
    EXPECT_EQ(ship.GameSprite, "ship_01_big");
    EXPECT_EQ(ship.HornSound, Game::Config::SoundType::Boat1);
}

TEST(RemoteConfigRecordsTest, MissingMembersKeepTheirDefaults) {
    // The Settings from Read lives until the end of this statement, which is long enough for the
    // conversion to read its rows.
    const auto buildings = ToModelBuildings(*Read("ModelBuildings", R"({"Level":3})").ModelBuildings);
    EXPECT_EQ(buildings.at(0).Level, 2);
    EXPECT_EQ(buildings[0].City, City::NewYork);
    EXPECT_TRUE(buildings[0].ProfitPerSec.IsZero());
    EXPECT_TRUE(buildings[0].BuildingPrice.IsZero());

    // Empty rows still write the list itself, as [], so it has a value with nothing in it.
    const Settings none = Read("ModelEarningses", "");
    EXPECT_TRUE(none.ModelEarningses.has_value());
    EXPECT_FALSE(none.ModelBuildings.has_value()); // a list left out is none, not empty
}

// These rows all parse, since each member has the right JSON type; what is tested is whether the
// converters can make sense of the text.
TEST(RemoteConfigRecordsTest, TextFieldsConvertOrNameTheRow) {
    struct Case {
        const char* Name;
        std::string List;
        std::string Rows;
        std::string Error; // "" when the row converts
        // Called for cases without an expected error. Those that expect one pass the empty
        // function `none`, which would throw if called.
        std::function<void(const Settings&)> Check;
    };
    // Builds a check for one expected city. The inner lambda captures `expected` by value because
    // it outlives this call.
    const auto buildingCity = [](City expected) {
        return [expected](const Settings& s) {
            EXPECT_EQ(ToModelBuildings(*s.ModelBuildings).at(0).City, expected);
        };
    };
    const auto experienceCity = [](City expected) {
        return [expected](const Settings& s) {
            EXPECT_EQ(ToModelExperiences(*s.ModelExperiences).at(0).City, expected);
        };
    };
    const std::function<void(const Settings&)> none;
    // The two row types treat a blank city differently: spaces are an error for a building but
    // mean New York for an experience row. City names are case-sensitive, and a number in text
    // works if a city has it, so "2" is Tokyo while "7" is refused.
    const Case cases[] = {
        {"building, empty city", "ModelBuildings", R"({"City":""})", "", buildingCity(City::NewYork)},
        {"building, missing city", "ModelBuildings", "{}", "", buildingCity(City::NewYork)},
        {"building, blank city", "ModelBuildings", R"({"City":"   "})",
         "ModelBuildings[0]: 'City' names no city", none},
        {"building, city by number", "ModelBuildings", R"({"City":"2"})", "", buildingCity(City::Tokyo)},
        {"building, undefined number", "ModelBuildings", R"({"City":"7"})", "'City' names no city: '7'",
         none},
        {"building, wrong case", "ModelBuildings", R"({"City":"london"})", "names no city", none},
        {"experience, blank city", "ModelExperiences", R"({"City":"   "})", "",
         experienceCity(City::NewYork)},
        {"experience, empty city", "ModelExperiences", R"({"City":""})", "", experienceCity(City::NewYork)},
        {"experience, bad number", "ModelExperiences", R"({"LevelUpExperience":"1e5"})",
         "ModelExperiences[0]: 'LevelUpExperience' is not an integer", none},
        {"bad rate", "ModelBuildings", R"({"ProfitPerSec":"0,4x"})", "'ProfitPerSec' is not a decimal number",
         none},
        {"empty big number", "ModelBuildings", R"({"BuildingPrice":""})", "'BuildingPrice' is not an integer",
         none},
        {"ship without horn", "ModelShips", R"({"HornSound":""})", "ModelShips[0]: 'HornSound' is required",
         none},
        {"ship horn by name", "ModelShips", R"({"HornSound":"Boat3"})", "",
         [](const Settings& s) {
             EXPECT_EQ(ToModelShips(*s.ModelShips).at(0).HornSound, Game::Config::SoundType::Boat3);
         }},
        {"ship horn unknown", "ModelShips", R"({"HornSound":"Horn"})", "'HornSound' names no sound", none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Runs outside ErrorOf, so a row that does not even parse fails the test instead of
        // passing for a conversion error.
        const Settings settings = Read(c.List, c.Rows);
        const std::string error = ErrorOf([&] {
            // Each case fills one list, so the other two are absent and become empty vectors,
            // which give their converters no rows to complain about.
            ToModelBuildings(settings.ModelBuildings.value_or(std::vector<RemoteModelBuilding>{}));
            ToModelExperiences(settings.ModelExperiences.value_or(std::vector<RemoteModelExperience>{}));
            ToModelShips(settings.ModelShips.value_or(std::vector<RemoteModelShip>{}));
        });
        if (c.Error.empty()) {
            EXPECT_EQ(error, "");
            c.Check(settings);
        } else {
            // The expected text is a fragment, so a case may leave out the list and row in front
            // of the field.
            EXPECT_NE(error.find(c.Error), std::string::npos) << error;
        }
    }
}

// These errors come from parsing, before a converter sees the rows. Row numbers in the messages
// count from 0, so the second building is ModelBuildings[1].
TEST(RemoteConfigRecordsTest, AMemberOfTheWrongTypeNamesItsListRowAndField) {
    struct Case {
        // A whole container text, not just rows, so that a case can also break the structure
        // around the lists.
        std::string Text;
        std::string Error;
    };
    // 3000000000 is above the int limit of 2147483647, and a level of -2147483648 would become
    // -2147483649 once counted from 0.
    const Case cases[] = {
        {Container("ModelBuildings", R"({"Level":1},{"Level":2,"Timer":"5"})"),
         "ModelBuildings[1]: 'Timer' must be a number, not string"},
        {Container("ModelBuildings", R"({"MergeExp":12})"), "'MergeExp' must be a text, not number"},
        {Container("ModelGenerators", R"({"RandomWeightA":1.5})"), "'RandomWeightA' must be a whole number"},
        {Container("ModelGenerators", R"({"RandomWeightA":3000000000})"), "'RandomWeightA' is out of range"},
        // Beyond a float, and a level whose 0-based value is no int.
        {Container("ModelBuildings", R"({"CostCoef":1e39})"),
         "ModelBuildings[0]: 'CostCoef' is out of range: 1e+39"},
        {Container("ModelBuildings", R"({"CostCoef":-3.5e38})"), "'CostCoef' is out of range"},
        {Container("ModelBuildings", R"({"Level":-2147483648})"), "'Level' is out of range: -2147483648"},
        {Container("ModelGenerators", R"({"RandomLevelBuildingB":-2147483648})"),
         "'RandomLevelBuildingB' is out of range"},
        {Container("ModelBuildings", R"({"GoldenBoxesAvailable":1})"), "must be true or false"},
        {Container("ModelEarningses", "7"), "ModelEarningses[0]: a row must be an object"},
        {R"({"Production":[{"Version":1,"Value":{"ModelShips":{}}}]})", "'ModelShips' must be a list"},
        {R"({"Production":[{"Version":"1"}]})", "Production[0]: 'Version' must be a number"},
        {R"({"Production":[)", "not valid JSON"},
        {"[]", "the settings container must be an object"},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf([&] { SettingsContainer::Parse(c.Text); });
        EXPECT_NE(error.find(c.Error), std::string::npos) << c.Text << "\n  gave: " << error;
    }
}

TEST(RemoteConfigRecordsTest, TaskLevelsMustStayIntsOnceCountedFromZero) {
    // Tasks have a text of their own, without the Production list and version around it, so
    // Container does not fit here.
    const auto read = [](const std::string& row) {
        return ToModelTasks(
            *Tasks::FromJson(nlohmann::json::parse(R"({"TasksList":[)" + row + "]}")).TasksList);
    };
    // The lowest level that still works: -2147483647 less 1 is -2147483648, the smallest int. The
    // next case starts one lower and is refused.
    EXPECT_EQ(read(R"({"Param":"get","AcceptLevel":1,"CompleteCondition":"-2147483647|5"})").size(), 1u);
    EXPECT_NE(ErrorOf([&] {
                  read(R"({"Param":"get","CompleteCondition":"-2147483648|5"})");
              }).find("TasksList[0]: 'CompleteCondition' is out of range: '-2147483648|5'"),
              std::string::npos);
    EXPECT_NE(ErrorOf([&] { read(R"({"AcceptLevel":-2147483648})"); }).find("'AcceptLevel' is out of range"),
              std::string::npos);
}

TEST(RemoteConfigRecordsTest, NumbersReadTheSameUnderACommaLocale) {
    // Has to stay in scope across both parsing and conversion. Number functions that follow such a
    // locale stop at the point and would read "0.4" as 0.
    Testing::CommaLocale comma;
    const auto models = ToModelBuildings(
        *Read("ModelBuildings", R"({"Level":1,"Timer":4.5,"ProfitPerSec":"0.4","CostCoef":1.15})")
             .ModelBuildings);
    EXPECT_EQ(models.at(0).ProfitPerSec, Platform::Utils::BigDecimal(4, -1));
    EXPECT_FLOAT_EQ(models[0].Timer, 4.5f);
    EXPECT_FLOAT_EQ(models[0].CostCoef, 1.15f);
}

TEST(RemoteConfigRecordsTest, NewCityRewardsNeedACity) {
    // Does both steps in one call, so an error from reading the JSON or from the conversion
    // reaches ErrorOf alike.
    const auto parse = [](const std::string& text) {
        return ToModel(RemoteNewCityRewards::FromJson(nlohmann::json::parse(text)));
    };
    const auto rewards =
        parse(R"({"Rewards":[{"City":"Tokyo","LevelUpRewardCoins":"2000000","LevelUpRewardBucks":"20"}]})");
    ASSERT_EQ(rewards.Rewards.size(), 1u);
    EXPECT_EQ(rewards.Rewards[0].City, City::Tokyo);
    EXPECT_EQ(rewards.Rewards[0].LevelUpRewardCoins, 2000000);
    // An empty city and a missing one are both errors here, whereas in a building row they mean
    // New York.
    EXPECT_NE(ErrorOf([&] { parse(R"({"Rewards":[{"City":""}]})"); }).find("Rewards[0]: 'City' is required"),
              std::string::npos);
    EXPECT_NE(ErrorOf([&] { parse(R"({"Rewards":[{}]})"); }).find("'City' is required"), std::string::npos);
}

} // namespace
