#pragma once

// A small configuration in the shipped format that passes every check: a
// ladder of 15 New York, 15 London and 11 Tokyo buildings (the code tables
// need 15 levels in New York and London, and 40 on the ladder for the ships
// and the task catalogue), a generator row for every level, two user levels
// per city and two offline bands. Rates and names are marked so a test can
// tell which layer a row came from.
#include "core/config/ServiceConf.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Testing::SmallConfig {

inline std::string Join(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) {
        text += (text.empty() ? "" : ",") + row;
    }
    return text;
}

// One building of the ladder, 1-based.
inline std::string Building(int level, const std::string& city, const std::string& mark = "") {
    return R"({"Level":)" + std::to_string(level) + R"(,"Name":"B)" + mark + std::to_string(level) +
           R"(","Timer":4.5,"ProfitPerSec":"0.5","MergeExp":"1","BuildingPrice":"10","CostCoef":1.15,"City":")" +
           city + R"("})";
}

inline std::string Buildings(const std::string& mark = "", int newYork = 15, int london = 15,
                             int tokyo = 11) {
    std::vector<std::string> rows;
    for (int level = 1; level <= newYork + london + tokyo; ++level) {
        const char* city = level <= newYork ? "NewYork" : level <= newYork + london ? "London" : "Tokyo";
        rows.push_back(Building(level, city, mark));
    }
    return Join(rows);
}

// The marked ladder with `from` replaced by `to` in the row of `level`.
inline std::string BuildingsChanged(int level, const std::string& from, const std::string& to) {
    std::string rows = Buildings("r");
    const std::size_t row = rows.find(R"({"Level":)" + std::to_string(level) + ",");
    const std::size_t at = rows.find(from, row);
    return row == std::string::npos || at == std::string::npos ? rows : rows.replace(at, from.size(), to);
}

// One row per level of a ladder of `levels`, each drawing its own level; none
// for the level `skipped`.
inline std::string Generators(int gapMin = 5, int levels = 41, int skipped = 0) {
    std::vector<std::string> rows;
    for (int level = 1; level <= levels; ++level) {
        if (level == skipped) {
            continue;
        }
        const std::string l = std::to_string(level);
        rows.push_back(R"({"MaxBuildingLevel":)" + l + R"(,"RandomLevelBuildingA":)" + l +
                       R"(,"RandomLevelBuildingB":)" + l + R"(,"RandomWeightA":1,"RandomWeightB":0,)" +
                       R"("RandomTimeGapSecMin":)" + std::to_string(gapMin) +
                       R"(,"RandomTimeGapSecMax":10})");
    }
    return Join(rows);
}

// One user level; the quick-build levels are 1-based.
inline std::string Experience(int index, const std::string& experience, int maxBuilding, int levelA,
                              int levelB, const std::string& city) {
    return R"({"Index":)" + std::to_string(index) + R"(,"LevelUpExperience":")" + experience +
           R"(","MaxBuilding":)" + std::to_string(maxBuilding) + R"(,"MinescreenBuildingLevelA":)" +
           std::to_string(levelA) + R"(,"MinescreenBuildingLevelB":)" + std::to_string(levelB) +
           R"(,"MinescreenBuildingWeightA":3,"MinescreenBuildingWeightB":1,"City":")" + city + R"("})";
}

// The user levels with New York's second row replaced.
inline std::string Experiences(const std::string& newYorkSecond = Experience(1, "30", 5, 1, 2, "NewYork")) {
    return Join({
        Experience(0, "10", 4, 1, 1, "NewYork"),
        newYorkSecond,
        Experience(0, "100", 4, 16, 16, "London"),
        Experience(1, "300", 5, 16, 17, "London"),
        Experience(0, "1000", 4, 31, 31, "Tokyo"),
        Experience(1, "3000", 5, 31, 32, "Tokyo"),
    });
}

inline const std::string Earnings =
    R"({"HoursMin":0,"HoursMax":2,"RevenueMultiplier":1.0},{"HoursMin":2,"HoursMax":8,"RevenueMultiplier":0.5})";

inline const std::string OneShip =
    R"({"Level":1,"Name":"Raft","UISprite":"raft","LevelId":0,"TouristsCount":1,"TripTime":60,"TripTimeCoef":1.0,"HornSound":"Boat2","GameSprite":"raft_big"})";

inline std::string Value(const std::string& buildings, const std::string& earnings,
                         const std::string& generators, const std::string& experiences,
                         const std::string& ships) {
    return R"({"ModelBuildings":[)" + buildings + R"(],"ModelEarningses":[)" + earnings +
           R"(],"ModelGenerators":[)" + generators + R"(],"ModelExperiences":[)" + experiences +
           R"(],"ModelShips":[)" + ships + "]}";
}

inline std::string Container(const std::string& value, int version = 1,
                             const std::string& list = "Production") {
    return R"({")" + list + R"(":[{"Version":)" + std::to_string(version) + R"(,"Value":)" + value + "}]}";
}

// The whole configuration, with its rows marked.
inline std::string Settings(const std::string& mark = "") {
    return Container(Value(Buildings(mark), Earnings, Generators(), Experiences(), OneShip));
}

inline Game::Services::TextResourceLoader Serve(std::optional<std::string> text) {
    return [text](std::string_view path) -> std::optional<std::string> {
        return path == "Config/DefaultConfig" ? text : std::nullopt;
    };
}

inline std::unique_ptr<Game::Services::ServiceConf>
Make(const std::string& text = Settings(),
     Game::Services::Environment environment = Game::Services::Environment::Production) {
    Game::Services::ServiceConf::CreateResult result =
        Game::Services::ServiceConf::Create(environment, 1, Serve(text));
    EXPECT_TRUE(result.Ok()) << result.Error;
    return std::move(result.Conf);
}

} // namespace Testing::SmallConfig
