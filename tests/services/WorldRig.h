#pragma once

// A world service on the built-in city table, a small ladder and its user
// levels, a hand-moved clock, a driven job runner and a fake field, set up in
// the composition root's order.

#include "core/config/ServiceConf.h"
#include "core/models/City.h"
#include "core/models/CityAvailableState.h"
#include "core/models/ModelBuilding.h"
#include "core/models/ModelCity.h"
#include "core/models/ModelExperience.h"
#include "framework/DateTime.h"
#include "framework/JobRunner.h"
#include "framework/Parameter.h"
#include "framework/TimeSpan.h"
#include "services/IViewLevel.h"
#include "services/WorldService.h"

#include <memory>
#include <utility>
#include <vector>

namespace Testing {

using Game::Config::City;
using Game::Config::CityAvailableState;
using Game::Models::ModelBuilding;
using Game::Models::ModelCity;
using Game::Models::ModelExperience;
using Game::Models::ViewLevelState;
using Game::Services::WorldService;
using Game::Utils::DateTime;
using Game::Utils::Parameter;
using Game::Utils::TimeSpan;

// Records every city change with the city active at that moment, and shows
// a fixed board.
class FakeLevel : public Game::Services::IViewLevel {
public:
    void ChangeCity() override { Changes.push_back(World->ActiveCity()->CityAlias); }
    std::vector<ViewLevelState> GetState() const override { return Board; }

    const WorldService* World = nullptr;
    std::vector<City> Changes;
    std::vector<ViewLevelState> Board;
};

// Consecutive global levels from 0: `count` buildings for each city in turn.
inline std::vector<ModelBuilding> Ladder(const std::vector<std::pair<City, int>>& counts) {
    std::vector<ModelBuilding> ladder;
    for (const auto& [city, count] : counts) {
        for (int i = 0; i < count; ++i) {
            ModelBuilding& building = ladder.emplace_back();
            building.Level = static_cast<int>(ladder.size()) - 1;
            building.City = city;
        }
    }
    return ladder;
}

// Row i of a city opens 3 + i plots and holds 100 * (i + 1) + city tourists;
// the cities' rows are interleaved, as a table may list them.
inline std::vector<ModelExperience> Experiences(const std::vector<std::pair<City, int>>& counts) {
    std::vector<ModelExperience> rows;
    for (int i = 0; i < 10; ++i) {
        for (const auto& [city, count] : counts) {
            if (i < count) {
                ModelExperience& row = rows.emplace_back();
                row.Index = i;
                row.MaxBuilding = 3 + i;
                row.MaximumToursistsCount = 100 * (i + 1) + static_cast<int>(city);
                row.City = city;
            }
        }
    }
    return rows;
}

struct WorldRig {
    explicit WorldRig(std::vector<ModelBuilding> ladder =
                          Ladder({{City::NewYork, 20}, {City::London, 20}, {City::Tokyo, 5}}),
                      const std::vector<ModelExperience>& experiences =
                          Experiences({{City::NewYork, 5}, {City::London, 4}, {City::Tokyo, 3}})) {
        World = std::make_shared<WorldService>(
            [this] { return Now; },
            [this](std::shared_ptr<Game::Utils::Jobs::IJob> job) { Runner.Run(job); });
        Level.World = World.get();
        World->SetLevel(&Level);
        World->SetCities(Game::Services::ServiceConf::GetDefaultModelCities());
        World->SetActiveCityAlias(CurrentCity);
        World->SetModelBuildings(std::move(ladder));
        World->SetModelExperiences(experiences);
        World->SetTimeLeave(SaveTime);
        World->SetGlobalBuildingLevel(GlobalBuildingLevel);
        World->SetStartCity();
    }

    ModelCity& CityOf(City alias) { return *World->GetModelCity(alias); }

    void Frames(int count, float deltaTime = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            Runner.Update(deltaTime);
        }
    }

    // What the save does at a pause: the world hears it first, then the time
    // is stamped.
    void Pause() {
        World->OnPauseChanged(true);
        SaveTime->SetValue(Now);
    }

    DateTime Now = DateTime::FromParts(2025, 6, 1, 12, 0, 0, 0, Game::Utils::DateTimeKind::Local);
    Game::Utils::Jobs::JobRunner Runner;
    FakeLevel Level;
    std::shared_ptr<Parameter<City>> CurrentCity = std::make_shared<Parameter<City>>();
    std::shared_ptr<Parameter<DateTime>> SaveTime = std::make_shared<Parameter<DateTime>>(Now);
    std::shared_ptr<Parameter<int>> GlobalBuildingLevel = std::make_shared<Parameter<int>>();
    std::shared_ptr<WorldService> World;
};

} // namespace Testing
