#pragma once

#include "framework/Task.h"
#include "platform/Integration.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Clock;
class DeviceInfo;
class GameObject;
class IAudioDevice;
class IPreferenceStore;
class Resources;
class SpriteAtlas;
} // namespace Engine

namespace Game::Utils {
class NextFrameQueue;
}

namespace Game::Services {
class ServiceConf;
}

namespace Game::UI {
class UIClaim;
class UICityCompleted;
class AdOverlay;
class UIConfirmClose;
class UIEarnings;
class UIExperience;
class UIBuilding;
class UIBuildingLevelReward;
class UIHud;
class UILoad;
class UIMap;
class UIMessage;
class UINewCityReward;
class UINotEnoughCoins;
class UIPremiumTourists;
class UIShop;
class UISettings;
class UISpeed;
class UITask;
class UIUpgrade;
class UITutorial;
} // namespace Game::UI

namespace Game::Views {
class IDragDropControl;
class ViewLevel;
} // namespace Game::Views

namespace Platform::Analytics {
class RemoteConfigParameters;
} // namespace Platform::Analytics

namespace Platform::LocalNotification {
class INotificationPackage;
}

namespace Platform::Advertise {
class StandInAdSdk;
}

namespace Game {

// What the scene hands the composition root before it starts: the objects it
// was built with and the platform start-up it waits for. The windows join
// this list as they are built.
struct MainReferences {
    // Frame rate and the "inside the editor" switch.
    Engine::DeviceInfo* Device = nullptr;
    // The local now: "SaveTime" at creation and at every save. Required.
    const Engine::Clock* Clock = nullptr;
    // Where the player's game is saved. Required; it must outlive Main.
    Engine::IPreferenceStore* Preferences = nullptr;
    // The loading window; shown before anything else runs.
    Engine::GameObject* UILoad = nullptr;
    // The windows, registered with the window manager in this order: the
    // loading window opens the queue, the HUD comes up over it at the end of
    // start-up. Without the HUD the loading object is simply switched off.
    UI::UILoad* LoadWindow = nullptr;
    UI::UIHud* Hud = nullptr;
    UI::UIEarnings* Earnings = nullptr;
    UI::UIExperience* LevelUp = nullptr;
    UI::UIBuilding* Building = nullptr;
    UI::UIShop* Shop = nullptr;
    UI::UISpeed* Speed = nullptr;
    UI::UISettings* Settings = nullptr;
    UI::UITask* Tasks = nullptr;
    UI::UIClaim* Claim = nullptr;
    UI::UIUpgrade* Upgrade = nullptr;
    UI::UINotEnoughCoins* NotEnoughCoins = nullptr;
    UI::UIMap* Map = nullptr;
    UI::UIBuildingLevelReward* BuildingLevelReward = nullptr;
    UI::UINewCityReward* NewCityReward = nullptr;
    UI::UIPremiumTourists* PremiumTourists = nullptr;
    UI::UICityCompleted* CityCompleted = nullptr;
    UI::UIConfirmClose* ConfirmClose = nullptr;
    // The tutorial director over every window; none: no tutorial runs.
    UI::UITutorial* Tutorial = nullptr;
    // The toast over every window; none: messages are not shown.
    UI::UIMessage* Messages = nullptr;
    // Where the desktop's ads play; none: each show plays its script.
    UI::AdOverlay* AdOverlay = nullptr;
    // The ad SDK the platform hub's ad service is made over; none: the
    // desktop stand-in, playing on AdOverlay.
    std::shared_ptr<Platform::Advertise::StandInAdSdk> AdSdk;
    // Asks the application to quit; the quit confirmation calls it once the
    // game is saved. None: confirming only saves.
    std::function<void()> Quit;
    // Text resources ("Config/DefaultConfig"). Required: without the built-in
    // configuration there is no game to start.
    const Engine::Resources* Resources = nullptr;
    // The built-in configuration as the scene already read it from Resources
    // (SceneContent::BuiltInConf); start-up takes it instead of reading it
    // again. None: start-up reads it.
    std::shared_ptr<Services::ServiceConf> BuiltInConf;
    // Where "wait one frame" resumes (the runtime's Routines()); the time-out
    // of the analytics wait counts frames through it. Required when
    // InitializeAnalytics is set.
    Utils::NextFrameQueue* Frames = nullptr;
    // The analytics start-up that fetches the remote configuration and applies
    // it to the registry it is given. Start-up waits for it, at most
    // AnalyticsTimeoutSeconds; its result is not used. None: nothing to wait for.
    std::function<Utils::Task<bool>(Platform::Analytics::RemoteConfigParameters&)> InitializeAnalytics;
    double AnalyticsTimeoutSeconds = 10.0;
    // The SDKs the platform hub's analytics service is made over, asked for
    // when the hub is first made; every game event goes there and, unless
    // InitializeAnalytics says otherwise, its start-up is the one waited for.
    // None: the game reports nothing.
    std::function<Platform::Integration::AnalyticsSdks()> Analytics;
    // The attribution SDK's developer key, a setting of the build or the
    // machine, never a literal; empty: attribution is not started.
    std::string AttributionKey;
    // Seeds the board's box generator, so a run can be played again exactly;
    // none: seeded from the system, as every player's game is.
    std::optional<std::uint32_t> RandomSeed;
    // Where the hub's sound player plays; none (or gone): the game runs silent.
    std::weak_ptr<Engine::IAudioDevice> AudioDevice;
    // The desktop's notification package the hub's reminder sender schedules
    // with; none: they are only logged and kept in memory.
    std::shared_ptr<Platform::LocalNotification::INotificationPackage> Notifications;
    // The board of the scene, its plots already under it; step 7 gives it
    // its services and initialises it. None: a game without a board (the
    // start-up goes on, logged).
    Views::ViewLevel* ViewLevel = nullptr;
    // "AtlasMega": the sprites of plots, buildings and boxes.
    std::shared_ptr<const Engine::SpriteAtlas> AtlasMega;
    // The world's drag and drop; none until it is built (the board then
    // takes no gestures).
    std::shared_ptr<Views::IDragDropControl> DragDrop;
};

} // namespace Game
