// The shipped balance file, loaded the way the game loads it and held to every
// rule the rest of the game relies on, so an edit that breaks one fails here
// rather than at start-up or in play.
#include "core/Container.h"
#include "core/MainFields.h"
#include "core/NamedValues.h"
#include "core/config/ConfigValidation.h"
#include "core/config/ServiceConf.h"
#include "core/models/ModelTask.h"
#include "framework/DateTime.h"
#include "framework/Parameter.h"
#include "support/LogCapture.h"
#include "support/SourceResources.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>

namespace {

using Game::Config::City;
using Game::Models::ModelBuilding;
using Game::Models::ModelExperience;
using Game::Services::ConfigValidation;
using Game::Services::ServiceConf;

constexpr City PlayableCities[] = {City::NewYork, City::London, City::Tokyo};

class DefaultConfigDataTest : public testing::Test {
protected:
    void SetUp() override {
        if (Testing::SourceResources::Root().empty()) {
            GTEST_SKIP() << "QUAYVALE_SOURCE_DIR is not set";
        }
        ServiceConf::CreateResult result = ServiceConf::Create(Game::Services::Environment::Production, 1,
                                                               Testing::SourceResources::LoadText);
        ASSERT_TRUE(result.Ok()) << result.Error;
        mConf = std::move(result.Conf);
        for (const ModelBuilding& building : mConf->ModelBuildings()) {
            mSlices[building.City].push_back(&building);
        }
        for (const ModelExperience& row : mConf->ModelExperiences()) {
            mUserLevels[row.City].push_back(&row);
        }
    }

    int LevelCount() const { return static_cast<int>(mConf->ModelBuildings().size()); }
    const std::vector<const ModelBuilding*>& Slice(City city) { return mSlices[city]; }
    // The global levels of the city's slice, [first, last].
    std::pair<int, int> Range(City city) { return {Slice(city).front()->Level, Slice(city).back()->Level}; }

    std::unique_ptr<ServiceConf> mConf;
    std::map<City, std::vector<const ModelBuilding*>> mSlices;
    std::map<City, std::vector<const ModelExperience*>> mUserLevels;
};

TEST_F(DefaultConfigDataTest, EveryNumberLiesInTheRangeTheGameAccepts) {
    // The same checks a remote table must pass, on the tables as loaded.
    const ConfigValidation::Problems problems = ConfigValidation::CheckAll(
        {mConf->ModelBuildings(), mConf->ModelEarningses(), mConf->ModelGenerators(),
         mConf->ModelExperiences(), mConf->ModelShips(), mConf->ModelTasks(), mConf->NewCityRewards(),
         mConf->ModelCities(), mConf->ModelBuildingLevelRewards(), mConf->ModelFields()});
    EXPECT_EQ(problems, ConfigValidation::Problems{}) << ConfigValidation::Summary(problems);
    // The tunables' defaults pass through their ranges as they register; one
    // outside would be refused with a log line.
    Testing::LogCapture log;
    ASSERT_TRUE(
        ServiceConf::Create(Game::Services::Environment::Production, 1, Testing::SourceResources::LoadText)
            .Ok());
    EXPECT_FALSE(log.Contains("[ServiceConf]"));
}

TEST_F(DefaultConfigDataTest, TheLadderHasEveryLevelTheGameNames) {
    const auto& ladder = mConf->ModelBuildings();
    // The catalogue counts buildings up to level 40 and the last ship comes at
    // level 39 (0-based 38).
    ASSERT_GE(LevelCount(), 40);
    for (int i = 0; i < LevelCount(); ++i) {
        EXPECT_EQ(ladder[i].Level, i);
    }
    // Cities in unlock order, each city's rows together.
    std::vector<City> order;
    for (const ModelBuilding& building : ladder) {
        if (order.empty() || order.back() != building.City) {
            order.push_back(building.City);
        }
    }
    EXPECT_EQ(order, (std::vector<City>{City::NewYork, City::London, City::Tokyo}));
    // The building-level rewards name levels within New York and London.
    for (const auto& reward : mConf->ModelBuildingLevelRewards()) {
        EXPECT_LT(reward.Level, static_cast<int>(Slice(reward.City).size())) << EnumName(reward.City);
    }
    EXPECT_GE(Slice(City::NewYork).size(), 15u);
    EXPECT_GE(Slice(City::London).size(), 15u);
    for (const auto& ship : mConf->ModelShips()) {
        EXPECT_LT(ship.LevelId, LevelCount()) << ship.Name;
    }
    for (const auto& task : mConf->ModelTasks()) {
        if (task.Param == "get") {
            EXPECT_LT(task.CompleteConditionIndex(), LevelCount()) << task.Id;
        }
    }
}

TEST_F(DefaultConfigDataTest, EveryBuildingPaysAndCostsMoreThanTheOneBelow) {
    std::set<std::string> names;
    for (City city : PlayableCities) {
        const ModelBuilding* previous = nullptr;
        for (const ModelBuilding* b : Slice(city)) {
            SCOPED_TRACE(b->Name);
            EXPECT_TRUE(names.insert(b->Name).second) << "the name is used twice";
            // A cycle pays the whole part of rate x timer: below one coin it pays nothing.
            EXPECT_GE((b->ProfitPerSec * Platform::Utils::BigDecimal(static_cast<double>(b->Timer)))
                          .FloorBigInteger(),
                      1);
            EXPECT_GT(b->MergeExp, 0);
            EXPECT_GT(b->BuildingPrice, 0);
            EXPECT_GT(b->CostCoef, 1.f);
            if (previous) {
                EXPECT_GT(b->BuildingPrice, previous->BuildingPrice);
                EXPECT_GT(b->ProfitPerSec, previous->ProfitPerSec);
                EXPECT_GT(b->MergeExp, previous->MergeExp);
                // A merge must be worth it: one building earns more than the two it replaces.
                EXPECT_GT(b->ProfitPerSec, previous->ProfitPerSec * 2);
            }
            previous = b;
        }
    }
}

TEST_F(DefaultConfigDataTest, SpriteNamesFollowOneSchemeTheArtCanDraw) {
    // Building_<City>_<level within the city, two digits>, with _Shadow, _UI
    // and _Locked for the shadow, the window picture and the locked shop row.
    std::set<std::string> sprites;
    for (City city : PlayableCities) {
        int number = 0;
        for (const ModelBuilding* b : Slice(city)) {
            ++number;
            char base[64];
            std::snprintf(base, sizeof base, "Building_%s_%02d", std::string(EnumName(city)).c_str(), number);
            EXPECT_EQ(b->SpriteBuilding, base);
            EXPECT_EQ(b->SpriteShadow, std::string(base) + "_Shadow");
            EXPECT_EQ(b->SpriteBuildingUI, std::string(base) + "_UI");
            EXPECT_EQ(b->SpriteLocked, std::string(base) + "_Locked");
            for (const std::string* s :
                 {&b->SpriteBuilding, &b->SpriteShadow, &b->SpriteBuildingUI, &b->SpriteLocked}) {
                EXPECT_TRUE(sprites.insert(*s).second) << *s << " is named twice";
            }
        }
    }
    // The other sprites of the atlas come from the code tables; all are plain names.
    for (const auto& field : mConf->ModelFields()) {
        sprites.insert({field.SpriteAvailable, field.SpriteUnavailable, field.SpriteLocked});
    }
    for (const auto& ship : mConf->ModelShips()) {
        sprites.insert({ship.UISprite, ship.GameSprite});
    }
    for (const auto& city : mConf->ModelCities()) {
        sprites.insert({city->SpriteForMap, city->SpriteUILocked});
    }
    sprites.erase("");
    const std::regex plain("[A-Za-z][A-Za-z0-9_]*");
    for (const std::string& sprite : sprites) {
        EXPECT_TRUE(std::regex_match(sprite, plain)) << sprite;
    }
    EXPECT_EQ(sprites.size(), 4u * static_cast<std::size_t>(LevelCount()) + 3 + 16 + 5);
}

TEST_F(DefaultConfigDataTest, TheGeneratorHasARowForEveryHighestLevel) {
    std::map<int, int> rowsPerLevel;
    for (const auto& row : mConf->ModelGenerators()) {
        SCOPED_TRACE("generator row for level " + std::to_string(row.MaxBuildingLevel + 1));
        ++rowsPerLevel[row.MaxBuildingLevel];
        ASSERT_GE(row.MaxBuildingLevel, 0);
        ASSERT_LT(row.MaxBuildingLevel, LevelCount());
        // Boxes are the active city's buildings, never above its highest level.
        const City city = mConf->ModelBuildings()[row.MaxBuildingLevel].City;
        const auto [first, last] = Range(city);
        for (int level : {row.RandomLevelBuildingA, row.RandomLevelBuildingB}) {
            EXPECT_GE(level, first);
            EXPECT_LE(level, row.MaxBuildingLevel);
        }
        EXPECT_GE(row.RandomTimeGapSecMin, 1);
        EXPECT_LE(row.RandomTimeGapSecMin, row.RandomTimeGapSecMax);
        EXPECT_GT(row.RandomWeightA + row.RandomWeightB, 0);
    }
    // A city's highest level runs from its first building to its last, so
    // every level of the ladder needs exactly one row (a second would never be used).
    for (int level = 0; level < LevelCount(); ++level) {
        EXPECT_EQ(rowsPerLevel[level], 1) << "level " << level + 1;
    }
    // The first merge comes within the first minute: two boxes of the first
    // row arrive by then.
    const auto& first = mConf->ModelGenerators().front();
    EXPECT_EQ(first.MaxBuildingLevel, 0);
    EXPECT_LE(2 * std::max(first.RandomTimeGapSecMin, first.RandomTimeGapSecMax - 1), 60);
}

TEST_F(DefaultConfigDataTest, OfflineBandsRunInWholeHoursFromZero) {
    const auto& bands = mConf->ModelEarningses();
    ASSERT_FALSE(bands.empty());
    EXPECT_EQ(bands.front().HoursMin, 0);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        EXPECT_GT(bands[i].HoursMax, bands[i].HoursMin) << i;
        EXPECT_GT(bands[i].RevenueMultiplier, 0.f) << i;
        if (i > 0) {
            EXPECT_EQ(bands[i].HoursMin, bands[i - 1].HoursMax) << i;
        }
    }
}

TEST_F(DefaultConfigDataTest, UserLevelsRiseAndOpenPlotsWithinEachCity) {
    int highestAcceptLevel = 0;
    for (const auto& task : mConf->ModelTasks()) {
        highestAcceptLevel = std::max(highestAcceptLevel, task.AcceptLevel);
    }
    for (City city : PlayableCities) {
        SCOPED_TRACE(std::string(EnumName(city)));
        const auto& rows = mUserLevels[city];
        // The level-up window reads the row before the new level.
        ASSERT_GE(rows.size(), 2u);
        const auto [first, last] = Range(city);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const ModelExperience& row = *rows[i];
            SCOPED_TRACE("user level " + std::to_string(row.Index));
            EXPECT_EQ(row.Index, static_cast<int>(i));
            // Only 15 plots can open.
            EXPECT_GE(row.MaxBuilding, 1);
            EXPECT_LE(row.MaxBuilding, 15);
            // Quick-build and golden boxes draw the city's own buildings; the
            // third golden box is one level above the drawn one.
            for (int level : {row.MinescreenBuildingLevelA, row.MinescreenBuildingLevelB}) {
                EXPECT_GE(level, first);
                EXPECT_LT(level, last);
            }
            EXPECT_GT(row.MinescreenBuildingWeightA + row.MinescreenBuildingWeightB, 0);
            EXPECT_GE(row.LevelUpRewardCoins, 0);
            EXPECT_GE(row.LevelUpRewardBucks, 0);
            if (i > 0) {
                const ModelExperience& before = *rows[i - 1];
                EXPECT_GT(row.LevelUpExperience, before.LevelUpExperience);
                EXPECT_GE(row.MaxBuilding, before.MaxBuilding);
                EXPECT_GE(row.MaximumToursistsCount, before.MaximumToursistsCount);
            }
        }
    }
    // The task chains open by New York's user level; the last one needs it to
    // reach the catalogue's highest accept level.
    EXPECT_GT(static_cast<int>(mUserLevels[City::NewYork].size()), highestAcceptLevel);
}

// The chains open by New York's user level (the configurator keeps New
// York's), and New York's level stops rising once its last building is
// merged: the player goes on in London. So every chain must open by the
// level New York has then, even on the quickest way there, the one with the
// fewest merges and so the least experience: each level's first building
// made from the record below it and a second one merged from the highest
// pieces on offer at that record, the generator's better box or the shop's
// video row (two below the record).
TEST_F(DefaultConfigDataTest, EveryAchievementChainOpensBeforeNewYorkIsComplete) {
    Game::Container container;
    Game::Services::NamedValues::Register(container, [] { return Game::Utils::DateTime(); });
    const int shopOffset =
        container.Resolve<Game::Utils::Parameter<int>>(Game::MainFields::UserBuildingLevelMaxOffsetField)
            ->Value();
    std::map<int, const Game::Models::ModelGenerator*> generator;
    for (const auto& row : mConf->ModelGenerators()) {
        generator[row.MaxBuildingLevel] = &row;
    }
    const auto& ladder = mConf->ModelBuildings();
    const auto [first, last] = Range(City::NewYork);
    // The experience of merging one building of `level` up from pieces of `piece`.
    const auto mergedUp = [&](int piece, int level) {
        Game::Utils::BigInteger experience;
        Game::Utils::BigInteger pairs(1);
        for (int k = level - 1; k >= piece; --k) {
            experience = experience + pairs * ladder[k].MergeExp;
            pairs = pairs * Game::Utils::BigInteger(2);
        }
        return experience;
    };
    Game::Utils::BigInteger experience;
    for (int level = first + 1; level <= last; ++level) {
        const int record = level - 1;
        ASSERT_TRUE(generator.contains(record)) << record;
        const int piece = std::max({first, generator[record]->RandomLevelBuildingB, record + shopOffset});
        // The second building of the record, then the pair merged.
        experience = experience + mergedUp(piece, record) + ladder[record].MergeExp;
    }
    std::vector<ModelExperience> newYork;
    for (const ModelExperience* row : mUserLevels[City::NewYork]) {
        newYork.push_back(*row);
    }
    const ModelExperience* reached = Game::Models::FindCurrentLevel(newYork, experience);
    ASSERT_NE(reached, nullptr);
    for (const auto& task : mConf->ModelTasks()) {
        if (task.TaskType == Game::Services::ModelTask::TaskTypeAchievement) {
            EXPECT_LE(task.AcceptLevel, reached->Index)
                << task.Id << " " << task.TaskDescription << " opens at user level " << task.AcceptLevel + 1
                << ", New York can be complete at " << reached->Index + 1;
        }
    }
}

} // namespace
