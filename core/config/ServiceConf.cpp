/*
 * Builds the game's configuration from code tables, a built-in JSON resource and remote values,
 * judging new tables together with the ones they would sit beside. Create registers the remote
 * keys, converts the resource, fills in the code tables and checks the whole before handing the
 * object out. Remote texts then arrive through the registered setters: settings pass through
 * ConvertSettings and AdoptSettings, tasks and rewards through their own Update methods. Those
 * methods work on local rows and move them into the members last, so a refused table leaves the
 * one in use untouched.
 */
#include "core/config/ServiceConf.h"

#include "core/config/ConfigError.h"
#include "core/config/ConfigValidation.h"
#include "core/config/FieldRange.h"
#include "core/config/RemoteNewCityRewards.h"
#include "core/config/SettingsContainer.h"
#include "core/config/Tasks.h"
#include "framework/Log.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace Game::Services {

using Utils::Log;

namespace {

constexpr std::string_view Tag = "[ServiceConf] ";

// Turns the library's parse failure into a ConfigError, the type the setters report an unusable
// text with.
nlohmann::json ParseJson(std::string_view text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw ConfigError(std::string("not valid JSON: ") + error.what());
    }
}

// Only logs. The caller has to drop the refused rows itself or return before assigning them.
void LogRejection(std::string_view key, std::string_view table, const ConfigValidation::Problems& problems) {
    Log::Error(std::string(Tag) + "Rejected a remote table, the one in use stays: '" + std::string(key) +
               "' " + std::string(table) + ": " + ConfigValidation::Summary(problems));
}

// A tunable's setter that takes only values in the field's range. Another
// value is logged with the key and the value in use stays; like a refused
// table, it does not stop the keys after it.
template <class Number>
std::function<void(Number)> InRange(std::string_view key, FieldRange range, std::function<void(Number)> set) {
    // The key is copied into a string because the returned setter is stored and may outlive the
    // view it was made from.
    return [key = std::string(key), range, set = std::move(set)](Number value) {
        if (std::optional<std::string> problem = range.Problem("'" + key + "'", value)) {
            Log::Error(std::string(Tag) + "Refused a value, the one in use stays: " + *problem);
            return;
        }
        set(value);
    };
}

constexpr FieldRange NotNegative = FieldRange::AtLeast(0);
constexpr FieldRange Chance = FieldRange::Between(0, 1);
constexpr FieldRange Coefficient = FieldRange::Above(0);

} // namespace

ServiceConf::ServiceConf(Environment environment, int configVersion)
    : mApplicationEnvironment(environment), mConfigVersion(configVersion) {}

// The object stays local until the last check has passed. Each failure returns a result with a
// null Conf, and the half-filled configuration is destroyed on the way out.
ServiceConf::CreateResult ServiceConf::Create(Environment environment, int configVersion,
                                              const TextResourceLoader& loader) {
    // Plain new, because the constructor is private and std::make_unique cannot reach it.
    std::unique_ptr<ServiceConf> conf(new ServiceConf(environment, configVersion));
    conf->RegisterRemoteKeys();

    const auto fail = [](const std::string& problem) {
        CreateResult result;
        result.Error = std::string(DefaultConfigPath) + ": " + problem;
        Log::Error(std::string(Tag) +
                   "The built-in configuration is unusable, the game cannot start: " + result.Error);
        return result;
    };

    // Empty text has to be stopped here: ConvertSettings takes it as nothing to do and would
    // return without an error, so the failure would be reported as a missing version.
    const std::string text = LoadFromLocalFile(loader);
    if (text.empty()) {
        return fail("the resource is missing or empty");
    }
    ConvertedSettings settings;
    try {
        // The catch is wider than ConfigError because GetEnvSettings throws std::out_of_range for
        // an environment it does not know.
        settings = conf->ConvertSettings(text);
    } catch (const std::exception& error) {
        return fail(error.what());
    }
    // A bad row comes back in Error instead of being thrown. UpdateSettings can still use the
    // tables converted before it, but at start-up a partial set is as bad as none.
    if (settings.Error) {
        return fail(*settings.Error);
    }
    // A container without a list for this environment and a list without this version both end
    // here.
    if (!settings.VersionFound) {
        return fail("it has no " + std::string(EnumName(environment)) + " settings of version " +
                    std::to_string(configVersion));
    }
    // There is no table in use to fall back on: every list must be there.
    std::vector<std::string> missing;
    // Collects the names instead of failing at the first, so that one message can report several
    // absent lists.
    const auto take = [&missing](auto& table, auto& rows, std::string_view name) {
        if (rows) {
            table = std::move(*rows);
        } else {
            missing.push_back(std::string(name) + " is missing");
        }
    };
    take(conf->mModelBuildings, settings.Buildings, "ModelBuildings");
    take(conf->mModelEarningses, settings.Earnings, "ModelEarningses");
    take(conf->mModelGenerators, settings.Generators, "ModelGenerators");
    take(conf->mModelExperiences, settings.Experiences, "ModelExperiences");
    if (!missing.empty()) {
        return fail(ConfigValidation::Summary(missing));
    }
    // The resource's ships only had to convert: the code ships replace them.
    conf->AssignCodeTables();
    // The resource is held to the same checks as a remote text, together with
    // the code tables it must fit.
    const ConfigValidation::Problems problems =
        ConfigValidation::CheckAll(conf->TablesWith(nullptr, nullptr, nullptr));
    // The checks run on the members after both the resource rows and the code tables are in place;
    // run earlier, they would judge the resource against empty tables.
    if (!problems.empty()) {
        return fail(ConfigValidation::Summary(problems));
    }
    CreateResult result;
    result.Conf = std::move(conf);
    return result;
}

// The setters capture this, so the object must stay at one address; it cannot be copied and lives
// behind a unique_ptr. The order matters too: the settings text comes before the rewards and the
// tasks, so those are checked against a ladder that the same fetch has already replaced.
void ServiceConf::RegisterRemoteKeys() {
    Platform::Analytics::RemoteConfigParameters& p = mRemoteConfigParameters;
    // A JSON key's setter throws ConfigError for a text it cannot use; the
    // registry reports that as a failed Set and the tables keep what they had.
    // A number runs through its field's range first; the defaults do too.
    const auto addInt = [&p](std::string_view key, FieldRange range, std::function<void(int)> set,
                             int value) {
        // The range is enforced only in this wrapper. A direct call of a setter such as
        // SetInterStartLevel stores the value as it is.
        p.AddInt(std::string(key), InRange<int>(key, range, std::move(set)), value);
    };
    const auto addFloat = [&p](std::string_view key, FieldRange range, std::function<void(float)> set,
                               float value) {
        p.AddFloat(std::string(key), InRange<float>(key, range, std::move(set)), value);
    };
    p.AddText(
        std::string(CommonSettingsFieldName), [this](const std::string& text) { UpdateSettings(text); }, "");
    addInt(
        TimeoutBetweenAdsFieldName, NotNegative, [this](int v) { SetTimeoutBetweenAds(v); }, 0);
    // The members start at 0 in the class; the defaults that count are the ones passed here, such
    // as 4 for this level.
    addInt(
        InterStartLevelFieldName, NotNegative, [this](int v) { SetInterStartLevel(v); }, 4);
    addInt(
        HouseUpgradeStartLevelFieldName, NotNegative, [this](int v) { SetHouseUpgradeStartLevel(v); }, 3);
    addFloat(
        InterBoxOpenChanceFieldName, Chance, [this](float v) { SetInterBoxOpenChance(v); }, 0.f);
    addFloat(
        InterDeleteChanceFieldName, Chance, [this](float v) { SetInterDeleteChance(v); }, 0.f);
    addFloat(
        InterShopChanceFieldName, Chance, [this](float v) { SetInterShopChance(v); }, 0.f);
    addFloat(
        InterMergeChanceFieldName, Chance, [this](float v) { SetInterMergeChance(v); }, 0.f);
    addFloat(
        InterNewHouseChanceFieldName, Chance, [this](float v) { SetInterNewHouseChance(v); }, 0.f);
    addInt(
        StartUserCoinsBalanceFieldName, NotNegative, [this](int v) { SetStartUserCoinsBalance(v); }, 0);
    addInt(
        RewLevelUpStartLevelFieldName, NotNegative, [this](int v) { SetRewLevelUpStartLevel(v); }, 5);
    addInt(
        BuksBuildingUpgradeCostFiledName, NotNegative, [this](int v) { SetBuksBuildingUpgradeCost(v); }, 3);
    addFloat(
        UpTo3LevelsUpgradeChanceFieldName, Chance, [this](float v) { SetUpTo3LevelsUpgradeChance(v); }, 0.4f);
    addFloat(
        HouseUpgradeChanceFieldName, Chance, [this](float v) { SetHouseUpgradeChance(v); }, 0.1f);
    addInt(
        BuksGoldenBoxesCostFiledName, NotNegative, [this](int v) { SetBuksGoldenBoxesCost(v); }, 5);
    p.AddText(
        std::string(NewCityRewardsFieldName), [this](const std::string& text) { UpdateNewCityRewards(text); },
        "");
    p.AddText(
        std::string(TasksFieldName), [this](const std::string& text) { UpdateTasks(text); }, "");
    addInt(
        TimeoutAdsFromStartFieldName, NotNegative, [this](int v) { SetTimeoutAdsFromStart(v); }, 60);
    // A default has to lie inside its own range or it would be refused like a remote value; 0.0001
    // is small but still above 0.
    addFloat(
        TouristOfflineCoefFieldName, Coefficient, [this](float v) { SetTouristOfflineCoef(v); }, 0.0001f);
    addFloat(
        TouristArrivedCoinsCoefFieldName, Coefficient, [this](float v) { SetTouristArrivedCoinsCoef(v); },
        1.0f);
    addFloat(
        TouristUnloadVIPMultiplierFieldName, Coefficient,
        [this](float v) { SetTouristUnloadVIPMultiplier(v); }, 1.0f);
}

// Overwrites its tables without a check, so it must run before CheckAll in Create and before a
// remote text is applied; a later call would undo remote tasks, ships and rewards.
void ServiceConf::AssignCodeTables() {
    mModelFields = GetDefaultModelFields();
    mSounds = GetDefaultSounds();
    std::vector<ModelTask> tasks = GetDefaultModelTasks();
    // Normalize changes the rows in place. Remote rows go through it as well, so the catalogue is
    // held in the same form whichever source it came from.
    mModelTasks = std::move(Normalize(tasks));
    // The code ships replace the ships of the built-in resource; only the
    // remote "common_settings" can replace these.
    mModelShips = GetDefaultModelShip();
    mModelCities = GetDefaultModelCities();
    mModelBuildingLevelRewards = GetDefaultModelBuildingLevelRewards();
    mNewCityRewards = GetNewCityRewards();
    mNotifications = GetDefaultNotifications();
}

std::string ServiceConf::LoadFromLocalFile(const TextResourceLoader& loader) {
    // Calling an empty std::function would throw std::bad_function_call, so no loader counts as no
    // resource.
    std::optional<std::string> text = loader ? loader(DefaultConfigPath) : std::nullopt;
    if (!text || text->empty()) {
        Log::Error(std::string(Tag) + "Cannot load DefaultConfig.json");
        return {};
    }
    // The string sits inside the optional, so a plain return would copy it; the move hands its
    // buffer over.
    return std::move(*text);
}

// The result points into the container and is valid only as long as the container lives;
// ConvertSettings keeps the container in a local for that reason.
const std::vector<RemoteConfigModels::SettingsVersion>*
ServiceConf::GetEnvSettings(const RemoteConfigModels::SettingsContainer& container) const {
    const std::optional<std::vector<RemoteConfigModels::SettingsVersion>>* list = nullptr;
    switch (mApplicationEnvironment) {
    case Environment::Production:
        list = &container.Production;
        break;
    case Environment::Development:
        list = &container.Development;
        break;
    default:
        throw std::out_of_range("Can't recognize environment value: " +
                                std::to_string(static_cast<int>(mApplicationEnvironment)));
    }
    // The inner star follows the pointer to the optional, the outer one opens the optional, and
    // the address is that of the list inside.
    return list->has_value() ? &**list : nullptr;
}

// Adopting comes before the throw on purpose. With a bad row in ModelGenerators, new buildings and
// earnings that pass their checks are already in use when the exception reports the text as
// failed.
void ServiceConf::UpdateSettings(std::string_view text) {
    ConvertedSettings settings = ConvertSettings(text);
    AdoptSettings(settings);
    if (settings.Error) {
        throw ConfigError(*settings.Error);
    }
}

// Changes no member. Malformed text throws, a row that does not convert is reported in Error, and
// a text with nothing for this environment and version returns with VersionFound false.
ServiceConf::ConvertedSettings ServiceConf::ConvertSettings(std::string_view text) const {
    ConvertedSettings converted;
    if (text.empty()) {
        return converted;
    }
    const RemoteConfigModels::SettingsContainer container =
        RemoteConfigModels::SettingsContainer::Parse(text);
    const std::vector<RemoteConfigModels::SettingsVersion>* versions = GetEnvSettings(container);
    if (!versions) {
        return converted;
    }
    // The version must match exactly: with version 3 configured, a list holding 2 and 4 gives
    // nothing. Of two entries with the same version the first is taken.
    const auto chosen = std::find_if(
        versions->begin(), versions->end(),
        [this](const RemoteConfigModels::SettingsVersion& v) { return v.Version == mConfigVersion; });
    if (chosen == versions->end()) {
        return converted;
    }
    converted.VersionFound = true;
    const RemoteConfigModels::Settings& settings = chosen->Value;
    // In table order; a row that does not convert ends the conversion there.
    try {
        if (settings.ModelBuildings) {
            converted.Buildings = RemoteConfigModels::ToModelBuildings(*settings.ModelBuildings);
        }
        if (settings.ModelEarningses) {
            converted.Earnings = RemoteConfigModels::ToModelEarningses(*settings.ModelEarningses);
        }
        if (settings.ModelGenerators) {
            converted.Generators = RemoteConfigModels::ToModelGenerators(*settings.ModelGenerators);
        }
        if (settings.ModelExperiences) {
            converted.Experiences = RemoteConfigModels::ToModelExperiences(*settings.ModelExperiences);
        }
        if (settings.ModelShips) {
            converted.Ships = RemoteConfigModels::ToModelShips(*settings.ModelShips);
        }
    } catch (const ConfigError& error) {
        // The throw happens before the assignment, so the failing table stays none. If an earnings
        // row fails, Buildings is set, while Earnings, Generators, Experiences and Ships are none.
        converted.Error = error.what();
    }
    return converted;
}

// Refuses tables one at a time until those left fit together, then assigns them. Each refusal
// empties one of the five optionals and nothing fills them again, so the loop ends after at most
// five refusals and one clean pass.
void ServiceConf::AdoptSettings(ConvertedSettings& settings) {
    // One new table of the text, and the check that judges it.
    struct Candidate {
        std::string_view Name;
        // The check receives the whole configuration, since a table may be wrong only in
        // combination with another.
        ConfigValidation::Problems (*Check)(const ConfigValidation::Tables&);
        // Whether the table names levels of the ladder.
        bool FitsLadder;
        // The five lists have different row types; these two functions hide that, so one array and
        // one loop can handle them.
        std::function<bool()> IsNew;
        std::function<void()> Drop;
    };
    // The functions keep a reference to the optional in settings, so a candidate sees at once that
    // its rows were dropped, and must not outlive settings.
    const auto candidate = [](std::string_view name, auto check, bool fitsLadder, auto& rows) {
        return Candidate{name, check, fitsLadder, [&rows] { return rows.has_value(); },
                         [&rows] { rows.reset(); }};
    };
    const Candidate candidates[] = {
        candidate("ModelBuildings", &ConfigValidation::CheckBuildings, false, settings.Buildings),
        candidate("ModelEarningses", &ConfigValidation::CheckEarnings, false, settings.Earnings),
        candidate("ModelGenerators", &ConfigValidation::CheckGenerators, true, settings.Generators),
        candidate("ModelExperiences", &ConfigValidation::CheckExperiences, true, settings.Experiences),
        candidate("ModelShips", &ConfigValidation::CheckShips, true, settings.Ships),
    };

    // Each refusal changes the configuration the other tables are judged in:
    // a refused user-level table puts the one in use back, which a new ladder
    // must then fit. So judge again until nothing more is refused.
    for (bool refused = true; refused;) {
        refused = false;
        // Built anew in each pass, so that a table dropped in the last one is replaced by the
        // table in use.
        const ConfigValidation::Tables tables = TablesWith(&settings, nullptr, nullptr);
        for (const Candidate& c : candidates) {
            if (!c.IsNew()) {
                continue;
            }
            const ConfigValidation::Problems problems = c.Check(tables);
            if (!problems.empty()) {
                LogRejection(CommonSettingsFieldName, c.Name, problems);
                c.Drop();
                refused = true;
                // The tables of this pass were built with the rows just dropped, so nothing more
                // may be judged against them.
                break;
            }
        }
        // After a refusal this starts another pass. Without one, and with no new ladder, refused
        // is false and the loop ends.
        if (refused || !settings.Buildings) {
            continue;
        }
        // A new ladder must fit the tables it leaves in use, the task
        // catalogue of its own key among them.
        std::vector<std::pair<std::string_view, ConfigValidation::Problems>> inUse;
        for (const Candidate& c : candidates) {
            // New tables were already judged against the new ladder above; only those staying in
            // use still need it.
            if (c.FitsLadder && !c.IsNew()) {
                inUse.emplace_back(c.Name, c.Check(tables));
            }
        }
        inUse.emplace_back("TasksList", ConfigValidation::CheckTasks(tables));
        for (const auto& [name, problems] : inUse) {
            if (!problems.empty()) {
                LogRejection(CommonSettingsFieldName, "ModelBuildings",
                             {"the " + std::string(name) +
                              " in use does not fit it: " + ConfigValidation::Summary(problems)});
                // The ladder gives way because the other table is already in use. New tables that
                // relied on it are judged again: if the new ladder had 50 levels and the old one
                // 40, a new generator table naming level 45 passed before and is now held against
                // 40.
                settings.Buildings.reset();
                refused = true;
                break;
            }
        }
    }
    // Assigned only after the loop, because TablesWith reads the members as the tables in use
    // while the loop is judging.
    const auto assign = [](auto& table, auto& rows) {
        if (rows) {
            table = std::move(*rows);
        }
    };
    assign(mModelBuildings, settings.Buildings);
    assign(mModelEarningses, settings.Earnings);
    assign(mModelGenerators, settings.Generators);
    assign(mModelExperiences, settings.Experiences);
    assign(mModelShips, settings.Ships);
}

// A null argument, or a list that is none inside settings, means the table in use. The last three
// tables come from the members in any case, as no remote key replaces them.
ConfigValidation::Tables ServiceConf::TablesWith(const ConvertedSettings* settings,
                                                 const std::vector<ModelTask>* tasks,
                                                 const Models::NewCityRewards* rewards) const {
    // The trailing return type keeps the result a reference; with a plain auto the lambda would
    // return a copy of a whole table.
    const auto pick = [](const auto* rows, const auto& inUse) -> decltype(inUse) {
        return rows && *rows ? **rows : inUse;
    };
    // The values are matched by position, so their order has to follow that of Tables.
    return ConfigValidation::Tables{
        pick(settings ? &settings->Buildings : nullptr, mModelBuildings),
        pick(settings ? &settings->Earnings : nullptr, mModelEarningses),
        pick(settings ? &settings->Generators : nullptr, mModelGenerators),
        pick(settings ? &settings->Experiences : nullptr, mModelExperiences),
        pick(settings ? &settings->Ships : nullptr, mModelShips),
        tasks ? *tasks : mModelTasks,
        rewards ? *rewards : mNewCityRewards,
        mModelCities,
        mModelBuildingLevelRewards,
        mModelFields,
    };
}

void ServiceConf::UpdateTasks(std::string_view text) {
    if (text.empty()) {
        return;
    }
    const RemoteConfigModels::Tasks tasks = RemoteConfigModels::Tasks::FromJson(ParseJson(text));
    // Only an absent list stops here; an empty one goes on to the check like any other catalogue.
    if (!tasks.TasksList) {
        Log::Warning(std::string(Tag) + "The task text has no TasksList; the catalogue stays");
        return;
    }
    std::vector<ModelTask> rows = RemoteConfigModels::ToModelTasks(*tasks.TasksList);
    try {
        // Done before the check, so that CheckTasks sees the rows in the form the catalogue in use
        // has. A throw here costs nothing, as the rows are still local.
        Normalize(rows);
    } catch (const std::invalid_argument& error) {
        throw ConfigError(std::string("TasksList: ") + error.what());
    }
    const ConfigValidation::Problems problems =
        ConfigValidation::CheckTasks(TablesWith(nullptr, &rows, nullptr));
    if (!problems.empty()) {
        LogRejection(TasksFieldName, "TasksList", problems);
        // A refused catalogue returns normally and shows only in the log, while a text that cannot
        // be read or converted leaves by exception.
        return;
    }
    mModelTasks = std::move(rows);
}

// Follows the same steps as UpdateTasks, but without normalising: parse, convert, check, then
// assign.
void ServiceConf::UpdateNewCityRewards(std::string_view text) {
    if (text.empty()) {
        return;
    }
    const RemoteConfigModels::RemoteNewCityRewards rewards =
        RemoteConfigModels::RemoteNewCityRewards::FromJson(ParseJson(text));
    if (!rewards.Rewards) {
        Log::Warning(std::string(Tag) + "The new-city reward text has no Rewards; the rewards stay");
        return;
    }
    // A row that does not convert throws here, with its index in the message, before the rewards
    // in use are touched.
    Models::NewCityRewards model = RemoteConfigModels::ToModel(rewards);
    const ConfigValidation::Problems problems =
        ConfigValidation::CheckNewCityRewards(TablesWith(nullptr, nullptr, &model));
    if (!problems.empty()) {
        LogRejection(NewCityRewardsFieldName, "Rewards", problems);
        return;
    }
    mNewCityRewards = std::move(model);
}

} // namespace Game::Services
