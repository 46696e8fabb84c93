/*
 * Turns the launch options into the state a run rests on. Prepare works in a fixed order (heap,
 * folders, lock, log, preference store, reminders, resources, analytics) and stops at the first
 * step that fails, leaving the reason in mError. The accessors that dereference the folders, the
 * store or the resources therefore need a Prepare that returned true. ForScene then hands a scene
 * the shared parts, and MakeAnalytics makes new SDK objects at each call over the one event sink.
 */
#include "app/GameLauncher.h"

#include "app/HeapPolicy.h"
#include "engine/SqlitePreferenceStore.h"
#include "framework/Log.h"
#include "framework/NumericsExtension.h"
#include "platform/analytics/JsonLinesEventSink.h"
#include "platform/analytics/LocalAnalyticsSdk.h"
#include "platform/analytics/LocalAttributionSdk.h"
#include "platform/notifications/LibnotifyDisplay.h"

#include <cstdlib>
#include <utility>

namespace App {

GameLauncher::GameLauncher(LaunchOptions options) : mOptions(std::move(options)) {}

bool GameLauncher::Prepare() {
    HeapPolicy::Apply();
    mFolders = Engine::DataFolders::FromEnvironment(mOptions.DataDir);
    if (std::string error = mFolders->EnsureCreated(); !error.empty()) {
        mError = error;
        return false;
    }

    std::string lockError;
    // Taken before the log file and the preference store are opened, so a copy refused here has
    // touched neither. The member keeps the lock for the launcher's whole life.
    mLock = Engine::InstanceLock::Acquire(mFolders->SavePath(), lockError);
    if (!mLock) {
        mError = lockError;
        return false;
    }

    Game::Utils::Log::SetFile(mFolders->LogFile());
    // Amounts of four to six digits are grouped as the player's language groups them.
    Scripts::Utils::NumericsExtension::SetGroupSeparator(
        Scripts::Utils::NumericsExtension::LocaleGroupSeparator(""));

    Engine::SqlitePreferenceStore::Result opened = Engine::SqlitePreferenceStore::Open(mFolders->PreferencesFile());
    if (!opened.Ok()) {
        mError = opened.Error;
        return false;
    }
    if (!opened.MovedAside.empty()) {
        // The player's old file is kept; the game goes on with defaults.
        Game::Utils::Log::Warning("[Launcher] Starting with default settings; the unreadable store is kept at " +
                                  opened.MovedAside);
    }
    mPreferences = std::move(opened.Store);

    Platform::LocalNotification::DesktopNotificationPackage::Options reminders;
    reminders.SchedulePath = mFolders->NotificationScheduleFile();
    reminders.LaunchCallbackData = mOptions.OpenedFromNotification;
    if (!mOptions.Headless) {
        reminders.Display = std::make_unique<Platform::LocalNotification::LibnotifyDisplay>();
    }
    mNotifications = std::make_shared<Platform::LocalNotification::DesktopNotificationPackage>(std::move(reminders));

    const char* resourcesDir = std::getenv("QUAYVALE_RESOURCES");
    // A variable set to nothing counts as unset, so both cases fall back on the built-in folder.
    mResources = std::make_unique<Engine::Resources>(resourcesDir != nullptr && *resourcesDir != '\0'
                                                         ? std::string(resourcesDir)
                                                         : std::string(QUAYVALE_RESOURCES_DIR));

    // Nothing leaves the machine: both SDKs write beside the log.
    mAnalyticsEvents =
        std::make_shared<Platform::Analytics::JsonLinesEventSink>(mFolders->StatePath() + "/analytics.jsonl");
    mRemoteConfigFile = mFolders->SavePath() + "/remote-config.json";
    const char* attributionKey = std::getenv("QUAYVALE_ATTRIBUTION_KEY");
    // getenv gives null for an unset name, and a std::string must not be made from null. Unset and
    // empty both end as the empty key.
    mAttributionKey = attributionKey != nullptr ? attributionKey : "";
    return true;
}

Platform::Integration::AnalyticsSdks GameLauncher::MakeAnalytics() const {
    namespace A = Platform::Analytics;
    A::LocalAnalyticsSdk::Options sdk;
    sdk.RemoteConfigFile = mRemoteConfigFile;
    // The simulated clock of a headless run does not wait for a real fetch's
    // latency: there the answers come at once.
    sdk.Inline = mOptions.Headless;
    return {std::make_unique<A::LocalAnalyticsSdk>(sdk, mAnalyticsEvents),
            std::make_shared<A::LocalAttributionSdk>(mAnalyticsEvents)};
}

ScenePlatform GameLauncher::ForScene(std::weak_ptr<Engine::IAudioDevice> audio) const {
    // The lambda keeps a bare pointer to this launcher, so the launcher must outlive whatever
    // still may call it.
    return ScenePlatform{std::move(audio), mFolders->CachePath(), mNotifications,
                         [this] { return MakeAnalytics(); }, mAttributionKey};
}

} // namespace App
