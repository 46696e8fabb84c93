#pragma once

#include "core/config/ConfigValidation.h"
#include "core/config/Environment.h"
#include "core/models/ModelBuilding.h"
#include "core/models/ModelBuildingLevelReward.h"
#include "core/models/ModelCity.h"
#include "core/models/ModelEarnings.h"
#include "core/models/ModelExperience.h"
#include "core/models/ModelField.h"
#include "core/models/ModelGenerator.h"
#include "core/models/ModelShip.h"
#include "core/models/ModelTask.h"
#include "core/models/NewCityRewards.h"
#include "platform/analytics/RemoteConfigParameters.h"
#include "platform/notifications/Notification.h"
#include "platform/sound/Sound.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Services {

namespace RemoteConfigModels {
struct SettingsContainer;
struct SettingsVersion;
} // namespace RemoteConfigModels

// The text of a resource by its path without extension ("Config/DefaultConfig"),
// or none when there is no such resource.
using TextResourceLoader = std::function<std::optional<std::string>(std::string_view path)>;

// The game's configuration: every balance table and every tunable number, in
// three layers, each later one replacing what an earlier one set:
//   1. code defaults: each tunable's default and the built-in code tables;
//   2. the built-in JSON resource "Config/DefaultConfig": the building ladder,
//      the offline-income bands, the box generator, the user levels (and ships,
//      which the code ships replace at once);
//   3. remote values under 21 keys, applied through the registry by the
//      analytics start-up before anything reads the configuration.
//
// Built once at start-up with Create. After the remote step the start-up calls
// CloseRemote and only then reads the tables; nothing changes them afterwards.
// The remote step may run on a worker thread while the main thread waits: the
// registry's lock covers every setter, and CloseRemote waits for one that is
// running, so the reads after it see every value applied before it and none
// after.
class ServiceConf {
public:
    static constexpr std::string_view DefaultConfigPath = "Config/DefaultConfig";

    // The remote keys, in registration order (also the order in which the
    // fetched values are applied). The spellings are the keys'.
    static constexpr std::string_view CommonSettingsFieldName = "common_settings";
    static constexpr std::string_view TimeoutBetweenAdsFieldName = "timeout_between_ads";
    static constexpr std::string_view InterStartLevelFieldName = "inter_start_level";
    static constexpr std::string_view HouseUpgradeStartLevelFieldName = "rew_house_upgrade_start_level";
    static constexpr std::string_view InterBoxOpenChanceFieldName = "inter_box_open_chance";
    static constexpr std::string_view InterDeleteChanceFieldName = "inter_delete_chance";
    static constexpr std::string_view InterShopChanceFieldName = "inter_shop_chance";
    static constexpr std::string_view InterMergeChanceFieldName = "inter_merge_chance";
    static constexpr std::string_view InterNewHouseChanceFieldName = "inter_new_house_chance";
    static constexpr std::string_view StartUserCoinsBalanceFieldName = "start_user_coins_balance";
    static constexpr std::string_view RewLevelUpStartLevelFieldName = "rew_levelup_start_level";
    static constexpr std::string_view BuksBuildingUpgradeCostFiledName = "buks_building_upgrade_cost";
    static constexpr std::string_view UpTo3LevelsUpgradeChanceFieldName = "up_to_3_levels_upgrade_chance";
    static constexpr std::string_view HouseUpgradeChanceFieldName = "rew_house_upgrade_chance";
    static constexpr std::string_view BuksGoldenBoxesCostFiledName = "buks_golden_boxes_cost";
    static constexpr std::string_view NewCityRewardsFieldName = "new_city_rewards";
    static constexpr std::string_view TasksFieldName = "tasks";
    static constexpr std::string_view TimeoutAdsFromStartFieldName = "timeout_ads_from_start";
    static constexpr std::string_view TouristOfflineCoefFieldName = "tourist_offline_coef";
    static constexpr std::string_view TouristArrivedCoinsCoefFieldName = "tourist_arrived_coins_coef";
    static constexpr std::string_view TouristUnloadVIPMultiplierFieldName = "tourist_boat_popup_multipler";

    // Either a configuration or the reason there is none.
    struct CreateResult {
        std::unique_ptr<ServiceConf> Conf;
        // Names the resource and what is wrong with it; empty on success.
        std::string Error;

        bool Ok() const { return Conf != nullptr; }
    };

    // Builds the configuration: registers the remote keys with their defaults,
    // reads the built-in resource through `loader`, then assigns the code
    // tables. A missing, empty, malformed or unfit built-in resource is an
    // error the start-up must stop on: without it the game has no ladder, no
    // user levels, no generator and no offline bands. The error is also logged.
    static CreateResult Create(Environment environment, int configVersion, const TextResourceLoader& loader);

    ServiceConf(const ServiceConf&) = delete;
    ServiceConf& operator=(const ServiceConf&) = delete;

    // Where the remote step applies its values.
    Platform::Analytics::RemoteConfigParameters& RemoteConfigParameters() { return mRemoteConfigParameters; }
    // Ends the remote step: later remote values are dropped. Waits for a value
    // being applied on another thread.
    void CloseRemote() { mRemoteConfigParameters.Close(); }

    // The tables.
    const std::vector<Models::ModelBuilding>& ModelBuildings() const { return mModelBuildings; }
    const std::vector<Models::ModelEarnings>& ModelEarningses() const { return mModelEarningses; }
    const std::vector<Models::ModelGenerator>& ModelGenerators() const { return mModelGenerators; }
    const std::vector<Models::ModelExperience>& ModelExperiences() const { return mModelExperiences; }
    const std::vector<ModelTask>& ModelTasks() const { return mModelTasks; }
    const std::vector<Models::ModelShip>& ModelShips() const { return mModelShips; }
    const std::vector<Platform::SoundPlayer::Sound>& Sounds() const { return mSounds; }
    const std::vector<Models::ModelField>& ModelFields() const { return mModelFields; }
    // One object per city, shared with the world service.
    const std::vector<std::shared_ptr<Models::ModelCity>>& ModelCities() const { return mModelCities; }
    const std::vector<Models::ModelBuildingLevelReward>& ModelBuildingLevelRewards() const {
        return mModelBuildingLevelRewards;
    }
    const Models::NewCityRewards& NewCityRewards() const { return mNewCityRewards; }
    const std::vector<Platform::LocalNotification::Notification>& Notifications() const {
        return mNotifications;
    }

    // The tunables.
    int TimeoutBetweenAds() const { return mTimeoutBetweenAds; }
    void SetTimeoutBetweenAds(int value) { mTimeoutBetweenAds = value; }
    int InterStartLevel() const { return mInterStartLevel; }
    void SetInterStartLevel(int value) { mInterStartLevel = value; }
    int HouseUpgradeStartLevel() const { return mHouseUpgradeStartLevel; }
    void SetHouseUpgradeStartLevel(int value) { mHouseUpgradeStartLevel = value; }
    float InterBoxOpenChance() const { return mInterBoxOpenChance; }
    void SetInterBoxOpenChance(float value) { mInterBoxOpenChance = value; }
    float InterShopChance() const { return mInterShopChance; }
    void SetInterShopChance(float value) { mInterShopChance = value; }
    float InterDeleteChance() const { return mInterDeleteChance; }
    void SetInterDeleteChance(float value) { mInterDeleteChance = value; }
    float InterNewHouseChance() const { return mInterNewHouseChance; }
    void SetInterNewHouseChance(float value) { mInterNewHouseChance = value; }
    float InterMergeChance() const { return mInterMergeChance; }
    void SetInterMergeChance(float value) { mInterMergeChance = value; }
    int StartUserCoinsBalance() const { return mStartUserCoinsBalance; }
    void SetStartUserCoinsBalance(int value) { mStartUserCoinsBalance = value; }
    int RewLevelUpStartLevel() const { return mRewLevelUpStartLevel; }
    void SetRewLevelUpStartLevel(int value) { mRewLevelUpStartLevel = value; }
    // Stored and read by nothing in the game.
    int BuksBuildingUpgradeCost() const { return mBuksBuildingUpgradeCost; }
    void SetBuksBuildingUpgradeCost(int value) { mBuksBuildingUpgradeCost = value; }
    // Stored and read by nothing in the game; the getter is for checks only.
    float UpTo3LevelsUpgradeChance() const { return mUpTo3LevelsUpgradeChance; }
    void SetUpTo3LevelsUpgradeChance(float value) { mUpTo3LevelsUpgradeChance = value; }
    float HouseUpgradeChance() const { return mHouseUpgradeChance; }
    void SetHouseUpgradeChance(float value) { mHouseUpgradeChance = value; }
    int BuksGoldenBoxesCost() const { return mBuksGoldenBoxesCost; }
    void SetBuksGoldenBoxesCost(int value) { mBuksGoldenBoxesCost = value; }
    int TimeoutAdsFromStart() const { return mTimeoutAdsFromStart; }
    void SetTimeoutAdsFromStart(int value) { mTimeoutAdsFromStart = value; }
    float TouristOfflineCoef() const { return mTouristOfflineCoef; }
    void SetTouristOfflineCoef(float value) { mTouristOfflineCoef = value; }
    float TouristArrivedCoinsCoef() const { return mTouristArrivedCoinsCoef; }
    void SetTouristArrivedCoinsCoef(float value) { mTouristArrivedCoinsCoef = value; }
    float TouristUnloadVIPMultiplier() const { return mTouristUnloadVIPMultiplier; }
    void SetTouristUnloadVIPMultiplier(float value) { mTouristUnloadVIPMultiplier = value; }

    // Replaces the five JSON tables from a settings container. Empty text does
    // nothing; so does a container without the configured environment or
    // version. The tables are converted in the order buildings, earnings,
    // generators, user levels, ships, and each new table is checked
    // (ConfigValidation) against the configuration it would make: with the
    // other new tables where those are taken, with the tables in use where
    // not. A new ladder must also fit the tables it leaves in use. A table that
    // fails is logged with the key and its problems and the one in use stays;
    // a list the text leaves out keeps its table too. Throws ConfigError for
    // malformed JSON, which changes nothing, or for a row that does not
    // convert: the fit tables converted before it are taken, it and those
    // after it keep their old rows.
    void UpdateSettings(std::string_view text);
    // Replaces the task catalogue with {"TasksList":[...]}, normalised and
    // checked against the ladder; empty text does nothing. Throws ConfigError
    // as above.
    void UpdateTasks(std::string_view text);
    // Replaces the new-city rewards with {"Rewards":[...]}, checked; empty
    // text does nothing. Throws ConfigError as above.
    void UpdateNewCityRewards(std::string_view text);

    // The text of the built-in resource, or empty text (logged) when it is
    // missing or empty.
    static std::string LoadFromLocalFile(const TextResourceLoader& loader);
    // The container's list for the configured environment (none when the text
    // has none). Throws std::out_of_range for an environment that is neither.
    const std::vector<RemoteConfigModels::SettingsVersion>*
    GetEnvSettings(const RemoteConfigModels::SettingsContainer& container) const;

    // The code tables; each call makes new rows.
    static std::vector<Models::ModelField> GetDefaultModelFields();
    static std::vector<Platform::SoundPlayer::Sound> GetDefaultSounds();
    // The built-in task catalogue, 84 rows, 1-based as written (not normalised).
    static std::vector<ModelTask> GetDefaultModelTasks();
    static std::vector<Models::ModelShip> GetDefaultModelShip();
    static std::vector<std::shared_ptr<Models::ModelCity>> GetDefaultModelCities();
    static std::vector<Models::ModelBuildingLevelReward> GetDefaultModelBuildingLevelRewards();
    static Models::NewCityRewards GetNewCityRewards();
    static std::vector<Platform::LocalNotification::Notification> GetDefaultNotifications();

private:
    ServiceConf(Environment environment, int configVersion);

    // The tables of one settings text, converted; a list the text leaves out
    // is none.
    struct ConvertedSettings {
        bool VersionFound = false;
        std::optional<std::vector<Models::ModelBuilding>> Buildings;
        std::optional<std::vector<Models::ModelEarnings>> Earnings;
        std::optional<std::vector<Models::ModelGenerator>> Generators;
        std::optional<std::vector<Models::ModelExperience>> Experiences;
        std::optional<std::vector<Models::ModelShip>> Ships;
        // The message of a row that did not convert; its table and those
        // after it are none.
        std::optional<std::string> Error;
    };
    // Throws ConfigError for malformed JSON.
    ConvertedSettings ConvertSettings(std::string_view text) const;
    // Takes the new tables that pass their checks, logging the others under
    // the remote key.
    void AdoptSettings(ConvertedSettings& settings);
    // The configuration in use, with the given tables in place of its own.
    ConfigValidation::Tables TablesWith(const ConvertedSettings* settings,
                                        const std::vector<ModelTask>* tasks,
                                        const Models::NewCityRewards* rewards) const;
    void RegisterRemoteKeys();
    void AssignCodeTables();

    Platform::Analytics::RemoteConfigParameters mRemoteConfigParameters;

    std::vector<Models::ModelBuilding> mModelBuildings;
    std::vector<Models::ModelEarnings> mModelEarningses;
    std::vector<Models::ModelGenerator> mModelGenerators;
    std::vector<Models::ModelExperience> mModelExperiences;
    std::vector<ModelTask> mModelTasks;
    std::vector<Models::ModelShip> mModelShips;
    std::vector<Platform::SoundPlayer::Sound> mSounds;
    std::vector<Models::ModelField> mModelFields;

    Environment mApplicationEnvironment;
    int mConfigVersion;

    int mTimeoutBetweenAds = 0;
    int mInterStartLevel = 0;
    int mHouseUpgradeStartLevel = 0;
    float mInterBoxOpenChance = 0.f;
    float mInterShopChance = 0.f;
    float mInterDeleteChance = 0.f;
    float mInterNewHouseChance = 0.f;
    float mInterMergeChance = 0.f;
    int mStartUserCoinsBalance = 0;
    int mRewLevelUpStartLevel = 0;
    int mBuksBuildingUpgradeCost = 0;
    float mUpTo3LevelsUpgradeChance = 0.f;
    float mHouseUpgradeChance = 0.f;
    int mBuksGoldenBoxesCost = 0;

    std::vector<std::shared_ptr<Models::ModelCity>> mModelCities;
    std::vector<Models::ModelBuildingLevelReward> mModelBuildingLevelRewards;
    Models::NewCityRewards mNewCityRewards;
    std::vector<Platform::LocalNotification::Notification> mNotifications;

    int mTimeoutAdsFromStart = 0;
    float mTouristOfflineCoef = 0.f;
    float mTouristArrivedCoinsCoef = 0.f;
    float mTouristUnloadVIPMultiplier = 0.f;
};

} // namespace Game::Services
