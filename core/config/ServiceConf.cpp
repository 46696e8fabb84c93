#include "core/config/ServiceConf.h"

#include "core/config/ConfigError.h"
#include "core/config/ConfigValidation.h"
#include "core/config/RemoteNewCityRewards.h"
#include "core/config/SettingsContainer.h"
#include "core/config/Tasks.h"
#include "framework/Log.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace Game::Services {

using Utils::Log;

namespace {

constexpr std::string_view Tag = "[ServiceConf] ";

nlohmann::json ParseJson(std::string_view text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw ConfigError(std::string("not valid JSON: ") + error.what());
    }
}

// Assigns `rows` to `table` when there are no problems; otherwise logs them
// and leaves the table. Returns the problems.
template <class Row>
std::vector<std::string> Replace(std::vector<Row>& table, std::vector<Row> rows,
                                 std::vector<std::string> problems, bool logRejection = true) {
    if (problems.empty()) {
        table = std::move(rows);
    } else if (logRejection) {
        Log::Error(std::string(Tag) +
                   "Rejected a remote table, the one in use stays: " + ConfigValidation::Join(problems));
    }
    return problems;
}

void Append(std::vector<std::string>& to, std::vector<std::string>&& from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

} // namespace

ServiceConf::ServiceConf(Environment environment, int configVersion)
    : mApplicationEnvironment(environment), mConfigVersion(configVersion) {}

ServiceConf::CreateResult ServiceConf::Create(Environment environment, int configVersion,
                                              const TextResourceLoader& loader) {
    std::unique_ptr<ServiceConf> conf(new ServiceConf(environment, configVersion));
    conf->RegisterRemoteKeys();

    const auto fail = [](const std::string& problem) {
        CreateResult result;
        result.Error = std::string(DefaultConfigPath) + ": " + problem;
        Log::Error(std::string(Tag) +
                   "The built-in configuration is unusable, the game cannot start: " + result.Error);
        return result;
    };

    const std::string text = LoadFromLocalFile(loader);
    if (text.empty()) {
        return fail("the resource is missing or empty");
    }
    SettingsReport report;
    try {
        report = conf->ApplySettings(text, Source::BuiltIn);
    } catch (const std::exception& error) {
        return fail(error.what());
    }
    if (!report.VersionFound) {
        return fail("it has no " + std::string(EnumName(environment)) + " settings of version " +
                    std::to_string(configVersion));
    }
    // A list the resource leaves out leaves its table empty; the checks name it.
    std::vector<std::string> problems = std::move(report.Rejected);
    if (conf->mModelBuildings.empty()) {
        problems.emplace_back("ModelBuildings is missing");
    }
    if (conf->mModelEarningses.empty()) {
        problems.emplace_back("ModelEarningses is missing");
    }
    if (conf->mModelGenerators.empty()) {
        problems.emplace_back("ModelGenerators is missing");
    }
    if (conf->mModelExperiences.empty()) {
        problems.emplace_back("ModelExperiences is missing");
    }
    if (!problems.empty()) {
        return fail(ConfigValidation::Join(problems));
    }

    conf->AssignCodeTables();
    CreateResult result;
    result.Conf = std::move(conf);
    return result;
}

void ServiceConf::RegisterRemoteKeys() {
    Platform::Analytics::RemoteConfigParameters& p = mRemoteConfigParameters;
    // A JSON key's setter throws ConfigError for a text it cannot use; the
    // registry reports that as a failed Set and the tables keep what they had.
    p.AddText(
        std::string(CommonSettingsFieldName), [this](const std::string& text) { UpdateSettings(text); }, "");
    p.AddInt(
        std::string(TimeoutBetweenAdsFieldName), [this](int v) { SetTimeoutBetweenAds(v); }, 0);
    p.AddInt(
        std::string(InterStartLevelFieldName), [this](int v) { SetInterStartLevel(v); }, 4);
    p.AddInt(
        std::string(HouseUpgradeStartLevelFieldName), [this](int v) { SetHouseUpgradeStartLevel(v); }, 3);
    p.AddFloat(
        std::string(InterBoxOpenChanceFieldName), [this](float v) { SetInterBoxOpenChance(v); }, 0.f);
    p.AddFloat(
        std::string(InterDeleteChanceFieldName), [this](float v) { SetInterDeleteChance(v); }, 0.f);
    p.AddFloat(
        std::string(InterShopChanceFieldName), [this](float v) { SetInterShopChance(v); }, 0.f);
    p.AddFloat(
        std::string(InterMergeChanceFieldName), [this](float v) { SetInterMergeChance(v); }, 0.f);
    p.AddFloat(
        std::string(InterNewHouseChanceFieldName), [this](float v) { SetInterNewHouseChance(v); }, 0.f);
    p.AddInt(
        std::string(StartUserCoinsBalanceFieldName), [this](int v) { SetStartUserCoinsBalance(v); }, 0);
    p.AddInt(
        std::string(RewLevelUpStartLevelFieldName), [this](int v) { SetRewLevelUpStartLevel(v); }, 5);
    p.AddInt(
        std::string(BuksBuildingUpgradeCostFiledName), [this](int v) { SetBuksBuildingUpgradeCost(v); }, 3);
    p.AddFloat(
        std::string(UpTo3LevelsUpgradeChanceFieldName), [this](float v) { SetUpTo3LevelsUpgradeChance(v); },
        0.4f);
    p.AddFloat(
        std::string(HouseUpgradeChanceFieldName), [this](float v) { SetHouseUpgradeChance(v); }, 0.1f);
    p.AddInt(
        std::string(BuksGoldenBoxesCostFiledName), [this](int v) { SetBuksGoldenBoxesCost(v); }, 5);
    p.AddText(
        std::string(NewCityRewardsFieldName), [this](const std::string& text) { UpdateNewCityRewards(text); },
        "");
    p.AddText(
        std::string(TasksFieldName), [this](const std::string& text) { UpdateTasks(text); }, "");
    p.AddInt(
        std::string(TimeoutAdsFromStartFieldName), [this](int v) { SetTimeoutAdsFromStart(v); }, 60);
    p.AddFloat(
        std::string(TouristOfflineCoefFieldName), [this](float v) { SetTouristOfflineCoef(v); }, 0.0001f);
    p.AddFloat(
        std::string(TouristArrivedCoinsCoefFieldName), [this](float v) { SetTouristArrivedCoinsCoef(v); },
        1.0f);
    p.AddFloat(
        std::string(TouristUnloadVIPMultiplierFieldName),
        [this](float v) { SetTouristUnloadVIPMultiplier(v); }, 1.0f);
}

void ServiceConf::AssignCodeTables() {
    mModelFields = GetDefaultModelFields();
    mSounds = GetDefaultSounds();
    std::vector<ModelTask> tasks = GetDefaultModelTasks();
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
    std::optional<std::string> text = loader ? loader(DefaultConfigPath) : std::nullopt;
    if (!text || text->empty()) {
        Log::Error(std::string(Tag) + "Cannot load DefaultConfig.json");
        return {};
    }
    return std::move(*text);
}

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
    return list->has_value() ? &**list : nullptr;
}

void ServiceConf::UpdateSettings(std::string_view text) {
    ApplySettings(text, Source::Remote);
}

ServiceConf::SettingsReport ServiceConf::ApplySettings(std::string_view text, Source source) {
    SettingsReport report;
    if (text.empty()) {
        return report;
    }
    const RemoteConfigModels::SettingsContainer container =
        RemoteConfigModels::SettingsContainer::Parse(text);
    const std::vector<RemoteConfigModels::SettingsVersion>* versions = GetEnvSettings(container);
    if (!versions) {
        return report;
    }
    const RemoteConfigModels::SettingsVersion* chosen = nullptr;
    for (const RemoteConfigModels::SettingsVersion& version : *versions) {
        if (version.Version == mConfigVersion) {
            chosen = &version;
            break;
        }
    }
    if (!chosen) {
        return report;
    }
    report.VersionFound = true;
    const RemoteConfigModels::Settings& settings = chosen->Value;

    // Each table is assigned right after its own conversion, so a row that
    // does not convert leaves the earlier tables replaced and the later ones
    // as they were. The generator and user-level checks look at the ladder in
    // force at that moment: the new one when it was accepted.
    // The built-in resource has no table in use to fall back on: Create
    // reports its problems instead of logging each as a rejection.
    const bool remote = source == Source::Remote;
    if (settings.ModelBuildings) {
        std::vector<Models::ModelBuilding> rows =
            RemoteConfigModels::ToModelBuildings(*settings.ModelBuildings);
        std::vector<std::string> problems = ConfigValidation::CheckBuildings(rows);
        Append(report.Rejected, Replace(mModelBuildings, std::move(rows), std::move(problems), remote));
    }
    if (settings.ModelEarningses) {
        std::vector<Models::ModelEarnings> rows =
            RemoteConfigModels::ToModelEarningses(*settings.ModelEarningses);
        std::vector<std::string> problems = ConfigValidation::CheckEarnings(rows);
        Append(report.Rejected, Replace(mModelEarningses, std::move(rows), std::move(problems), remote));
    }
    if (settings.ModelGenerators) {
        std::vector<Models::ModelGenerator> rows =
            RemoteConfigModels::ToModelGenerators(*settings.ModelGenerators);
        std::vector<std::string> problems =
            ConfigValidation::CheckGenerators(rows, static_cast<int>(mModelBuildings.size()));
        Append(report.Rejected, Replace(mModelGenerators, std::move(rows), std::move(problems), remote));
    }
    if (settings.ModelExperiences) {
        std::vector<Models::ModelExperience> rows =
            RemoteConfigModels::ToModelExperiences(*settings.ModelExperiences);
        std::vector<std::string> problems = ConfigValidation::CheckExperiences(rows, mModelBuildings);
        Append(report.Rejected, Replace(mModelExperiences, std::move(rows), std::move(problems), remote));
    }
    if (settings.ModelShips) {
        std::vector<Models::ModelShip> rows = RemoteConfigModels::ToModelShips(*settings.ModelShips);
        // The built-in resource's ships are replaced by the code ships right
        // after it is read, so only their conversion counts there.
        std::vector<std::string> problems =
            remote ? ConfigValidation::CheckShips(rows) : std::vector<std::string>();
        Append(report.Rejected, Replace(mModelShips, std::move(rows), std::move(problems), remote));
    }
    return report;
}

void ServiceConf::UpdateTasks(std::string_view text) {
    if (text.empty()) {
        return;
    }
    const RemoteConfigModels::Tasks tasks = RemoteConfigModels::Tasks::FromJson(ParseJson(text));
    if (!tasks.TasksList) {
        Log::Warning(std::string(Tag) + "The task text has no TasksList; the catalogue stays");
        return;
    }
    std::vector<ModelTask> rows = RemoteConfigModels::ToModelTasks(*tasks.TasksList);
    try {
        Normalize(rows);
    } catch (const std::invalid_argument& error) {
        throw ConfigError(std::string("TasksList: ") + error.what());
    }
    std::vector<std::string> problems = ConfigValidation::CheckTasks(rows);
    Replace(mModelTasks, std::move(rows), std::move(problems));
}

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
    mNewCityRewards = RemoteConfigModels::ToModel(rewards);
}

} // namespace Game::Services
