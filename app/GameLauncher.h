#pragma once

#include "app/GameScene.h"
#include "app/LaunchOptions.h"
#include "engine/DataFolders.h"
#include "engine/IPreferenceStore.h"
#include "engine/InstanceLock.h"
#include "engine/Resources.h"
#include "platform/Integration.h"
#include "platform/notifications/DesktopNotificationPackage.h"

#include <memory>
#include <optional>
#include <string>

namespace Platform::Analytics {
class IAnalyticsEventSink;
}

namespace App {

// Everything a run needs before the first frame: the data folders, the lock
// that keeps a second copy off the same saves, the log file and the
// preference store. Holds them for the whole run.
class GameLauncher {
public:
    explicit GameLauncher(LaunchOptions options);

    // Prepares the run; on failure returns false with the reason in Error().
    bool Prepare();
    const std::string& Error() const { return mError; }

    const LaunchOptions& Options() const { return mOptions; }
    const Engine::DataFolders& Folders() const { return *mFolders; }
    Engine::IPreferenceStore& Preferences() { return *mPreferences; }
    // The game's text resources: $QUAYVALE_RESOURCES, else the folder the
    // game was built with.
    const Engine::Resources& GameResources() const { return *mResources; }
    // The scene registers its templates and art here.
    Engine::Resources& GameResources() { return *mResources; }
    // What the scene is handed of all this, with `audio` where it plays.
    ScenePlatform ForScene(std::weak_ptr<Engine::IAudioDevice> audio) const;
    // The desktop's reminders: shown on the desktop from the window, only
    // logged headless.
    std::shared_ptr<Platform::LocalNotification::DesktopNotificationPackage> Notifications() const {
        return mNotifications;
    }
    // The desktop's analytics stand-ins, for the platform hub's analytics
    // service: the events go to "analytics.jsonl" in the state folder, the
    // remote configuration comes from "remote-config.json" in the data folder
    // when there is one.
    Platform::Integration::AnalyticsSdks MakeAnalytics() const;
    // $QUAYVALE_ATTRIBUTION_KEY; empty: attribution is not started.
    const std::string& AttributionKey() const { return mAttributionKey; }

private:
    LaunchOptions mOptions;
    std::string mError;
    std::optional<Engine::DataFolders> mFolders;
    std::optional<Engine::InstanceLock> mLock;
    std::unique_ptr<Engine::IPreferenceStore> mPreferences;
    std::unique_ptr<Engine::Resources> mResources;
    std::shared_ptr<Platform::LocalNotification::DesktopNotificationPackage> mNotifications;
    std::shared_ptr<Platform::Analytics::IAnalyticsEventSink> mAnalyticsEvents;
    std::string mRemoteConfigFile;
    std::string mAttributionKey;
};

} // namespace App
