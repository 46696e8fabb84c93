// The composition root's factories for the game services, one each: what it
// builds, with which collaborators and named values, and the hooks it installs.
#include "main/Main.h"
#include "main/GameAnalytics.h"
#include "main/MainAds.h"
#include "core/PauseDetector.h"
#include "core/config/ServiceConf.h"
#include "core/models/City.h"
#include "core/storage/ServiceStorage.h"
#include "engine/Scene.h"
#include "engine/SpriteAtlas.h"
#include "field/FieldSoundsPlayer.h"
#include "field/ServiceFactory.h"
#include "field/ViewLevel.h"
#include "field/plugins/AdPlugin.h"
#include "field/plugins/AnalyticsPlugin.h"
#include "field/plugins/BuildingAlphaPlugin.h"
#include "field/plugins/CalculatorCoinsPlugin.h"
#include "field/plugins/CalculatorExperiencePlugin.h"
#include "field/plugins/GeneratorPlugin.h"
#include "field/plugins/HUDPlugin.h"
#include "field/plugins/ProcessorFieldsPlugin.h"
#include "field/plugins/SoundPlayerPlugin.h"
#include "field/plugins/TouristPlugin.h"
#include "field/plugins/VibrationPlugin.h"
#include "framework/BigDecimal.h"
#include "framework/BigInteger.h"
#include "framework/DateTime.h"
#include "framework/Log.h"
#include "framework/Parameter.h"
#include "platform/haptics/VibrationService.h"
#include "platform/sound/SoundsPlayer.h"
#include "scene/FieldHudAdapter.h"
#include "scene/FieldLevelAdapter.h"
#include "scene/FieldWindows.h"
#include "scene/FieldWorldAdapter.h"
#include "scene/HudShopAdapter.h"
#include "scene/HudWindows.h"
#include "services/tasks/ServiceTasks.h"
#include "scene/PlayerStatLevelAdapter.h"
#include "scene/TaskCountersAdapter.h"
#include "services/ServiceTourist.h"
#include "services/WorldService.h"
#include "ui/ShopBoard.h"
#include "ui/UIConfirmClose.h"
#include "ui/UIHud.h"
#include "ui/UIShop.h"
#include "ui/UIShopService.h"
#include "ui/windows/Popups.h"

#include <memory>

namespace Game {

// Registers a factory only: the lambda gets its collaborators through the container it is handed,
// so the configuration and the parameters must be registered by the time the service is first
// resolved. The board is not among them; PrepareField connects it later through SetLevel.
void Main::PrepareWorldService() {
    mContainer->Register<Services::WorldService>([this](Container& c) {
        // The time is taken when the factory runs, not when it is registered.
        auto world = std::make_shared<Services::WorldService>(LocalNow());
        const Services::ServiceConf& conf = *c.Resolve<Services::ServiceConf>();
        // Cities before the ladder: setting the ladder slices it over them.
        world->SetCities(conf.ModelCities());
        // PrepareShopWindow hands the shop the parameter under this same key. Change the key in
        // both places, or the world and the shop window will follow different cities.
        world->SetActiveCityAlias(c.Resolve<Utils::Parameter<Config::City>>(ActiveCityField));
        world->SetModelBuildings(conf.ModelBuildings());
        world->SetModelExperiences(conf.ModelExperiences());
        world->SetTimeLeave(c.Resolve<Utils::Parameter<Utils::DateTime>>(SaveTimeField));
        world->SetGlobalBuildingLevel(c.Resolve<Utils::Parameter<int>>(GlobalBuildingLevelField));
        // Takes no argument and so can work only from what the world already holds. Keep it below
        // the setters for the cities, the active alias and the saved values.
        world->SetStartCity();
        world->SetPauseDetector(*c.Resolve<Services::PauseDetector>());
        // OnCityCompleted: the analytics report first, then the city-completed
        // window behind the HUD, each with the service that owns it.
        world->OnCityCompleted.Subscribe([this](const Models::ModelCity& city) {
            // Analytics is asked for at each completed city instead of being captured, so this
            // subscription does not depend on analytics existing when the world is made. When
            // there is none, the city is simply not reported.
            if (std::shared_ptr<GameAnalytics> analytics = Analytics()) {
                analytics->OnCityPassed(city);
            }
        });
        return world;
    });
}

// Registers the shop's service. It shares the coins and the shop state with the HUD and the shop
// window through the parameter keys, and reaches the board through an adapter. In a game without a
// board SetLevel is not called.
void Main::PrepareShopService() {
    mContainer->Register<UI::UIShopService>([this](Container& c) {
        auto shop = std::make_shared<UI::UIShopService>();
        shop->SetModelBuildings(c.Resolve<Services::ServiceConf>()->ModelBuildings());
        shop->SetUserRevenueCoins(c.Resolve<Utils::Parameter<Utils::BigInteger>>(UserRevenueCoinsField));
        shop->SetShopState(c.Resolve<Utils::Parameter<UI::UIShopService::Entries>>(ShopStateField));
        if (mReferences.ViewLevel != nullptr) {
            // Main owns the adapter and the service receives a bare pointer to it, so mShopBoard
            // must not be reset or replaced while the service is in use.
            mShopBoard = std::make_unique<UI::ShopBoard>(*mReferences.ViewLevel);
            shop->SetLevel(mShopBoard.get());
        }
        return shop;
    });
}

// Hands the board its collaborators, adds its plugins, ties it to the world and only then
// initialises it. Without a board it returns before mFieldLevel is made, and ConnectSpeedUpToField
// tests that member before giving the offline services a level.
void Main::PrepareField() {
    Views::ViewLevel* level = mReferences.ViewLevel;
    if (level == nullptr) {
        Utils::Log::Warning("[Main] No board in the scene: the game goes on without a field");
        return;
    }
    Container& c = *mContainer;
    // Read from the member, while the factories above resolve the configuration from the
    // container. mServiceConf must therefore be set before this method runs.
    const Services::ServiceConf& conf = *mServiceConf;
    // The pool belongs to the board's own factory: it must not outlive the scene.
    level->SetFactory(std::make_shared<Helpers::ServiceFactory>(*mReferences.Resources));
    // The scene's pointer decides whether the container is asked for the atlas at all. Without one
    // the board is given null explicitly, whereas the HUD and the shop window are left untouched.
    level->SetAtlasMega(mReferences.AtlasMega ? c.Resolve<const Engine::SpriteAtlas>(AtlasMegaField)
                                              : nullptr);
    level->SetDragDrop(mReferences.DragDrop);
    level->SetModelFields(conf.ModelFields());
    level->SetModelGenerators(conf.ModelGenerators());
    // The shop service, the HUD, the shop window and the earnings window are given the coins under
    // this same key. Handing the board a parameter of its own would split the player's balance.
    level->SetUserRevenueCoins(c.Resolve<Utils::Parameter<Utils::BigInteger>>(UserRevenueCoinsField));
    level->SetUserRevenueCoinsSec(
        c.Resolve<Utils::Parameter<Platform::Utils::BigDecimal>>(UserRevenueCoinsSecField));
    level->SetUpdatedFields(c.Resolve<Utils::Parameter<Views::FieldList>>(UpdatedFieldsField));
    level->SetTutorialFirstMergeDone(c.Resolve<Utils::Parameter<bool>>(TutorialFirstMergeDoneField));
    level->SetTimeCoef(c.Resolve<Utils::Parameter<float>>(TimeCoefField));

    std::shared_ptr<Services::WorldService> world = c.Resolve<Services::WorldService>();
    // One adapter serves both setters below, so the board's world and its city layouts come from
    // the same WorldService.
    auto worldView = std::make_shared<Scenes::FieldWorldAdapter>(world);
    level->SetWorldService(worldView);
    level->SetCityLayouts(worldView);
    auto sounds =
        std::make_shared<Views::FieldSoundsPlayer>(c.Resolve<Platform::SoundPlayer::SoundsPlayer>());
    level->SetSoundsPlayer(sounds);
    level->SetPlayerStatLevel(PlayerStatLevel());
    level->SetTasks(TaskCounters());
    level->SetPopups(mFieldWindows);
    PrepareUpgradeOffer(*level);
    PrepareFieldAnimations(*level);
    // The speed-up timer joins in ConnectSpeedUpToField, analytics in
    // ConnectAnalytics; the windows it opens come through mFieldWindows.

    // The plugins hear the board's events in this order.
    namespace P = Plugins::ViewLevel;
    Plugins::ContainerPlugin& plugins = level->Plugins();
    // ServiceOfflineBuildings in PrepareSpeedUp is constructed with mRandom as well, so a change
    // to how this member is seeded concerns the offline boxes too.
    plugins.Add(std::make_shared<P::GeneratorPlugin>(mRandom));
    plugins.Add(std::make_shared<P::CalculatorCoinsPlugin>());
    plugins.Add(std::make_shared<P::CalculatorExperiencePlugin>());
    plugins.Add(std::make_shared<P::ProcessorFieldsPlugin>());
    plugins.Add(std::make_shared<P::SoundPlayerPlugin>(sounds));
    // Without ads the plugin is still added, with four null collaborators, so the plugins after it
    // keep their places in the event order.
    plugins.Add(mAds ? mAds->MakeAdPlugin(c)
                     : std::make_shared<P::AdPlugin>(nullptr, nullptr, nullptr, nullptr));
    // The same holds without a HUD: the plugin is added with a null adapter instead of being left
    // out.
    plugins.Add(std::make_shared<P::HUDPlugin>(
        mReferences.Hud != nullptr ? std::make_shared<Scenes::FieldHudAdapter>(GetScene(), *mReferences.Hud)
                                   : nullptr));
    plugins.Add(MakeTutorialPlugin());
    plugins.Add(std::make_shared<P::BuildingAlphaPlugin>());
    plugins.Add(MakeTutorialTrashPlugin());
    plugins.Add(std::make_shared<P::AnalyticsPlugin>(c.Resolve<Utils::Parameter<int>>(FreeFieldAmountField)));
    plugins.Add(std::make_shared<P::TouristPlugin>(c.Resolve<Services::ServiceTourist>()));
    plugins.Add(std::make_shared<P::VibrationPlugin>(c.Resolve<Platform::VibrationService>()));

    // From now on a change of city reaches the board, and the save reads its
    // live layout.
    mFieldLevel = std::make_shared<Scenes::FieldLevelAdapter>(*level);
    // The world gets a bare pointer and Main keeps the adapter alive. ConnectSpeedUpToField passes
    // the same pointer to both offline services, so mFieldLevel must stay set while any of the
    // three may use it.
    world->SetLevel(mFieldLevel.get());
    // Comes after every setter, the whole plugin list and the link to the world. A plugin added
    // below this line would join a board that is already initialised.
    level->Initialize();

    // The loading window came up in step 4, before the board had its drag
    // and drop and its generator to freeze: the board takes the top window's
    // freeze now.
    if (mPopups != nullptr && !mPopups->Queue().Empty()) {
        OnActiveWindowChanged(mPopups->TopWindow());
    }
}

// Dereferences both the HUD reference and mPopups, so call it only when the scene has a HUD and
// after the window manager has been made.
void Main::PrepareHud() {
    Container& c = *mContainer;
    UI::UIHud& hud = *mReferences.Hud;
    hud.SetUserRevenueCoins(c.Resolve<Utils::Parameter<Utils::BigInteger>>(UserRevenueCoinsField));
    hud.SetUserRevenueCoinsSec(
        c.Resolve<Utils::Parameter<Platform::Utils::BigDecimal>>(UserRevenueCoinsSecField));
    // ServiceTimer's callbacks in PrepareSpeedUp write this parameter: the value of
    // OnStartCountingTimeCoefField when the boost starts, 1.0 when it stops. The board receives it
    // under the same key, so both see one factor.
    hud.SetTimeCoef(c.Resolve<Utils::Parameter<float>>(TimeCoefField));
    hud.SetUserRevenueBucks(c.Resolve<Utils::Parameter<Utils::BigInteger>>(UserRevenueBucksField));
    hud.SetUpdatedFields(c.Resolve<Utils::Parameter<Views::FieldList>>(UpdatedFieldsField));
    hud.SetShop<UI::UIShopService::Entries>(
        std::make_shared<Scenes::HudShopAdapter>(c.Resolve<UI::UIShopService>()),
        c.Resolve<Utils::Parameter<UI::UIShopService::Entries>>(ShopStateField));
    // Read at each initialisation: the world and the board live for the whole run.
    std::shared_ptr<Services::WorldService> world = c.Resolve<Services::WorldService>();
    // The lambda holds a shared pointer, which keeps the world alive for as long as the HUD keeps
    // the callback.
    hud.SetActiveCity([world] { return world->ActiveCity(); });
    if (mReferences.ViewLevel != nullptr) {
        // By handle: nothing is offered once the board is gone.
        Engine::Scene* scene = &GetScene();
        const Engine::ComponentHandle<Views::ViewLevel> level =
            Engine::Scene::HandleOf(*mReferences.ViewLevel);
        // The handle is resolved on each call, and a null model is the answer when the board no
        // longer exists. The scene itself is captured as a bare pointer and must outlive the
        // callback.
        hud.SetBuildModels([scene, level](int userLevel) -> const Models::ModelBuilding* {
            Views::ViewLevel* board = scene->Resolve(level);
            return board != nullptr ? board->GetBuildModel(userLevel) : nullptr;
        });
    }
    if (mReferences.AtlasMega) {
        hud.SetAtlasMega(c.Resolve<const Engine::SpriteAtlas>(AtlasMegaField));
    }
    // A bare pointer is taken from a temporary shared one, so the HUD relies on the container to
    // keep the player alive. The task service below is passed in the same way.
    hud.SetSoundsPlayer(c.Resolve<Platform::SoundPlayer::SoundsPlayer>().get());
    hud.SetShopTutorialPassed(c.Resolve<Utils::Parameter<bool>>(TutorialShopPassedField));
    hud.SetXSpeedTutorialPassed(c.Resolve<Utils::Parameter<bool>>(TutorialXSpeedPassedField));
    // The back key's quit confirmation, the shop and the toasts.
    hud.SetPopups(mPopups.get());
    hud.SetWindows(std::make_shared<Scenes::HudWindows>(*mPopups));
    hud.SetMessages(mReferences.Messages);
    hud.SetPlayerStatLevel(PlayerStatLevel());
    hud.SetTasks(TaskCounters());
    hud.SetTaskService(c.Resolve<Services::ServiceTasks>().get());
    hud.SetTutorialPassed(c.Resolve<Utils::Parameter<bool>>(TutorialPassedField));

    PrepareHudShip(hud.Ship);
    // Analytics joins in ConnectAnalytics.
}

// Needs the scene's shop window, which it dereferences unchecked. The window works on the same
// coins, shop state and updated fields as the HUD, because both resolve them by the same keys.
void Main::PrepareShopWindow() {
    Container& c = *mContainer;
    UI::UIShop& shop = *mReferences.Shop;
    if (mReferences.AtlasMega) {
        shop.SetAtlasMega(c.Resolve<const Engine::SpriteAtlas>(AtlasMegaField));
    }
    shop.SetUserBuildingLevelOffset(c.Resolve<Utils::Parameter<int>>(UserBuildingLevelMaxOffsetField));
    shop.SetUserRevenueCoins(c.Resolve<Utils::Parameter<Utils::BigInteger>>(UserRevenueCoinsField));
    shop.SetUserRevenueBucks(c.Resolve<Utils::Parameter<Utils::BigInteger>>(UserRevenueBucksField));
    shop.SetUpdatedFields(c.Resolve<Utils::Parameter<Views::FieldList>>(UpdatedFieldsField));
    // The container holds the services for the whole run.
    shop.SetShopService(c.Resolve<UI::UIShopService>().get());
    shop.SetShopState(c.Resolve<Utils::Parameter<UI::UIShopService::Entries>>(ShopStateField));
    shop.SetActiveCity(c.Resolve<Utils::Parameter<Config::City>>(ActiveCityField));
    shop.SetWorldService(c.Resolve<Services::WorldService>().get());
    shop.SetShips(mServiceConf->ModelShips());
    shop.SetMessages(mReferences.Messages);
    shop.SetSoundsPlayer(c.Resolve<Platform::SoundPlayer::SoundsPlayer>().get());
    shop.SetTasks(TaskCounters());
    shop.SetPlayerStatLevel(PlayerStatLevel());
    // The not-enough-coins window joins in RegisterCityWindows, the ads in
    // PrepareAds, analytics in ConnectAnalytics.
}

// Needs the scene's confirmation window. It supplies two separate callbacks, one that saves and
// one that quits.
void Main::PrepareConfirmClose() {
    Container& c = *mContainer;
    UI::UIConfirmClose& confirm = *mReferences.ConfirmClose;
    confirm.SetSoundsPlayer(c.Resolve<Platform::SoundPlayer::SoundsPlayer>().get());
    // Written through to the disk before the application goes.
    std::shared_ptr<Services::ServiceStorage> storage = c.Resolve<Services::ServiceStorage>();
    // Capturing the shared pointer keeps the storage alive as long as the window holds this
    // callback.
    confirm.SetSave([storage] { storage->Save(); });
    // An empty Quit is passed on as it is. Calling an empty std::function throws
    // std::bad_function_call, so whoever invokes it has to test it first.
    confirm.SetQuit(mReferences.Quit);
}

} // namespace Game
