#pragma once

#include "core/Container.h"
#include "core/MainFields.h"
#include "main/MainReferences.h"
#include "core/NamedValues.h"
#include "core/config/ServiceConf.h"
#include "engine/Component.h"
#include "engine/HookConnection.h"
#include "framework/IDisposable.h"
#include "framework/SystemRandom.h"
#include "framework/Task.h"
#include "ui/IShopBoard.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Game::Services {
class IOfflinePopups;
class WorldService;
}

namespace Game::Utils {
class BigInteger;
template <class T> class Parameter;
}

namespace Engine {
class SpriteAtlas;
}

namespace Platform::SoundPlayer {
class SoundsPlayer;
}

namespace Platform {
class Integration;
}

namespace Platform::Analytics {
class RemoteConfigParameters;
}

namespace Game::Scenes {
class FieldLevelAdapter;
class FieldWindows;
class PlayerStatLevelAdapter;
class TaskCountersAdapter;
}

namespace Game::UI {
class HudShipControls;
}

namespace Game::Views {
class ViewLevel;
}

namespace Game::Plugins {
class IPlugin;
}

namespace Game::UI::Windows {
class IWindow;
class Popups;
} // namespace Game::UI::Windows

namespace Game {

class GameAnalytics;
class MainAds;

// The composition root: the one scene component that builds the game. When
// the scene starts it shows the loading window, creates the container,
// prepares the configuration while the analytics start-up runs, then resolves
// and initialises the services in a fixed order and queues the HUD. Nothing
// else creates services. There is no teardown: what it builds lives for the
// whole run. The keys of the named values are its constants (MainFields).
//
// Saving is switched on only by the last step: a start-up that stops half way
// leaves the player's save as it was, whatever pauses come after.
class Main : public Engine::Component, public MainFields {
public:
    enum class Lifecycle { NotStarted, Registering, Waiting, Composing, Running };

    explicit Main(MainReferences references);
    // Out of line: the window manager is only declared here.
    ~Main() override;

    Lifecycle State() const { return mState; }
    // The window manager; none before step 4.
    const UI::Windows::Popups* GetPopups() const { return mPopups.get(); }
    // The running services, for tests that look inside a run; none before step 2.
    Container* GetContainer() const { return mContainer.get(); }
    static std::string_view ToString(Lifecycle state);

    // The sequence's own steps, in order. Each names the step in the log
    // ("[Main] Step 5: ServiceStorage.Initialize") so a run can be followed.
    static constexpr int StepCount = 16;
    // Seconds between the send button and the ship leaving, and between the
    // trip's end and the ship docking.
    static constexpr float ShipDepartureDelay = 2.0f;
    static constexpr float ShipArrivalDelay = 2.0f;
    // The board's hints: a merge hand every six seconds for the first three
    // merges, a trash hand a second after the last one.
    static constexpr float MergeHintInterval = 6.0f;
    static constexpr int MergeHintCount = 3;
    static constexpr float TrashHintInterval = 1.0f;

protected:
    // As soon as the scene is loaded: the loading window is visible before
    // anything else runs.
    void Awake() override;
    // The start-up sequence begins; nothing waits for it.
    void Start() override;

    // The steps after the load are virtual so a test can make one fail.
    virtual void InitializeWorld();         // 6
    virtual void InitializeField();         // 7
    virtual void InitializeShop();          // 8
    virtual void InitializeTourists();      // 9
    virtual void InitializeTasks();         // 10
    virtual void BindDailyTask();           // 11
    virtual void StartSounds();             // 12
    virtual void RunEditorOfflineCatchUp(); // 13
    virtual void RunBaseTutorial();         // 14
    virtual void ShowHud();                 // 15
    virtual void ScheduleOfflineReminder(); // 16

private:
    Utils::Task<void> RunStartup();
    void Step(int number, std::string_view name);
    Services::NamedValues::Now LocalNow() const;
    void RegisterNamedValues();
    void RegisterConfiguration();
    void RegisterPauseAndStorage();
    // The platform services, all from the hub, made on its first use from
    // what the scene handed over (MainIntegration.cpp).
    Platform::Integration& Hub();
    void RegisterPlatformEntries();
    // The services' factories, one each (MainServices.cpp).
    void PrepareWorldService();
    void PrepareShopService();
    // The ship, its reminder plan and the level statistics it pays into (MainTourists.cpp).
    void PrepareNotificationService();
    // Every resume outside the editor reports the reminder the game was opened from.
    void ReportNotificationOpenings();
    void PreparePlayerStats();
    void PrepareTouristService();
    // The speed-up timer and the offline catch-up; the board joins them in
    // step 7 (MainSpeed.cpp).
    void PrepareSpeedUp();
    void ConnectSpeedUpToField();
    // One adapter for the board and the HUD, made on first use.
    std::shared_ptr<Scenes::PlayerStatLevelAdapter> PlayerStatLevel();
    // The task engine and its catalogue's set-up (MainTasks.cpp).
    void PrepareTaskService();
    // One adapter for the board, the HUD and the shop, made on first use.
    std::shared_ptr<Scenes::TaskCountersAdapter> TaskCounters();
    // Step 7's wiring of the scene's board (MainServices.cpp).
    void PrepareField();
    // The board's animator and the HUD's bus; the hint plugins (MainFieldHints.cpp).
    void PrepareFieldAnimations(Views::ViewLevel& level);
    std::shared_ptr<Plugins::IPlugin> MakeTutorialPlugin() const;
    std::shared_ptr<Plugins::IPlugin> MakeTutorialTrashPlugin();
    // The windows' named values and collaborators, each before it is
    // registered (MainServices.cpp).
    void PrepareHud();
    // The harbour's buttons on the HUD (MainTourists.cpp).
    void PrepareHudShip(UI::HudShipControls& ship);
    void PrepareShopWindow();
    void PrepareTaskWindow();
    void PrepareClaimWindow();
    void PrepareConfirmClose();
    // The offline-income, speed-up and settings windows (MainSpeed.cpp).
    void PrepareEarningsWindow();
    void PrepareSpeedWindow();
    void PrepareSettingsWindow();
    // The new-building window and the building-level reward window, and the
    // board's record merges opening the first (MainBuildingWindows.cpp).
    void RegisterBuildingWindows();
    // The city map, the city windows and the two offers, and the
    // city-completed hook.
    void RegisterCityWindows();
    // What most windows take alike: the sounds, both balances, the art
    // (none without one) and the world (MainCities.cpp).
    struct SharedByWindows {
        Platform::SoundPlayer::SoundsPlayer* Sounds = nullptr;
        std::shared_ptr<Utils::Parameter<Utils::BigInteger>> Coins;
        std::shared_ptr<Utils::Parameter<Utils::BigInteger>> Bucks;
        std::shared_ptr<const Engine::SpriteAtlas> Atlas;
        Services::WorldService* World = nullptr;
    };
    SharedByWindows WindowsShare();
    // The level-up and upgrade windows, and the offer the board's boxes ask
    // before they open (MainLevelUpWindows.cpp).
    void RegisterLevelUpWindow();
    void RegisterUpgradeWindow();
    void PrepareUpgradeOffer(Views::ViewLevel& level);
    // The ad service, its mediators and the windows' videos (MainAds.cpp).
    void PrepareAds();
    // The tutorial director and the places that call it (MainTutorial.cpp).
    void PrepareTutorial();
    // The board is frozen unless the HUD is the top window.
    void OnActiveWindowChanged(UI::Windows::IWindow* window);
    // The analytics service's start-up, the integration and the places that
    // report to it (MainAnalytics.cpp). None of them without a service.
    std::function<Utils::Task<bool>(Platform::Analytics::RemoteConfigParameters&)> AnalyticsStartup();
    void PrepareAnalytics();
    std::shared_ptr<GameAnalytics> Analytics();
    void ConnectAnalytics();

    void SetTargetFrameRate();              // 1
    void RegisterEntries();                 // 2
    Utils::Task<void> PrepareServiceConf(); // 3
    void ResolvePopups();                   // 4
    void InitializeStorage();               // 5

    MainReferences mReferences;
    Lifecycle mState = Lifecycle::NotStarted;
    std::shared_ptr<Container> mContainer;
    std::shared_ptr<Services::ServiceConf> mServiceConf;
    // The window manager, from step 4 for the whole run.
    std::unique_ptr<UI::Windows::Popups> mPopups;
    // The world's view of the board, kept for the whole run.
    std::shared_ptr<Scenes::FieldLevelAdapter> mFieldLevel;
    // The windows the board opens, given by the parts that register them;
    // from the start of registering for the whole run.
    std::shared_ptr<Scenes::FieldWindows> mFieldWindows;
    // What the shop sees of the board.
    std::unique_ptr<UI::IShopBoard> mShopBoard;
    // The offline-income window as the offline catch-up opens it.
    std::unique_ptr<Services::IOfflinePopups> mOfflinePopups;
    // The level statistics as the board and the HUD write them.
    std::shared_ptr<Scenes::PlayerStatLevelAdapter> mPlayerStatLevel;
    // The task counters as the board, the HUD and the shop advance them.
    std::shared_ptr<Scenes::TaskCountersAdapter> mTaskCounters;
    // Step 11's binding of the daily task to the notification plan, for the whole run.
    std::shared_ptr<Utils::IDisposable> mDailyTaskBinding;
    // The ads, from step 4 for the whole run.
    std::unique_ptr<MainAds> mAds;
    // Pause subscriber 3, for the whole run.
    Engine::HookConnection mNotificationOpenings;
    // The box generator's draws.
    Utils::SystemRandom mRandom;
    // What every place reports to; none without an analytics service.
    std::shared_ptr<GameAnalytics> mAnalytics;
};

} // namespace Game
