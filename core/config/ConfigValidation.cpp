#include "core/config/ConfigValidation.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Game::Services {

namespace {

std::string Row(std::string_view table, std::size_t index) {
    return std::string(table) + "[" + std::to_string(index) + "]";
}

bool IsPlayableCity(Config::City city) {
    return city == Config::City::NewYork || city == Config::City::London || city == Config::City::Tokyo;
}

} // namespace

std::vector<std::string> ConfigValidation::CheckBuildings(const std::vector<Models::ModelBuilding>& rows) {
    std::vector<std::string> problems;
    if (rows.empty()) {
        problems.emplace_back("ModelBuildings is empty");
        return problems;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Models::ModelBuilding& row = rows[i];
        if (row.Level != static_cast<int>(i)) {
            problems.push_back(Row("ModelBuildings", i) + " has level " + std::to_string(row.Level + 1) +
                               " where level " + std::to_string(i + 1) + " belongs");
        }
        if (!IsPlayableCity(row.City)) {
            problems.push_back(Row("ModelBuildings", i) + " belongs to " + std::string(EnumName(row.City)) +
                               ", which has no buildings");
        } else if (i > 0 && static_cast<int>(row.City) < static_cast<int>(rows[i - 1].City)) {
            problems.push_back(
                Row("ModelBuildings", i) + " is a " + std::string(EnumName(row.City)) + " building after " +
                std::string(EnumName(rows[i - 1].City)) +
                " ones: a city's buildings come together, in the order NewYork, London, Tokyo");
        }
        if (!(row.Timer > 0.f) || !std::isfinite(row.Timer)) {
            problems.push_back(Row("ModelBuildings", i) + " has a timer of " + std::to_string(row.Timer) +
                               " seconds; it must be above 0");
        }
    }
    return problems;
}

std::vector<std::string> ConfigValidation::CheckEarnings(const std::vector<Models::ModelEarnings>& rows) {
    std::vector<std::string> problems;
    if (rows.empty()) {
        problems.emplace_back("ModelEarningses is empty");
        return problems;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Models::ModelEarnings& row = rows[i];
        const int expectedMin = i == 0 ? 0 : rows[i - 1].HoursMax;
        if (row.HoursMin != expectedMin) {
            problems.push_back(Row("ModelEarningses", i) + " starts at " + std::to_string(row.HoursMin) +
                               " hours instead of " + std::to_string(expectedMin));
        }
        if (row.HoursMax <= row.HoursMin) {
            problems.push_back(Row("ModelEarningses", i) + " ends at " + std::to_string(row.HoursMax) +
                               " hours, not after its start");
        }
        if (!(row.RevenueMultiplier >= 0.f) || !std::isfinite(row.RevenueMultiplier)) {
            problems.push_back(Row("ModelEarningses", i) + " has a negative or invalid multiplier");
        }
    }
    return problems;
}

std::vector<std::string> ConfigValidation::CheckGenerators(const std::vector<Models::ModelGenerator>& rows,
                                                           int levelCount) {
    std::vector<std::string> problems;
    if (rows.empty()) {
        problems.emplace_back("ModelGenerators is empty");
        return problems;
    }
    const auto inLadder = [levelCount](int level) { return level >= 0 && level < levelCount; };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Models::ModelGenerator& row = rows[i];
        if (!inLadder(row.MaxBuildingLevel) || !inLadder(row.RandomLevelBuildingA) ||
            !inLadder(row.RandomLevelBuildingB)) {
            problems.push_back(Row("ModelGenerators", i) + " names a level outside the " +
                               std::to_string(levelCount) + " levels of the ladder");
        }
        if (row.RandomTimeGapSecMin < 1 || row.RandomTimeGapSecMin > row.RandomTimeGapSecMax) {
            problems.push_back(
                Row("ModelGenerators", i) + " has the gap " + std::to_string(row.RandomTimeGapSecMin) + ".." +
                std::to_string(row.RandomTimeGapSecMax) + " seconds; it needs 1 <= min <= max");
        }
        if (row.RandomWeightA < 0 || row.RandomWeightB < 0) {
            problems.push_back(Row("ModelGenerators", i) + " has a negative weight");
        }
    }
    return problems;
}

std::vector<std::string>
ConfigValidation::CheckExperiences(const std::vector<Models::ModelExperience>& rows,
                                   const std::vector<Models::ModelBuilding>& buildings) {
    std::vector<std::string> problems;
    if (rows.empty()) {
        problems.emplace_back("ModelExperiences is empty");
        return problems;
    }
    const int levelCount = static_cast<int>(buildings.size());
    // The last row seen per city, to check each city's rows in their order.
    std::map<Config::City, const Models::ModelExperience*> previous;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Models::ModelExperience& row = rows[i];
        const Models::ModelExperience* before = previous[row.City];
        const int expectedIndex = before ? before->Index + 1 : 0;
        if (row.Index != expectedIndex) {
            problems.push_back(Row("ModelExperiences", i) + " is " + std::string(EnumName(row.City)) +
                               " level " + std::to_string(row.Index) + " where level " +
                               std::to_string(expectedIndex) + " belongs");
        }
        if (before && row.LevelUpExperience <= before->LevelUpExperience) {
            problems.push_back(Row("ModelExperiences", i) +
                               " needs no more experience than the level before it");
        }
        if (row.MinescreenBuildingLevelA < 0 || row.MinescreenBuildingLevelA >= levelCount ||
            row.MinescreenBuildingLevelB < 0 || row.MinescreenBuildingLevelB >= levelCount) {
            problems.push_back(Row("ModelExperiences", i) + " names a building level outside the ladder");
        }
        previous[row.City] = &row;
    }
    for (const Models::ModelBuilding& building : buildings) {
        if (!previous.contains(building.City)) {
            problems.push_back(std::string(EnumName(building.City)) + " has buildings but no user levels");
            previous[building.City] = nullptr;
        }
    }
    return problems;
}

std::vector<std::string> ConfigValidation::CheckShips(const std::vector<Models::ModelShip>& rows) {
    std::vector<std::string> problems;
    if (rows.empty()) {
        problems.emplace_back("ModelShips is empty");
        return problems;
    }
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].LevelId <= rows[i - 1].LevelId) {
            problems.push_back(Row("ModelShips", i) +
                               " starts at a building level no higher than the ship before");
        }
    }
    return problems;
}

std::vector<std::string> ConfigValidation::CheckTasks(const std::vector<ModelTask>& rows) {
    std::vector<std::string> problems;
    if (rows.empty()) {
        problems.emplace_back("the task list is empty");
        return problems;
    }
    const bool hasLogin = std::any_of(rows.begin(), rows.end(), [](const ModelTask& row) {
        return row.TaskType == ModelTask::TaskTypeDailyReward;
    });
    if (!hasLogin) {
        problems.emplace_back("the task list has no login-reward rows (task type 4)");
    }
    return problems;
}

std::string ConfigValidation::Join(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) {
        if (!text.empty()) {
            text += "; ";
        }
        text += problem;
    }
    return text;
}

} // namespace Game::Services
