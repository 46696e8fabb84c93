/*
 * Walks the tables row by row and collects a sentence for each broken rule instead of stopping at
 * the first, so one pass can show several faults. A check whose own table is empty reports just
 * that and returns. The building ladder is the reference for the rest: Slices reduces it to a
 * first and last row per city, and the other checks compare the levels they name with those bounds
 * or with the ladder's size. Row positions stand for levels there, which holds only for a ladder
 * that passed CheckBuildings, so CheckAll runs that check first and lets its result decide which
 * others run.
 */
#include "core/config/ConfigValidation.h"

#include "core/config/FieldRange.h"

#include <algorithm>
#include <map>
#include <optional>

namespace Game::Services {

namespace {

using Problems = ConfigValidation::Problems;

// The two bounds differ at 0 itself: a weight, a multiplier or a tourist count may be 0, while a
// timer, a trip time or a growth coefficient may not.
constexpr FieldRange AtLeastZero = FieldRange::AtLeast(0);
constexpr FieldRange AboveZero = FieldRange::Above(0);

// The index is the position in the vector, counted from 0, so the third ship is "ModelShips[2]"
// even though many messages go on to count levels from 1.
std::string Row(std::string_view table, std::size_t index) {
    return std::string(table) + "[" + std::to_string(index) + "]";
}

std::string Field(std::string_view table, std::size_t index, std::string_view field) {
    return Row(table, index) + "." + std::string(field);
}

std::string CityName(Config::City city) {
    return std::string(EnumName(city));
}

// The cities that may own rows of the ladder. CheckBuildings reports a row of any other city and
// Slices leaves it out, so a new city has to be listed here before its buildings are accepted.
bool IsPlayableCity(Config::City city) {
    return city == Config::City::NewYork || city == Config::City::London || city == Config::City::Tokyo;
}

// The range decides and words the problem; an empty optional means the value fits and nothing is
// added. Callers that need to know the outcome compare the size of the list before and after.
template <class Number>
void Check(Problems& problems, const FieldRange& range, const std::string& field, Number value) {
    if (std::optional<std::string> problem = range.Problem(field, value)) {
        problems.push_back(std::move(*problem));
    }
}

// Big integers are compared directly rather than passed to Check as a plain number. The wording of
// the limit still comes from AtLeastZero, so both kinds of message describe the same bound alike.
void CheckNotNegative(Problems& problems, const std::string& field, const Utils::BigInteger& value) {
    if (value < 0) {
        problems.push_back(field + " is " + value.ToString() + "; it must be " + AtLeastZero.Describe());
    }
}

// The weights of a two-level pick: neither below 0, and something to weigh.
void CheckWeights(Problems& problems, std::string_view table, std::size_t index, std::string_view nameA,
                  int weightA, std::string_view nameB, int weightB) {
    // One weight of 0 is fine, since the other level then takes every draw: 0 and 5 pass. 0 and 0
    // add the single problem below, and -1 and 5 add only the one for the negative weight.
    const std::size_t before = problems.size();
    Check(problems, AtLeastZero, Field(table, index, nameA), weightA);
    Check(problems, AtLeastZero, Field(table, index, nameB), weightB);
    if (problems.size() == before && weightA == 0 && weightB == 0) {
        problems.push_back(Row(table, index) + " weighs both levels 0; one weight must be above 0");
    }
}

// The global levels of each playable city's slice of the ladder, first and
// last.
struct Slice {
    int First = 0;
    int Last = 0;
};

// Positions, not the rows' own Level, become the bounds. With rows 0 to 2 in NewYork and 3 to 4 in
// London the result is {0, 2} and {3, 4}. A city without rows gets no entry, which callers must
// test for before they use its slice.
std::map<Config::City, Slice> Slices(const std::vector<Models::ModelBuilding>& ladder) {
    std::map<Config::City, Slice> slices;
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        if (!IsPlayableCity(ladder[i].City)) {
            continue;
        }
        const int level = static_cast<int>(i);
        // try_emplace leaves an existing entry alone, so First stays at the city's first row and
        // later rows only move Last. This gives a true slice only when the city's rows are
        // contiguous, as CheckBuildings demands.
        const auto [slice, added] = slices.try_emplace(ladder[i].City, Slice{level, level});
        if (!added) {
            slice->second.Last = level;
        }
    }
    return slices;
}

std::string LadderSize(const std::vector<Models::ModelBuilding>& ladder) {
    return "the " + std::to_string(ladder.size()) + " levels of the ladder";
}

} // namespace

// Judges the rows first, then the code tables that depend on them. The problems of both parts
// count as a ladder failure in CheckAll.
Problems ConfigValidation::CheckBuildings(const Tables& tables) {
    constexpr std::string_view Table = "ModelBuildings";
    const std::vector<Models::ModelBuilding>& rows = tables.Buildings;
    Problems problems;
    if (rows.empty()) {
        problems.emplace_back("ModelBuildings is empty");
        return problems;
    }
    // Only the first level out of place: after a missing level every later
    // row is out of place too.
    bool levelsInPlace = true;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Models::ModelBuilding& row = rows[i];
        // Level is 0-based and must equal the row's index, because other checks use the index as
        // the level. If level 3 is missing, row 2 holds Level 3 and the message reads "has level 4
        // where level 3 belongs".
        if (levelsInPlace && row.Level != static_cast<int>(i)) {
            problems.push_back(Row(Table, i) + " has level " + std::to_string(row.Level + 1) +
                               " where level " + std::to_string(i + 1) + " belongs");
            levelsInPlace = false;
        }
        // The order test relies on the numeric order of the City enum. Each row is compared only
        // with its neighbour, so for NewYork, London, NewYork, NewYork just the third row is
        // reported, not the fourth as well.
        if (!IsPlayableCity(row.City)) {
            problems.push_back(Row(Table, i) + " belongs to " + CityName(row.City) +
                               ", which has no buildings");
        } else if (i > 0 && static_cast<int>(row.City) < static_cast<int>(rows[i - 1].City)) {
            problems.push_back(
                Row(Table, i) + " is a " + CityName(row.City) + " building after " +
                CityName(rows[i - 1].City) +
                " ones: a city's buildings come together, in the order NewYork, London, Tokyo");
        }
        // The payout is worked out only for a timer that passed; a timer of 0 would otherwise be
        // reported twice, once for itself and once for the payout of 0 it causes.
        const std::size_t before = problems.size();
        Check(problems, AboveZero, Field(Table, i, "Timer"), row.Timer);
        if (problems.size() == before) {
            // The same payout as the income plugin: the whole part of rate x timer.
            const Utils::BigInteger payout =
                (row.ProfitPerSec * Platform::Utils::BigDecimal::FromFloat(row.Timer)).FloorBigInteger();
            // The fraction is cut off before the test: a rate of 0.4 over 2 seconds makes 0.8,
            // which pays 0 coins and fails, while 0.5 over 2 seconds pays exactly 1 and passes.
            if (payout < 1) {
                problems.push_back(Row(Table, i) + " pays " + payout.ToString() +
                                   " coins a cycle (ProfitPerSec " + row.ProfitPerSec.ToString() + " over " +
                                   FieldRange::NumberText(row.Timer) +
                                   " seconds); a cycle must pay at least 1");
            }
        }
        CheckNotNegative(problems, Field(Table, i, "MergeExp"), row.MergeExp);
        CheckNotNegative(problems, Field(Table, i, "BuildingPrice"), row.BuildingPrice);
        Check(problems, AboveZero, Field(Table, i, "CostCoef"), row.CostCoef);
    }
    // The code tables open cities and reward levels the ladder must hold.
    const std::map<Config::City, Slice> slices = Slices(rows);
    // Cities still in development may lack buildings, so the ladder can be extended before they
    // open. The pointers are dereferenced untested, so the list must hold no null.
    for (const std::shared_ptr<Models::ModelCity>& city : tables.Cities) {
        if (city->CityAvailableState != Config::CityAvailableState::InDevelopment &&
            !slices.contains(city->CityAlias)) {
            problems.push_back(CityName(city->CityAlias) +
                               " can be opened but the ladder has no buildings for it");
        }
    }
    // A reward's Level is 0-based within its city, unlike the ladder's global levels, so it is
    // compared with the city's number of buildings. With 5 buildings, Level 4 is the last that
    // fits; Level 5 is reported as level 6. A city without a slice is passed over, since the loop
    // above reports it if it can be opened.
    for (const Models::ModelBuildingLevelReward& reward : tables.LevelRewards) {
        const auto slice = slices.find(reward.City);
        const int count = slice == slices.end() ? 0 : slice->second.Last - slice->second.First + 1;
        if (slice != slices.end() && reward.Level >= count) {
            problems.push_back("a building-level reward names " + CityName(reward.City) + " level " +
                               std::to_string(reward.Level + 1) + ", beyond its " + std::to_string(count) +
                               " buildings");
        }
    }
    return problems;
}

Problems ConfigValidation::CheckEarnings(const Tables& tables) {
    constexpr std::string_view Table = "ModelEarningses";
    const std::vector<Models::ModelEarnings>& rows = tables.Earnings;
    Problems problems;
    if (rows.empty()) {
        problems.emplace_back("ModelEarningses is empty");
        return problems;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Models::ModelEarnings& row = rows[i];
        // Each start is held against the end of the row before, which catches gaps and overlaps
        // alike. Bands 0..2 and 2..8 pass; 0..2 and 3..8 give "starts at 3 hours instead of 2".
        const int expectedMin = i == 0 ? 0 : rows[i - 1].HoursMax;
        if (row.HoursMin != expectedMin) {
            problems.push_back(Row(Table, i) + " starts at " + std::to_string(row.HoursMin) +
                               " hours instead of " + std::to_string(expectedMin));
        }
        // An empty band, such as 2..2, fails too. Together with the matching starts this makes the
        // bands rise strictly.
        if (row.HoursMax <= row.HoursMin) {
            problems.push_back(Row(Table, i) + " ends at " + std::to_string(row.HoursMax) +
                               " hours, not after its start");
        }
        Check(problems, AtLeastZero, Field(Table, i, "RevenueMultiplier"), row.RevenueMultiplier);
    }
    return problems;
}

// Needs the ladder as well as its own table: the levels a row names are global, 0-based ladder
// levels.
Problems ConfigValidation::CheckGenerators(const Tables& tables) {
    constexpr std::string_view Table = "ModelGenerators";
    const std::vector<Models::ModelGenerator>& rows = tables.Generators;
    Problems problems;
    if (rows.empty()) {
        problems.emplace_back("ModelGenerators is empty");
        return problems;
    }
    const int levelCount = static_cast<int>(tables.Buildings.size());
    // The upper bound is exclusive because levels are indices: with 30 buildings, 29 is the last
    // level that passes. An empty ladder accepts none.
    const auto onLadder = [levelCount](int level) { return level >= 0 && level < levelCount; };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Models::ModelGenerator& row = rows[i];
        // The three levels share one problem, however many of them are off the ladder.
        if (!onLadder(row.MaxBuildingLevel) || !onLadder(row.RandomLevelBuildingA) ||
            !onLadder(row.RandomLevelBuildingB)) {
            problems.push_back(Row(Table, i) + " names a level outside " + LadderSize(tables.Buildings));
        }
        // Equal ends are allowed, so 5..5 is a fixed gap. 0..5 fails on the minimum and 10..5 on
        // the order.
        if (row.RandomTimeGapSecMin < 1 || row.RandomTimeGapSecMin > row.RandomTimeGapSecMax) {
            problems.push_back(Row(Table, i) + " has the gap " + std::to_string(row.RandomTimeGapSecMin) +
                               ".." + std::to_string(row.RandomTimeGapSecMax) +
                               " seconds; it needs 1 <= min <= max");
        }
        CheckWeights(problems, Table, i, "RandomWeightA", row.RandomWeightA, "RandomWeightB",
                     row.RandomWeightB);
    }
    // A city's highest level starts at its first building; without a row for
    // it the generator has nothing to draw from.
    for (const auto& [city, slice] : Slices(tables.Buildings)) {
        const int first = slice.First;
        const bool found = std::any_of(rows.begin(), rows.end(), [first](const Models::ModelGenerator& row) {
            return row.MaxBuildingLevel == first;
        });
        if (!found) {
            problems.push_back("ModelGenerators has no row for level " + std::to_string(first + 1) +
                               ", the first of " + CityName(city) + ", so a new " + CityName(city) +
                               " gets no boxes");
        }
    }
    return problems;
}

// Rows of different cities may be interleaved, because progress is followed per city through the
// map of previous rows. Only the order within a city counts.
Problems ConfigValidation::CheckExperiences(const Tables& tables) {
    constexpr std::string_view Table = "ModelExperiences";
    const std::vector<Models::ModelExperience>& rows = tables.Experiences;
    Problems problems;
    if (rows.empty()) {
        problems.emplace_back("ModelExperiences is empty");
        return problems;
    }
    const std::map<Config::City, Slice> slices = Slices(tables.Buildings);
    // Only plots in the Available state count, so a user level cannot promise more buildings than
    // there are plots to open.
    const int openablePlots = static_cast<int>(
        std::count_if(tables.Fields.begin(), tables.Fields.end(), [](const Models::ModelField& field) {
            return field.State == Models::FieldState::Available;
        }));
    const FieldRange plots = FieldRange::Between(1, openablePlots);
    // The last row seen per city, to check each city's rows in their order.
    std::map<Config::City, const Models::ModelExperience*> previous;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Models::ModelExperience& row = rows[i];
        // The lookup inserts a null pointer for a city seen for the first time, which marks this
        // row as the city's first: its Index must be 0 and there is no earlier experience to
        // compare with.
        const Models::ModelExperience* before = previous[row.City];
        // The count goes on from the Index actually found, not from the one expected. For 0, 1, 3,
        // 4 only the row with 3 is reported, since 4 follows 3 correctly.
        const int expectedIndex = before ? before->Index + 1 : 0;
        if (row.Index != expectedIndex) {
            problems.push_back(Row(Table, i) + " is " + CityName(row.City) + " level " +
                               std::to_string(row.Index) + " where level " + std::to_string(expectedIndex) +
                               " belongs");
        }
        // Equal thresholds fail as well: two levels that need the same experience would be passed
        // together. The first row of a city has no predecessor and is held against 0 instead.
        if (before && row.LevelUpExperience <= before->LevelUpExperience) {
            problems.push_back(Row(Table, i) + " needs no more experience than the level before it");
        } else if (!before && row.LevelUpExperience <= 0) {
            // Left at once: a new player never sees this level.
            problems.push_back(Field(Table, i, "LevelUpExperience") + " is " +
                               row.LevelUpExperience.ToString() + "; it must be " + AboveZero.Describe());
        }
        Check(problems, plots, Field(Table, i, "MaxBuilding"), row.MaxBuilding);
        CheckNotNegative(problems, Field(Table, i, "LevelUpRewardCoins"), row.LevelUpRewardCoins);
        CheckNotNegative(problems, Field(Table, i, "LevelUpRewardBucks"), row.LevelUpRewardBucks);
        CheckNotNegative(problems, Field(Table, i, "MaximumToursistsCount"), row.MaximumToursistsCount);
        // Quick-build and golden boxes draw the city's own buildings.
        const auto slice = slices.find(row.City);
        // A city without buildings has no bounds to test against. It is reported once after the
        // loop instead of once for each of its rows.
        if (slice != slices.end()) {
            // Both levels are global ladder levels, so the bounds are the slice's own First and
            // Last. The break keeps it to one problem per row even when both levels lie outside.
            for (int level : {row.MinescreenBuildingLevelA, row.MinescreenBuildingLevelB}) {
                if (level < slice->second.First || level > slice->second.Last) {
                    problems.push_back(Row(Table, i) + " names building level " + std::to_string(level + 1) +
                                       ", outside " + CityName(row.City) + "'s levels " +
                                       std::to_string(slice->second.First + 1) + ".." +
                                       std::to_string(slice->second.Last + 1));
                    break;
                }
            }
        }
        CheckWeights(problems, Table, i, "MinescreenBuildingWeightA", row.MinescreenBuildingWeightA,
                     "MinescreenBuildingWeightB", row.MinescreenBuildingWeightB);
        // Stored only after the row's checks, which still need the earlier one. It also replaces
        // the null the lookup inserted, so no entry is null once the loop ends. The pointers stay
        // valid because the table is not changed during the check.
        previous[row.City] = &row;
    }
    // The two loops compare the cities in both directions: buildings without user levels here,
    // user levels without buildings below. Each city at fault gives one problem.
    for (const auto& [city, slice] : slices) {
        if (!previous.contains(city)) {
            problems.push_back(CityName(city) + " has buildings but no user levels");
        }
    }
    for (const auto& [city, last] : previous) {
        if (!slices.contains(city)) {
            problems.push_back(CityName(city) + " has user levels but the ladder has no buildings for it");
        }
    }
    return problems;
}

// Ships are expected in the order of the building levels they start at, and that level is a
// 0-based ladder index.
Problems ConfigValidation::CheckShips(const Tables& tables) {
    constexpr std::string_view Table = "ModelShips";
    const std::vector<Models::ModelShip>& rows = tables.Ships;
    Problems problems;
    if (rows.empty()) {
        problems.emplace_back("ModelShips is empty");
        return problems;
    }
    const int levelCount = static_cast<int>(tables.Buildings.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Models::ModelShip& row = rows[i];
        // A row gets at most one problem about its level: the range is tested only if the order
        // holds. The first ship has nothing to follow, so for it only the range counts. With 30
        // buildings, LevelId 29 passes and 30 does not.
        if (i > 0 && row.LevelId <= rows[i - 1].LevelId) {
            problems.push_back(Row(Table, i) + " starts at a building level no higher than the ship before");
        } else if (row.LevelId < 0 || row.LevelId >= levelCount) {
            problems.push_back(Row(Table, i) + " starts at building level " + std::to_string(row.LevelId) +
                               ", outside " + LadderSize(tables.Buildings) + " (counted from 0)");
        }
        Check(problems, AtLeastZero, Field(Table, i, "TouristsCount"), row.TouristsCount);
        // The duration is tested in total seconds, so a trip of minutes or hours passes by its
        // whole length, not by its seconds part.
        Check(problems, AboveZero, Field(Table, i, "TripTime"), row.TripTime.TotalSeconds());
        Check(problems, AboveZero, Field(Table, i, "TripTimeCoef"), row.TripTimeCoef);
    }
    return problems;
}

Problems ConfigValidation::CheckTasks(const Tables& tables) {
    constexpr std::string_view Table = "TasksList";
    const std::vector<ModelTask>& rows = tables.Tasks;
    Problems problems;
    if (rows.empty()) {
        problems.emplace_back("the task list is empty");
        return problems;
    }
    // One login row anywhere in the list is enough. Its absence is a fault of the table as a
    // whole, so the message names no row.
    const bool hasLogin = std::any_of(rows.begin(), rows.end(), [](const ModelTask& row) {
        return row.TaskType == ModelTask::TaskTypeDailyReward;
    });
    if (!hasLogin) {
        problems.emplace_back("the task list has no login-reward rows (task type 4)");
    }
    const int levelCount = static_cast<int>(tables.Buildings.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // AcceptLevel is stored 0-based and tested as the data writes it: 0 is checked as 1 and
        // passes, -1 is checked as 0 and fails. The conversion to double comes before the
        // addition, so the +1 cannot overflow an integer.
        const ModelTask& row = rows[i];
        // The data counts accept levels from 1.
        Check(problems, FieldRange::AtLeast(1), Field(Table, i, "AcceptLevel"),
              static_cast<double>(row.AcceptLevel) + 1);
        Check(problems, AtLeastZero, Field(Table, i, "Weight"), row.Weight);
        // The message quotes the raw text next to the target read from it, so a condition that was
        // written wrongly can be found in the data.
        if (row.CompleteConditionValue() < 1) {
            problems.push_back(Field(Table, i, "CompleteCondition") + " '" + row.CompleteCondition +
                               "' has the target " + row.CompleteConditionValue().ToString() +
                               "; it must be at least 1");
        }
        // Only for "get" is the condition's index taken as a building level; for other values of
        // Param it is not held against the ladder.
        if (row.Param == "get" &&
            (row.CompleteConditionIndex() < 0 || row.CompleteConditionIndex() >= levelCount)) {
            problems.push_back(Row(Table, i) + " counts buildings of level " +
                               std::to_string(row.CompleteConditionIndex() + 1) + ", outside " +
                               LadderSize(tables.Buildings));
        }
        // The amount is judged only for a reward of coins or buks. Any other type is already a
        // problem, and its amount would have no meaning to check.
        if (row.RewardType() != ModelTask::RewardTypeCoins &&
            row.RewardType() != ModelTask::RewardTypeBucks) {
            problems.push_back(Field(Table, i, "Reward") + " '" + row.Reward +
                               "' pays neither coins (1) nor buks (2)");
        } else {
            CheckNotNegative(problems, Field(Table, i, "Reward") + " amount", row.RewardValue());
        }
    }
    return problems;
}

// Rewards are matched by city, not by position, so the rows may stand in any order.
Problems ConfigValidation::CheckNewCityRewards(const Tables& tables) {
    constexpr std::string_view Table = "Rewards";
    const std::vector<Models::ModelNewCityReward>& rows = tables.NewCityRewards.Rewards;
    Problems problems;
    if (rows.empty()) {
        problems.emplace_back("the new-city reward list is empty");
        return problems;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        CheckNotNegative(problems, Field(Table, i, "LevelUpRewardCoins"), rows[i].LevelUpRewardCoins);
        CheckNotNegative(problems, Field(Table, i, "LevelUpRewardBucks"), rows[i].LevelUpRewardBucks);
    }
    // Every city after the first that can be opened is opened with its reward.
    for (std::size_t c = 1; c < tables.Cities.size(); ++c) {
        const Models::ModelCity& city = *tables.Cities[c];
        if (city.CityAvailableState != Config::CityAvailableState::InDevelopment &&
            std::none_of(rows.begin(), rows.end(),
                         [&](const Models::ModelNewCityReward& row) { return row.City == city.CityAlias; })) {
            problems.push_back("no new-city reward for " + CityName(city.CityAlias));
        }
    }
    return problems;
}

// The ladder's problems stay at the front of the list, so Summary, which quotes from the front,
// shows them before the others.
Problems ConfigValidation::CheckAll(const Tables& tables) {
    Problems problems = CheckBuildings(tables);
    // Against a broken ladder every level the other tables name would look
    // wrong; those follow-on problems wait until the ladder is mended.
    const bool ladderFit = problems.empty();
    // The checks are plain function pointers of one type, which lets the loop recognise a check by
    // its address. Earnings and new-city rewards name no ladder level, so they are judged even
    // when the ladder is broken. A new check added here is skipped in that case unless the
    // condition exempts it.
    for (const auto check : {&CheckEarnings, &CheckGenerators, &CheckExperiences, &CheckShips, &CheckTasks,
                             &CheckNewCityRewards}) {
        if (!ladderFit && check != &CheckEarnings && check != &CheckNewCityRewards) {
            continue;
        }
        Problems found = check(tables);
        problems.insert(problems.end(), std::make_move_iterator(found.begin()),
                        std::make_move_iterator(found.end()));
    }
    return problems;
}

// Five problems give the first three, joined by "; ", and then " (and 2 more, 5 problems in all)".
// Exactly three get no such ending, and an empty list gives an empty text.
std::string ConfigValidation::Summary(const Problems& problems) {
    constexpr std::size_t Shown = 3;
    std::string text;
    for (std::size_t i = 0; i < problems.size() && i < Shown; ++i) {
        if (!text.empty()) {
            text += "; ";
        }
        text += problems[i];
    }
    if (problems.size() > Shown) {
        text += " (and " + std::to_string(problems.size() - Shown) + " more, " +
                std::to_string(problems.size()) + " problems in all)";
    }
    return text;
}

} // namespace Game::Services
