#include "main/Main.h"

#include "main/AnalyticsStartupWait.h"
#include "main/MainAds.h"
#include "core/PauseDetector.h"
#include "core/models/MusicType.h"
#include "core/storage/ServiceStorage.h"
#include "core/storage/StoredKeys.h"
#include "engine/Clock.h"
#include "engine/DeviceInfo.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SpriteAtlas.h"
#include "engine/TextAsset.h"
#include "field/ViewLevel.h"
#include "scene/FieldWindows.h"
#include "framework/DetachedTask.h"
#include "framework/Log.h"
#include "framework/Parameter.h"
#include "platform/sound/SoundsPlayer.h"
#include "services/PlayerStatLevelState.h"
#include "services/ScheduledNotificationsState.h"
#include "services/ServiceNotification.h"
#include "services/IOfflinePopups.h"
#include "services/ServiceOfflineEarning.h"
#include "services/ServiceTourist.h"
#include "services/WorldService.h"
#include "services/WorldState.h"
#include "services/tasks/ServiceTasksStateItem.h"
#include "ui/StoreState.h"
#include "ui/UIBuilding.h"
#include "ui/UIBuildingLevelReward.h"
#include "ui/UICityCompleted.h"
#include "ui/UIClaim.h"
#include "ui/UIConfirmClose.h"
#include "ui/UIEarnings.h"
#include "ui/UIExperience.h"
#include "ui/UIHud.h"
#include "ui/UILoad.h"
#include "ui/UIMap.h"
#include "ui/UINewCityReward.h"
#include "ui/UINotEnoughCoins.h"
#include "ui/UIPremiumTourists.h"
#include "ui/UIShop.h"
#include "ui/UIShopService.h"
#include "ui/UISettings.h"
#include "ui/UISpeed.h"
#include "ui/UITask.h"
#include "ui/UIUpgrade.h"
#include "ui/windows/AfterPresentationStrategy.h"
#include "ui/windows/EscTutorialBlockStrategy.h"
#include "ui/windows/Popups.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Game {

namespace {

// The scene's windows join the manager in this order, whichever part of the
// composition root prepared them; the first, the loading window, opens the queue.
void AddWindows(const MainReferences& r, UI::Windows::Popups& popups) {
    UI::Windows::IWindow* const windows[] = {
        r.LoadWindow,
        r.Hud,
        r.Earnings,
        r.Building,
        r.LevelUp,
        r.Shop,
        r.Speed,
        r.Settings,
        r.Tasks,
        r.Upgrade,
        r.NotEnoughCoins,
        r.Claim,
        r.Map,
        r.BuildingLevelReward,
        r.NewCityReward,
        r.PremiumTourists,
        r.CityCompleted,
        r.ConfirmClose,
    };
    for (UI::Windows::IWindow* window : windows) {
        if (window != nullptr) {
            popups.Add(*window);
        }
    }
}

} // namespace

Main::Main(MainReferences references) : mReferences(std::move(references)), mRandom(mReferences.RandomSeed) {}

Main::~Main() = default;

std::string_view Main::ToString(Lifecycle state) {
    switch (state) {
    case Lifecycle::NotStarted:
        return "NotStarted";
    case Lifecycle::Registering:
        return "Registering";
    case Lifecycle::Waiting:
        return "Waiting";
    case Lifecycle::Composing:
        return "Composing";
    case Lifecycle::Running:
        return "Running";
    }
    return "NotStarted";
}

void Main::Awake() {
    if (mReferences.UILoad != nullptr) {
        mReferences.UILoad->SetActive(true);
    }
}

void Main::Start() {
    // An error in any step ends the sequence: it is logged as unhandled, the
    // later steps do not run and the loading window stays up.
    Utils::RunDetached(RunStartup(), "Main");
}

Utils::Task<void> Main::RunStartup() {
    mState = Lifecycle::Registering;
    SetTargetFrameRate();
    RegisterEntries();

    mState = Lifecycle::Waiting;
    co_await PrepareServiceConf();

    // From here to the end in one go, in the frame the configuration is ready.
    mState = Lifecycle::Composing;
    ResolvePopups();
    InitializeStorage();
    InitializeWorld();
    InitializeField();
    InitializeShop();
    InitializeTourists();
    InitializeTasks();
    BindDailyTask();
    StartSounds();
    RunEditorOfflineCatchUp();
    RunBaseTutorial();
    ShowHud();
    ScheduleOfflineReminder();
    // Only a start-up that came this far may write the player's save.
    mContainer->Resolve<Services::ServiceStorage>()->EnableSaving();
    mState = Lifecycle::Running;
    Utils::Log::Info("[Main] Start-up complete");
}

void Main::Step(int number, std::string_view name) {
    Utils::Log::Debug("[Main] Step " + std::to_string(number) + ": " + std::string(name));
}

void Main::SetTargetFrameRate() {
    Step(1, "SetTargetFrameRate");
    if (mReferences.Device != nullptr && !mReferences.Device->IsEditor()) {
        mReferences.Device->SetTargetFrameRate(60);
    }
}

void Main::RegisterEntries() {
    Step(2, "RegisterEntries");
    mContainer = std::make_shared<Container>();
    mFieldWindows = std::make_shared<Scenes::FieldWindows>();
    // The named values and the services, windows and tables register here;
    // nothing is resolved yet, factories run on first resolve.
    RegisterNamedValues();
    RegisterPauseAndStorage();
    PrepareWorldService();
    PrepareShopService();
    PrepareNotificationService();
    PreparePlayerStats();
    PrepareTouristService();
    PrepareTaskService();
    PrepareSpeedUp();
    PrepareAnalytics();
}

Services::NamedValues::Now Main::LocalNow() const {
    const Engine::Clock* clock = mReferences.Clock;
    return [clock] { return clock->Now(); };
}

void Main::RegisterNamedValues() {
    if (mReferences.Clock == nullptr) {
        throw std::logic_error("No clock: the save cannot be stamped");
    }
    Services::NamedValues::Register(*mContainer, LocalNow());
    // The board's plots, an empty list until the board publishes them.
    mContainer->Register<Utils::Parameter<Views::FieldList>>(
        UpdatedFieldsField, std::make_shared<Utils::Parameter<Views::FieldList>>());
    // The scene's sprite atlas itself, not a value; for the board and the
    // windows that show buildings.
    if (mReferences.AtlasMega) {
        mContainer->Register<const Engine::SpriteAtlas>(AtlasMegaField, mReferences.AtlasMega);
    }
    // The shop's offer, an empty list until the shop service fills it.
    mContainer->Register<Utils::Parameter<UI::UIShopService::Entries>>(
        ShopStateField, std::make_shared<Utils::Parameter<UI::UIShopService::Entries>>());
    // The ship's published state and upgrade progress, none until the ship
    // service starts.
    mContainer->Register<Services::ServiceTourist::ShipStateParameter>(
        ShipStateField, std::make_shared<Services::ServiceTourist::ShipStateParameter>());
    mContainer->Register<Services::ServiceTourist::ShipUpgradeParameter>(
        ShipUpgradeField, std::make_shared<Services::ServiceTourist::ShipUpgradeParameter>());
}

void Main::RegisterPauseAndStorage() {
    const bool isEditor = mReferences.Device != nullptr && mReferences.Device->IsEditor();
    mContainer->Register<Services::PauseDetector>([this, isEditor](Container&) {
        Engine::GameObject& object = GetScene().CreateGameObject("PauseDetector");
        Services::PauseDetector& detector = object.AddComponent<Services::PauseDetector>(isEditor);
        // The scene owns the detector and keeps it for the whole run; the
        // container only hands out where it is.
        return std::shared_ptr<Services::PauseDetector>(std::shared_ptr<void>(), &detector);
    });
    mContainer->Register<Services::ServiceStorage>([this](Container& c) {
        if (mReferences.Preferences == nullptr) {
            throw std::logic_error("No preference store: the game could not be saved");
        }
        auto storage = std::make_shared<Services::ServiceStorage>(*mReferences.Preferences);
        Services::StoredKeys::StateItems states;
        states.push_back(Services::WorldState::Prepare(c));
        states.push_back(UI::StoreState::Prepare(c));
        states.push_back(Services::PlayerStatLevelState::Prepare(c));
        states.push_back(Services::ServiceTasksStateItem::Prepare(c));
        states.push_back(Services::ScheduledNotificationsState::Prepare(c));
        Services::StoredKeys::AddTo(*storage, c, LocalNow(), std::move(states));
        storage->SetPauseDetector(c.Resolve<Services::PauseDetector>().get());
        return storage;
    });
}

void Main::RegisterConfiguration() {
    Container& c = *mContainer;
    c.Register<Services::ServiceConf>(Container::ShortTypeName<Services::ServiceConf>(), mServiceConf);
    // Each value holds what the configuration says now, after the remote
    // values were applied; later changes of the configuration do not reach it.
    Services::NamedValues::ConfigurationValues values;
    const Services::ServiceConf& conf = *mServiceConf;
    values.TimeoutBetweenAds = conf.TimeoutBetweenAds();
    values.InterStartLevel = conf.InterStartLevel();
    values.InterBoxOpenChance = conf.InterBoxOpenChance();
    values.InterShopChance = conf.InterShopChance();
    values.InterDeleteChance = conf.InterDeleteChance();
    values.InterNewHouseChance = conf.InterNewHouseChance();
    values.InterMergeChance = conf.InterMergeChance();
    values.StartUserCoinsBalance = conf.StartUserCoinsBalance();
    values.RewLevelUpStartLevel = conf.RewLevelUpStartLevel();
    values.BuksGoldenBoxesCost = conf.BuksGoldenBoxesCost();
    Services::NamedValues::RegisterConfigurationValues(c, values);

    RegisterPlatformEntries();
}

Utils::Task<void> Main::PrepareServiceConf() {
    Step(3, "PrepareServiceConf");
    // The code defaults, the built-in tables and "Config/DefaultConfig" first;
    // a game without its built-in configuration cannot start.
    // The scene may have read them already, for its art.
    mServiceConf = std::move(mReferences.BuiltInConf);
    if (mServiceConf == nullptr) {
        const Engine::Resources* resources = mReferences.Resources;
        Services::TextResourceLoader loader = [resources](std::string_view path) -> std::optional<std::string> {
            if (resources == nullptr) {
                return std::nullopt;
            }
            std::shared_ptr<const Engine::TextAsset> text = resources->LoadText(path);
            return text ? std::optional<std::string>(text->Text()) : std::nullopt;
        };
        Services::ServiceConf::CreateResult created =
            Services::ServiceConf::Create(Services::Environment::Production, 1, loader);
        if (!created.Ok()) {
            throw std::runtime_error(created.Error);
        }
        mServiceConf = std::move(created.Conf);
    }

    std::function<Utils::Task<bool>(Platform::Analytics::RemoteConfigParameters&)> initialize =
        mReferences.InitializeAnalytics ? mReferences.InitializeAnalytics : AnalyticsStartup();
    if (initialize) {
        if (mReferences.Frames == nullptr || mReferences.Clock == nullptr) {
            throw std::logic_error("No frame queue or clock to time the analytics start-up by");
        }
        Utils::Task<bool> startup = initialize(mServiceConf->RemoteConfigParameters());
        Utils::Task<bool> waited = AnalyticsStartupWait::Run(
            std::move(startup), *mReferences.Frames, *mReferences.Clock, mReferences.AnalyticsTimeoutSeconds);
        co_await waited;
    }
    // Nothing may change the tables once they are read.
    mServiceConf->CloseRemote();
    // Lazy, so every value is first read now that the remote ones are in.
    RegisterConfiguration();
}

void Main::ResolvePopups() {
    Step(4, "Popups.Initialize");
    // The window manager's factories create these as they build the windows;
    // until it exists they are resolved here, in the order they come into
    // being, which is the order of the pause subscribers.
    mContainer->Resolve<Services::PauseDetector>();
    // Pause subscriber 1: the world service's factory subscribes it.
    mContainer->Resolve<Services::WorldService>();
    // Pause subscriber 2: the ad session restart on resume, by the ad mediator factory.
    PrepareAds();
    // Pause subscriber 3: the opened-notification report on resume, by the notification plan.
    ReportNotificationOpenings();
    // Pause subscriber 4: the offline catch-up on resume.
    mContainer->Resolve<Services::ServiceOfflineEarning>();
    mContainer->Resolve<Services::ServiceStorage>();

    // The back key does nothing while a tutorial panel explains a window.
    // Nor while an ad plays over the windows.
    mPopups = std::make_unique<UI::Windows::Popups>(
        mAds->EscBlocker(std::make_shared<UI::Windows::EscTutorialBlockStrategy>(
            mContainer->Resolve<Utils::Parameter<bool>>(TutorialActiveField))));
    // Each part fills its windows, in the order the services they need come
    // into being; then the windows join the manager in one fixed order.
    if (mReferences.Hud != nullptr) {
        PrepareHud();
    }
    if (mReferences.Earnings != nullptr) {
        PrepareEarningsWindow();
    }
    RegisterBuildingWindows();
    RegisterLevelUpWindow();
    if (mReferences.Shop != nullptr) {
        PrepareShopWindow();
    }
    if (mReferences.Speed != nullptr) {
        PrepareSpeedWindow();
    }
    if (mReferences.Settings != nullptr) {
        PrepareSettingsWindow();
    }
    if (mReferences.Tasks != nullptr) {
        PrepareTaskWindow();
    }
    if (mReferences.Claim != nullptr) {
        PrepareClaimWindow();
    }
    RegisterUpgradeWindow();
    RegisterCityWindows();
    PrepareTutorial();
    if (mReferences.ConfirmClose != nullptr) {
        PrepareConfirmClose();
    }
    AddWindows(mReferences, *mPopups);
    // Before the save loads and the services start, so their first events count.
    ConnectAnalytics();
    // Before Initialize: the loading window opening the queue is the first top.
    mPopups->AddOnActiveWindowChanged(
        [this](UI::Windows::IWindow* window) { OnActiveWindowChanged(window); });
    if (mPopups->begin() != mPopups->end()) {
        mPopups->Initialize();
    }
}

void Main::OnActiveWindowChanged(UI::Windows::IWindow* window) {
    Views::ViewLevel* level = mReferences.ViewLevel;
    if (level == nullptr) {
        return;
    }
    // Before the first merge a thaw leaves the box generator paused: the
    // first-play tutorial starts it at its end.
    level->SetFreeze(dynamic_cast<UI::UIHud*>(window) == nullptr);
}

void Main::InitializeStorage() {
    Step(5, "ServiceStorage.Initialize");
    // Pause subscriber 5, save on pause, subscribes here.
    mContainer->Resolve<Services::ServiceStorage>()->Initialize();
    Utils::Parameter<bool>& firstSession =
        Services::ServiceStorage::Named<bool>(*mContainer, std::string(IsFirstSessionField));
    if (firstSession.Value()) {
        mContainer->Resolve<Services::ServiceNotification>()->OnStart();
        firstSession.SetValue(false);
    }
}

void Main::InitializeWorld() {
    Step(6, "WorldService.Initialize");
    mContainer->Resolve<Services::WorldService>()->Initialize();
}

void Main::InitializeField() {
    Step(7, "ViewLevel.Initialize");
    PrepareField();
    ConnectSpeedUpToField();
}

void Main::InitializeShop() {
    Step(8, "UIShopService.Initialize");
    mContainer->Resolve<UI::UIShopService>()->Initialize();
}

void Main::InitializeTourists() {
    Step(9, "ServiceTourist.Initialize");
    // Ship trips leave and arrive two seconds after they are asked to.
    mContainer->Resolve<Services::ServiceTourist>()->Initialize(ShipDepartureDelay, ShipArrivalDelay);
}

void Main::StartSounds() {
    Step(12, "SoundsPlayer.Initialize");
    const bool soundOn = Services::ServiceStorage::Named<bool>(*mContainer, IsSoundEnabledField).Value();
    const bool musicOn = Services::ServiceStorage::Named<bool>(*mContainer, IsMusicEnabledField).Value();
    std::shared_ptr<Platform::SoundPlayer::SoundsPlayer> player =
        mContainer->Resolve<Platform::SoundPlayer::SoundsPlayer>();
    player->Initialize(mServiceConf->Sounds(), !soundOn, !musicOn);
    // The switch runs on by itself; nothing waits for the music.
    Utils::RunDetached(player->PlayMusic(std::string(Config::EnumName(Config::MusicType::AwayWeGo60))),
                       "Main");
}

void Main::RunEditorOfflineCatchUp() {
    Step(13, "OfflineCatchUp");
    // Only inside the editor; on devices the pause detector's first event
    // runs the same catch-up.
    if (mReferences.Device != nullptr && mReferences.Device->IsEditor()) {
        mContainer->Resolve<Services::ServiceOfflineEarning>()->CatchUp();
    }
}

void Main::ShowHud() {
    Step(15, "Popups.Show(UIHud)");
    // The HUD comes up over the loading window, which the window manager
    // hides once the HUD has shown; the board thaws with it.
    if (mReferences.Hud != nullptr) {
        mPopups->Show<UI::UIHud>(std::make_shared<UI::Windows::AfterPresentationStrategy<UI::UILoad>>());
    }
    // Without that flow the loading window simply makes way.
    if ((mReferences.Hud == nullptr || mReferences.LoadWindow == nullptr) && mReferences.UILoad != nullptr) {
        mReferences.UILoad->SetActive(false);
    }
}

void Main::ScheduleOfflineReminder() {
    Step(16, "ServiceNotification.OnOffline");
    mContainer->Resolve<Services::ServiceNotification>()->OnOffline();
}

} // namespace Game
