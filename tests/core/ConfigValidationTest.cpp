// Every check of the configuration at its boundaries: a fit configuration with
// one fault put in gives exactly that fault's one problem, and a value on the
// edge of its range gives none.
#include "core/config/ConfigValidation.h"

#include "SmallConfig.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

using Game::Config::City;
using Game::Services::ConfigValidation;
using Game::Services::ModelTask;
using Game::Utils::BigInteger;
using Platform::Utils::BigDecimal;

constexpr float Inf = std::numeric_limits<float>::infinity();
// NaN makes every ordered comparison false, so a check that rejects values at or below 0 would let
// it through. Infinity slips past a plain "above 0" in the same way. The float fields are tried
// with these for that reason.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// The tables of the small configuration and the code tables, as copies a
// case may change.
struct Config {
    // Copies the tables out of the constant configuration, so a case can change them freely and
    // the next case still starts from fit ones.
    explicit Config(const Game::Services::ServiceConf& c)
        : Buildings(c.ModelBuildings()), Earnings(c.ModelEarningses()), Generators(c.ModelGenerators()),
          Experiences(c.ModelExperiences()), Ships(c.ModelShips()), Tasks(c.ModelTasks()),
          Rewards(c.NewCityRewards()), Cities(c.ModelCities()), LevelRewards(c.ModelBuildingLevelRewards()),
          Fields(c.ModelFields()) {}

    ConfigValidation::Problems Check() const {
        // The tables are handed over by position, so their order here must follow the fields of
        // the argument CheckAll takes.
        return ConfigValidation::CheckAll({Buildings, Earnings, Generators, Experiences, Ships, Tasks,
                                           Rewards, Cities, LevelRewards, Fields});
    }

    // The catalogue row at `index` with a new condition and reward. A fresh
    // row, since a row keeps what it read of its texts.
    void SetTask(std::size_t index, const std::string& condition, const std::string& reward) {
        // The reference stays usable because the new row is built completely before it is assigned
        // over the old one. The same goes for a condition or reward that the caller passes
        // straight from this row.
        const ModelTask& t = Tasks.at(index);
        // Everything but the condition and reward is carried over, so the row gets no second fault
        // by accident.
        Tasks[index] = ModelTask(t.Id, t.Param, t.TaskType, t.TaskSubtype, t.TaskName, t.TaskDescription,
                                 t.AcceptLevel, condition, t.Weight, reward);
    }
    // Finds a row by what it counts and not by a fixed position, so the cases do not depend on
    // where it stands in the catalogue.
    std::size_t FirstTask(const std::string& param) const {
        for (std::size_t i = 0; i < Tasks.size(); ++i) {
            if (Tasks[i].Param == param) {
                return i;
            }
        }
        // ASSERT macros return without a value and cannot be used in a function that returns one.
        // This records the failure and lets the function go on.
        ADD_FAILURE() << "no task counts " << param;
        // Still a usable position if the catalogue has rows; the test has already been marked as
        // failed.
        return 0;
    }

    std::vector<Game::Models::ModelBuilding> Buildings;
    std::vector<Game::Models::ModelEarnings> Earnings;
    std::vector<Game::Models::ModelGenerator> Generators;
    std::vector<Game::Models::ModelExperience> Experiences;
    std::vector<Game::Models::ModelShip> Ships;
    std::vector<ModelTask> Tasks;
    Game::Models::NewCityRewards Rewards;
    // Copying this vector copies pointers, so the city objects are shared with the configuration
    // and with every other case. Changing one through here would leak into later cases; none of
    // the cases below does so.
    std::vector<std::shared_ptr<Game::Models::ModelCity>> Cities;
    std::vector<Game::Models::ModelBuildingLevelReward> LevelRewards;
    std::vector<Game::Models::ModelField> Fields;
};

// The small configuration's ladder holds New York at levels 0-14, London at
// 15-29 and Tokyo at 30-40; its user-level rows are two per city in that order.
constexpr std::size_t NewYorkSecond = 1;

// The compiler cannot work out Row from a lambda passed as a std::function, which is why the
// callers write the row type out.
template <class Row> void EraseIf(std::vector<Row>& rows, const std::function<bool(const Row&)>& match) {
    std::erase_if(rows, match);
}

TEST(ConfigValidationTest, EveryCheckFindsItsOneProblemAtItsBoundary) {
    // A problem is given as a piece of the message, not all of it. Several cases stop at the value
    // found, as in "ModelBuildings[3].Timer is -4.5", where a neighbouring case already checks the
    // rest of the wording.
    struct Case {
        const char* Name;
        // Receives a copy made for this case alone, so the cases may stand in any order.
        std::function<void(Config&)> Change;
        // The one problem; empty when the value is on the sound side of its bound.
        std::string Problem;
    };
    // Building levels are stored from 0 but reported from 1: a stored 4 at position 5 reads as
    // "level 5 where level 6" belongs. A task's AcceptLevel is shifted too, so -1 is reported as
    // 0. The Index of a user level and the LevelId of a ship are reported as stored, and positions
    // in brackets count from 0.
    const Case cases[] = {
        // The ladder.
        {"ladder empty", [](Config& c) { c.Buildings.clear(); }, "ModelBuildings is empty"},
        {"level missing",
         [](Config& c) {
             // Position 35 then holds the row with stored level 36, reported as 37 where 36
             // belongs. The later rows are all one off as well, yet only the first break is to be
             // reported.
             c.Buildings.erase(c.Buildings.begin() + 35);
             // The ladder is one level shorter now, so the last generator row goes too; otherwise
             // it could name a level beyond the top and add a second problem.
             c.Generators.pop_back();
         },
         "ModelBuildings[35] has level 37 where level 36 belongs"},
        {"level twice", [](Config& c) { c.Buildings[5].Level = 4; },
         "ModelBuildings[5] has level 5 where level 6"},
        {"city not playable", [](Config& c) { c.Buildings.back().City = City::ComingSoon; },
         "ModelBuildings[40] belongs to ComingSoon, which has no buildings"},
        {"city back to New York", [](Config& c) { c.Buildings[19].City = City::NewYork; },
         "ModelBuildings[19] is a NewYork building after London ones"},
        {"timer 0", [](Config& c) { c.Buildings[3].Timer = 0.f; },
         "ModelBuildings[3].Timer is 0; it must be above 0"},
        {"timer negative", [](Config& c) { c.Buildings[3].Timer = -4.5f; },
         "ModelBuildings[3].Timer is -4.5"},
        {"timer infinite", [](Config& c) { c.Buildings[3].Timer = Inf; }, "ModelBuildings[3].Timer is inf"},
        {"timer not a number", [](Config& c) { c.Buildings[3].Timer = NaN; },
         "ModelBuildings[3].Timer is nan"},
        {"pays nothing a cycle", [](Config& c) { c.Buildings[3].ProfitPerSec = BigDecimal(2, -1); },
         "ModelBuildings[3] pays 0 coins a cycle (ProfitPerSec .2 over 4.5 seconds)"},
        {"pays one coin a cycle",
         [](Config& c) {
             // Half a coin a second over 2 seconds is exactly 1 coin, the least a building may
             // pay. Pay is cut to whole coins, as the neighbouring cases show: .2 over 4.5 seconds
             // is .9 and counts as 0, while -1 over 4.5 is -4.5 and is reported as -4.
             c.Buildings[3].ProfitPerSec = BigDecimal(5, -1);
             // The timer has to change as well, since .5 over the usual 4.5 seconds would give 2
             // coins and miss the boundary.
             c.Buildings[3].Timer = 2.f;
         },
         ""},
        {"pays less than nothing", [](Config& c) { c.Buildings[3].ProfitPerSec = BigDecimal(-1, 0); },
         "ModelBuildings[3] pays -4 coins a cycle (ProfitPerSec -1 over 4.5 seconds)"},
        {"merge experience 0", [](Config& c) { c.Buildings[3].MergeExp = BigInteger(0); }, ""},
        {"merge experience negative", [](Config& c) { c.Buildings[3].MergeExp = BigInteger(-1); },
         "ModelBuildings[3].MergeExp is -1; it must be at least 0"},
        {"price 0", [](Config& c) { c.Buildings[3].BuildingPrice = BigInteger(0); }, ""},
        {"price negative", [](Config& c) { c.Buildings[3].BuildingPrice = BigInteger(-10); },
         "ModelBuildings[3].BuildingPrice is -10; it must be at least 0"},
        {"cost coefficient 0", [](Config& c) { c.Buildings[3].CostCoef = 0.f; },
         "ModelBuildings[3].CostCoef is 0; it must be above 0"},
        {"cost coefficient negative", [](Config& c) { c.Buildings[3].CostCoef = -1.15f; },
         "ModelBuildings[3].CostCoef is -1.15"},
        {"cost coefficient infinite", [](Config& c) { c.Buildings[3].CostCoef = Inf; },
         "ModelBuildings[3].CostCoef is inf"},
        {"a playable city without buildings",
         [](Config& c) {
             for (auto& b : c.Buildings) {
                 // Tokyo's buildings are handed to London instead of being erased. The ladder
                 // keeps its 41 levels, so the generator rows and ships still fit it.
                 b.City = b.City == City::Tokyo ? City::London : b.City;
             }
             // Tokyo's user levels must go along with its buildings, or they would be reported as
             // a second problem, like those of ComingSoon further down.
             EraseIf<Game::Models::ModelExperience>(c.Experiences,
                                                    [](const auto& row) { return row.City == City::Tokyo; });
         },
         "Tokyo can be opened but the ladder has no buildings for it"},
        {"too few buildings for a level reward", [](Config& c) { c.Buildings[29].City = City::Tokyo; },
         "a building-level reward names London level 15, beyond its 14 buildings"},
        // The offline bands.
        {"bands empty", [](Config& c) { c.Earnings.clear(); }, "ModelEarningses is empty"},
        {"first band after 0", [](Config& c) { c.Earnings[0].HoursMin = 1; },
         "ModelEarningses[0] starts at 1 hours instead of 0"},
        {"band of no length", [](Config& c) { c.Earnings[1].HoursMax = 2; },
         "ModelEarningses[1] ends at 2 hours, not after its start"},
        {"band overlapping", [](Config& c) { c.Earnings[1].HoursMin = 1; },
         "ModelEarningses[1] starts at 1 hours instead of 2"},
        {"multiplier 0", [](Config& c) { c.Earnings[1].RevenueMultiplier = 0.f; }, ""},
        {"multiplier negative", [](Config& c) { c.Earnings[1].RevenueMultiplier = -0.5f; },
         "ModelEarningses[1].RevenueMultiplier is -0.5; it must be at least 0"},
        {"multiplier not a number", [](Config& c) { c.Earnings[1].RevenueMultiplier = NaN; },
         "ModelEarningses[1].RevenueMultiplier is nan"},
        // The box generator.
        {"generator empty", [](Config& c) { c.Generators.clear(); }, "ModelGenerators is empty"},
        {"generator beyond the ladder", [](Config& c) { c.Generators[40].RandomLevelBuildingB = 41; },
         "ModelGenerators[40] names a level outside the 41 levels of the ladder"},
        {"generator below the ladder", [](Config& c) { c.Generators[3].RandomLevelBuildingA = -1; },
         "ModelGenerators[3] names a level outside"},
        {"gap of 0", [](Config& c) { c.Generators[3].RandomTimeGapSecMin = 0; },
         "ModelGenerators[3] has the gap 0..10 seconds; it needs 1 <= min <= max"},
        {"gap min above max", [](Config& c) { c.Generators[3].RandomTimeGapSecMin = 11; },
         "ModelGenerators[3] has the gap 11..10 seconds"},
        {"gap min equal to max", [](Config& c) { c.Generators[3].RandomTimeGapSecMin = 10; }, ""},
        {"generator weight negative", [](Config& c) { c.Generators[3].RandomWeightB = -1; },
         "ModelGenerators[3].RandomWeightB is -1; it must be at least 0"},
        {"generator weights both 0", [](Config& c) { c.Generators[3].RandomWeightA = 0; },
         "ModelGenerators[3] weighs both levels 0"},
        {"no generator row for a new game", [](Config& c) { c.Generators.erase(c.Generators.begin()); },
         "ModelGenerators has no row for level 1, the first of NewYork, so a new NewYork gets no boxes"},
        {"no generator row for a new London",
         [](Config& c) { c.Generators.erase(c.Generators.begin() + 15); },
         "no row for level 16, the first of London"},
        // The user levels.
        {"user levels empty", [](Config& c) { c.Experiences.clear(); }, "ModelExperiences is empty"},
        {"user level skipped", [](Config& c) { c.Experiences[NewYorkSecond].Index = 2; },
         "ModelExperiences[1] is NewYork level 2 where level 1 belongs"},
        {"same experience as the level before",
         [](Config& c) {
             // Equal is the boundary here: within a city each level needs strictly more experience
             // than the one before, so matching it is already a problem.
             c.Experiences[NewYorkSecond].LevelUpExperience = c.Experiences[0].LevelUpExperience;
         },
         "ModelExperiences[1] needs no more experience than the level before it"},
        {"less experience than the level before",
         [](Config& c) { c.Experiences[NewYorkSecond].LevelUpExperience = 9; },
         "ModelExperiences[1] needs no more experience"},
        {"first level left at 0", [](Config& c) { c.Experiences[0].LevelUpExperience = 0; },
         "ModelExperiences[0].LevelUpExperience is 0; it must be above 0"},
        {"first level left below 0", [](Config& c) { c.Experiences[0].LevelUpExperience = -6; },
         "ModelExperiences[0].LevelUpExperience is -6"},
        {"first level left at 1", [](Config& c) { c.Experiences[0].LevelUpExperience = 1; }, ""},
        {"no plots open", [](Config& c) { c.Experiences[0].MaxBuilding = 0; },
         "ModelExperiences[0].MaxBuilding is 0; it must be from 1 to 15"},
        {"every plot open", [](Config& c) { c.Experiences[0].MaxBuilding = 15; }, ""},
        {"more plots than the field opens", [](Config& c) { c.Experiences[0].MaxBuilding = 16; },
         "ModelExperiences[0].MaxBuilding is 16"},
        {"negative coin reward", [](Config& c) { c.Experiences[NewYorkSecond].LevelUpRewardCoins = -1240; },
         "ModelExperiences[1].LevelUpRewardCoins is -1240; it must be at least 0"},
        {"negative buks reward", [](Config& c) { c.Experiences[NewYorkSecond].LevelUpRewardBucks = -1; },
         "ModelExperiences[1].LevelUpRewardBucks is -1"},
        {"negative tourist limit",
         [](Config& c) { c.Experiences[NewYorkSecond].MaximumToursistsCount = -20; },
         "ModelExperiences[1].MaximumToursistsCount is -20"},
        {"quick build from another city",
         [](Config& c) { c.Experiences[NewYorkSecond].MinescreenBuildingLevelB = 15; },
         "ModelExperiences[1] names building level 16, outside NewYork's levels 1..15"},
        {"quick build at the city's last level",
         [](Config& c) { c.Experiences[NewYorkSecond].MinescreenBuildingLevelB = 14; }, ""},
        {"quick-build weight negative",
         [](Config& c) { c.Experiences[NewYorkSecond].MinescreenBuildingWeightA = -3; },
         "ModelExperiences[1].MinescreenBuildingWeightA is -3"},
        {"quick-build weights both 0",
         [](Config& c) {
             // Both weights are cleared because the problem concerns the pair: when neither level
             // weighs anything, a choice by weight has nothing to go on.
             c.Experiences[NewYorkSecond].MinescreenBuildingWeightA = 0;
             c.Experiences[NewYorkSecond].MinescreenBuildingWeightB = 0;
         },
         "ModelExperiences[1] weighs both levels 0"},
        {"a city without user levels",
         [](Config& c) {
             // Only the user levels are taken out and the buildings stay, the reverse of the case
             // that follows.
             EraseIf<Game::Models::ModelExperience>(c.Experiences,
                                                    [](const auto& row) { return row.City == City::Tokyo; });
         },
         "Tokyo has buildings but no user levels"},
        {"user levels of a city without buildings",
         [](Config& c) {
             // Starts from New York's first row, so everything but the city is already fit. Its
             // Index of 0 also suits the first level of a new city, which leaves the missing
             // buildings as the only problem.
             Game::Models::ModelExperience row = c.Experiences[0];
             row.City = City::ComingSoon;
             // Added at the end, so that the rows of the other cities stay together and in order.
             c.Experiences.push_back(row);
         },
         "ComingSoon has user levels but the ladder has no buildings for it"},
        // The ships.
        {"no ships", [](Config& c) { c.Ships.clear(); }, "ModelShips is empty"},
        {"ship at the same level as the one before",
         [](Config& c) { c.Ships[1].LevelId = c.Ships[0].LevelId; },
         "ModelShips[1] starts at a building level no higher than the ship before"},
        {"ship below the ladder", [](Config& c) { c.Ships[0].LevelId = -1; },
         "ModelShips[0] starts at building level -1, outside the 41 levels of the ladder"},
        {"ship beyond the ladder", [](Config& c) { c.Ships.back().LevelId = 41; },
         "ModelShips[7] starts at building level 41"},
        {"ship at the last level", [](Config& c) { c.Ships.back().LevelId = 40; }, ""},
        {"ship without tourists", [](Config& c) { c.Ships[0].TouristsCount = 0; }, ""},
        {"ship with negative tourists", [](Config& c) { c.Ships[0].TouristsCount = -5; },
         "ModelShips[0].TouristsCount is -5; it must be at least 0"},
        {"trip of no time", [](Config& c) { c.Ships[0].TripTime = Game::Utils::TimeSpan(); },
         "ModelShips[0].TripTime is 0; it must be above 0"},
        {"trip growth 0", [](Config& c) { c.Ships[0].TripTimeCoef = 0.f; },
         "ModelShips[0].TripTimeCoef is 0"},
        {"trip growth not a number", [](Config& c) { c.Ships[0].TripTimeCoef = NaN; },
         "ModelShips[0].TripTimeCoef is nan"},
        // The task catalogue.
        {"catalogue empty", [](Config& c) { c.Tasks.clear(); }, "the task list is empty"},
        {"no login reward",
         [](Config& c) {
             // All rows of the type have to go, since a single one left would satisfy the check.
             EraseIf<ModelTask>(
                 c.Tasks, [](const ModelTask& t) { return t.TaskType == ModelTask::TaskTypeDailyReward; });
         },
         "the task list has no login-reward rows (task type 4)"},
        {"accepted below level 1", [](Config& c) { c.Tasks[0].AcceptLevel = -1; },
         "TasksList[0].AcceptLevel is 0; it must be at least 1"},
        {"weight negative", [](Config& c) { c.Tasks[0].Weight = -1; }, "TasksList[0].Weight is -1"},
        {"weight 0", [](Config& c) { c.Tasks[0].Weight = 0; }, ""},
        {"target 0", [](Config& c) { c.SetTask(0, "0", c.Tasks[0].Reward); },
         "TasksList[0].CompleteCondition '0' has the target 0; it must be at least 1"},
        {"target 1", [](Config& c) { c.SetTask(0, "1", c.Tasks[0].Reward); }, ""},
        {"building level beyond the ladder",
         [](Config& c) {
             const std::size_t get = c.FirstTask("get");
             // The part before the bar is a stored building level, so 41 is reported as level 42.
             // The row keeps its own reward, which leaves the condition as the only change.
             c.SetTask(get, "41|10", c.Tasks[get].Reward);
         },
         "counts buildings of level 42, outside the 41 levels of the ladder"},
        {"building level at the top of the ladder",
         [](Config& c) {
             const std::size_t get = c.FirstTask("get");
             // Stored level 40 is the 41st and last of the ladder, so the limit itself is allowed.
             c.SetTask(get, "40|10", c.Tasks[get].Reward);
         },
         ""},
        {"reward of neither kind", [](Config& c) { c.SetTask(0, c.Tasks[0].CompleteCondition, "3|5"); },
         "TasksList[0].Reward '3|5' pays neither coins (1) nor buks (2)"},
        {"reward negative", [](Config& c) { c.SetTask(0, c.Tasks[0].CompleteCondition, "2|-5"); },
         "TasksList[0].Reward amount is -5; it must be at least 0"},
        // The new-city rewards.
        {"no new-city rewards", [](Config& c) { c.Rewards.Rewards.clear(); },
         "the new-city reward list is empty"},
        {"new-city coins negative", [](Config& c) { c.Rewards.Rewards[0].LevelUpRewardCoins = -1; },
         "Rewards[0].LevelUpRewardCoins is -1; it must be at least 0"},
        {"new-city buks negative", [](Config& c) { c.Rewards.Rewards[1].LevelUpRewardBucks = -1; },
         "Rewards[1].LevelUpRewardBucks is -1"},
        {"new-city reward 0", [](Config& c) { c.Rewards.Rewards[1].LevelUpRewardCoins = 0; }, ""},
        {"a city opened without its reward",
         [](Config& c) {
             // Only the reward is removed. Tokyo can still be opened and keeps its buildings and
             // user levels, so nothing else is amiss.
             std::erase_if(c.Rewards.Rewards, [](const auto& row) { return row.City == City::Tokyo; });
         },
         "no new-city reward for Tokyo"},
    };
    const std::unique_ptr<Game::Services::ServiceConf> conf = Testing::SmallConfig::Make();
    // Stops the test here if no configuration could be made, before it is dereferenced.
    ASSERT_TRUE(conf);
    // The unchanged configuration must give no problem at all. Without this, a fault already in it
    // would make every case below fail, or appear to find something it did not cause.
    ASSERT_EQ(Config(*conf).Check(), ConfigValidation::Problems{});
    for (const Case& c : cases) {
        // Adds the name of the case to any failure in this pass of the loop, since all cases share
        // the same few checks.
        SCOPED_TRACE(c.Name);
        // A new copy for each pass, so the change a case makes ends with it.
        Config config(*conf);
        c.Change(config);
        const ConfigValidation::Problems problems = config.Check();
        if (c.Problem.empty()) {
            // The sound side of a bound must give an empty list, which catches a check that is one
            // step too strict.
            EXPECT_EQ(problems, ConfigValidation::Problems{});
        } else {
            // Exactly one problem, so a fault that sets off a second check fails too, and the
            // summary then shows what was found. This must be fatal because the next line reads
            // the first entry; it also ends the whole test, leaving later cases unrun.
            ASSERT_EQ(problems.size(), 1u) << ConfigValidation::Summary(problems);
            // The expected text may stand anywhere in the message, as with the generator row
            // missing for London, where it leaves out the beginning.
            EXPECT_NE(problems[0].find(c.Problem), std::string::npos) << problems[0];
        }
    }
}

TEST(ConfigValidationTest, ASummaryNamesTheFirstProblemsAndHowManyThereAre) {
    // No problems give an empty text, without any count or separator.
    EXPECT_EQ(ConfigValidation::Summary({}), "");
    EXPECT_EQ(ConfigValidation::Summary({"a", "b", "c"}), "a; b; c");
    // Of five problems the first three are listed and the other two only counted, followed by the
    // total. Three, as above, are listed in full with no count after them.
    EXPECT_EQ(ConfigValidation::Summary({"a", "b", "c", "d", "e"}),
              "a; b; c (and 2 more, 5 problems in all)");
}

} // namespace
