#pragma once

#include "core/models/ModelBuilding.h"
#include "core/models/ModelCity.h"
#include "engine/ComponentHandle.h"
#include "field/ViewLevel.h"
#include "framework/BigDecimal.h"
#include "framework/BigInteger.h"
#include "framework/Parameter.h"
#include "ui/BubbleQueue.h"
#include "ui/ButtonBuild.h"
#include "ui/HudShipControls.h"
#include "ui/IHudAnalytics.h"
#include "ui/IHudPlayerStatLevel.h"
#include "ui/IHudShop.h"
#include "ui/IHudTaskCounters.h"
#include "ui/IHudTutorial.h"
#include "ui/IHudWindows.h"
#include "ui/windows/Window.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Button;
class Label;
class Slider;
class SpriteAtlas;
} // namespace Engine

namespace Game::Services {
class ServiceTasks;
}

namespace Game::UI {

namespace Windows {
class Popups;
}
class UIMessage;
class UITrash;
class ViewBubbleAchievement;
class ViewBubbleDaily;
class ViewBubbleQuest;

// The main screen, always present: the balances, the level and its
// experience bar, the quick-build button and the trash can. It is never
// hidden: when a window opens over it, it stays behind, and when that window
// closes the HUD is sighted again and initialises anew. Each initialisation
// first releases what the last one set up, so the HUD holds exactly one
// subscription per value however many windows come and go.
//
// It also carries one rule of the game: it turns the active city's
// experience into its user level through the city's experience table.
//
// The scene builds the widgets and hands them over with SetWidgets; the
// composition root sets the named values and collaborators before the HUD is
// first shown. A collaborator left unset is skipped.
class UIHud : public Windows::Window {
public:
    struct Widgets {
        Engine::Label* TextLevel = nullptr;
        Engine::Label* TextExperience = nullptr;
        Engine::Label* TextBucks = nullptr;
        Engine::Label* TextCoins = nullptr;
        Engine::Label* TextCoinsSec = nullptr;
        Engine::Slider* SliderExperience = nullptr;
        Engine::Button* ButtonShop = nullptr;
        Engine::Button* ButtonSpeedUp = nullptr;
        Engine::Button* ButtonSettings = nullptr;
        Engine::Button* ButtonTasks = nullptr;
        Engine::Button* ButtonMap = nullptr;
        ButtonBuild::Widgets Build;
        UITrash* ButtonTrash = nullptr;
        ViewBubbleDaily* BubbleDaily = nullptr;
        ViewBubbleQuest* BubbleQuest = nullptr;
        ViewBubbleAchievement* BubbleAchievement = nullptr;
        HudShipControls::Widgets Ship;
    };

    using ActiveCitySource = std::function<Models::ModelCity*()>;
    // The field's building for a user level (ViewLevel::GetBuildModel).
    using BuildModelSource = std::function<const Models::ModelBuilding*(int userLevel)>;

    using Window::Window;

    // Takes the widgets and binds the buttons; once, when the scene is built.
    void SetWidgets(const Widgets& widgets);

    // ---- Set by the composition root before the first Show.
    void SetActiveCity(ActiveCitySource source) { mActiveCity = std::move(source); }
    const ActiveCitySource& GetActiveCity() const { return mActiveCity; }
    void SetBuildModels(BuildModelSource source) { mBuildModels = std::move(source); }
    const BuildModelSource& GetBuildModels() const { return mBuildModels; }
    void SetUserRevenueCoins(std::shared_ptr<Utils::Parameter<Utils::BigInteger>> value) {
        mUserRevenueCoins = std::move(value);
    }
    const std::shared_ptr<Utils::Parameter<Utils::BigInteger>>& UserRevenueCoins() const {
        return mUserRevenueCoins;
    }
    void SetUserRevenueCoinsSec(std::shared_ptr<Utils::Parameter<Platform::Utils::BigDecimal>> value) {
        mUserRevenueCoinsSec = std::move(value);
    }
    const std::shared_ptr<Utils::Parameter<Platform::Utils::BigDecimal>>& UserRevenueCoinsSec() const {
        return mUserRevenueCoinsSec;
    }
    void SetTimeCoef(std::shared_ptr<Utils::Parameter<float>> value) { mTimeCoef = std::move(value); }
    const std::shared_ptr<Utils::Parameter<float>>& TimeCoef() const { return mTimeCoef; }
    void SetUserRevenueBucks(std::shared_ptr<Utils::Parameter<Utils::BigInteger>> value) {
        mUserRevenueBucks = std::move(value);
    }
    const std::shared_ptr<Utils::Parameter<Utils::BigInteger>>& UserRevenueBucks() const {
        return mUserRevenueBucks;
    }
    void SetUpdatedFields(std::shared_ptr<Utils::Parameter<Views::FieldList>> value) {
        mUpdatedFields = std::move(value);
    }
    const std::shared_ptr<Utils::Parameter<Views::FieldList>>& UpdatedFields() const {
        return mUpdatedFields;
    }
    // The shop and its "ShopState", whatever type the shop publishes it as.
    template <class TState>
    void SetShop(std::shared_ptr<IHudShop> shop, std::shared_ptr<Utils::Parameter<TState>> state) {
        mShop = std::move(shop);
        mInitializeBuild = [this, state = std::move(state)] {
            Build.Initialize(*this, mUserRevenueCoins, mUpdatedFields, state);
        };
    }
    void SetAtlasMega(std::shared_ptr<const Engine::SpriteAtlas> atlas) { mAtlasMega = std::move(atlas); }
    void SetPopups(Windows::Popups* popups) { mPopups = popups; }
    Windows::Popups* Popups() const { return mPopups; }
    void SetMessages(UIMessage* messages) { mMessages = messages; }
    UIMessage* Messages() const { return mMessages; }
    void SetWindows(std::shared_ptr<IHudWindows> windows) { mWindows = std::move(windows); }
    IHudWindows* Windows() const { return mWindows.get(); }
    void SetTutorial(std::shared_ptr<IHudTutorial> tutorial) { mTutorial = std::move(tutorial); }
    IHudTutorial* Tutorial() const { return mTutorial.get(); }
    void SetPlayerStatLevel(std::shared_ptr<IHudPlayerStatLevel> stat) { mPlayerStatLevel = std::move(stat); }
    IHudPlayerStatLevel* PlayerStatLevel() const { return mPlayerStatLevel.get(); }
    void SetTasks(std::shared_ptr<IHudTaskCounters> tasks) { mTasks = std::move(tasks); }
    IHudTaskCounters* Tasks() const { return mTasks.get(); }
    // The engine the task bubbles listen to; it lives for the run.
    void SetTaskService(Services::ServiceTasks* tasks) { mTaskService = tasks; }
    Services::ServiceTasks* TaskService() const { return mTaskService; }
    void SetAnalytics(std::shared_ptr<IHudAnalytics> analytics) { mAnalitycs = std::move(analytics); }
    IHudAnalytics* Analytics() const { return mAnalitycs.get(); }
    // "TutorialShopPassed" and "TutorialXSpeedPassed".
    void SetShopTutorialPassed(std::shared_ptr<Utils::Parameter<bool>> value) {
        mIsShopTutorialPassed = std::move(value);
    }
    const std::shared_ptr<Utils::Parameter<bool>>& IsShopTutorialPassed() const {
        return mIsShopTutorialPassed;
    }
    void SetXSpeedTutorialPassed(std::shared_ptr<Utils::Parameter<bool>> value) {
        mIsXSpeedTutorialPassed = std::move(value);
    }
    const std::shared_ptr<Utils::Parameter<bool>>& IsXSpeedTutorialPassed() const {
        return mIsXSpeedTutorialPassed;
    }
    // "TutorialPassed": the quest bubble's first show waits for it.
    void SetTutorialPassed(std::shared_ptr<Utils::Parameter<bool>> value) {
        mIsTutorialPassed = std::move(value);
    }
    const std::shared_ptr<Utils::Parameter<bool>>& IsTutorialPassed() const { return mIsTutorialPassed; }

    // The buks from which the speed-up hint is offered instead of the
    // not-enough-coins window.
    static constexpr int XSpeedHintBucks = 5;
    // Between the shop opening and its walkthrough starting.
    static constexpr float ShopTutorialDelay = 1.0f;

    bool CanBeHide() const override { return false; }

    // The trash can the board opens while a building is dragged; none when
    // the scene gave the HUD none or it is gone.
    UITrash* ButtonTrash() const;

    // The back key: the quit confirmation, only while the HUD is on top.
    void ClickClose() override;
    void ClickBuild();
    void ClickShop();
    void ClickSpeedUp();
    void ClickSettings();
    void ClickTasks();
    void ClickMap();

    void SetLevel(int level);
    void SetExperience(const Utils::BigInteger& value);
    void SetCoins(const Utils::BigInteger& value);
    void SetBucks(const Utils::BigInteger& value);
    void SetCoinsSec(const Platform::Utils::BigDecimal& value);
    void SetCoinsSec(float timeCoef);

    // The city noted at the last initialisation; none before the first.
    Models::ModelCity* City() const { return mCity; }
    IHudShop* Shop() const { return mShop.get(); }
    const std::shared_ptr<const Engine::SpriteAtlas>& AtlasMega() const { return mAtlasMega; }
    bool CanHandleReturn() const { return mCanHandleReturn; }

    // The quick-build button, filled in with the scene.
    ButtonBuild Build;
    // The harbour's buttons; the composition root sets their collaborators.
    HudShipControls Ship;

protected:
    void OnInitialize(const std::any& data) override;
    void OnAppeared() override;
    void OnDisappeared() override;
    void OnShowInBackground() override;
    void OnDispose() override;
    // The named values outlive the scene: nothing of the HUD stays subscribed.
    void OnDestroy() override;
    // The back key reaches the HUD only while it is on top, so a press that
    // closes a window over it plays that window's click alone.
    bool TakesBackKey() const override { return mCanHandleReturn; }
    // It opens the quit confirmation without a sound.
    Config::SoundType BackKeySound() const override { return Config::SoundType::None; }

private:
    void Initialize();
    void InitializeBubbles();
    void Release();
    void WriteCoinsSec();
    void ClickBuildWithoutCoins();
    void BuyBuilding();
    template <class T> T* Resolve(Engine::ComponentHandle<T> handle) const;
    static void Write(Engine::Label* label, std::string text);

    ActiveCitySource mActiveCity;
    BuildModelSource mBuildModels;
    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> mUserRevenueCoins;
    std::shared_ptr<Utils::Parameter<Platform::Utils::BigDecimal>> mUserRevenueCoinsSec;
    std::shared_ptr<Utils::Parameter<float>> mTimeCoef;
    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> mUserRevenueBucks;
    std::shared_ptr<Utils::Parameter<Views::FieldList>> mUpdatedFields;
    std::shared_ptr<IHudShop> mShop;
    std::function<void()> mInitializeBuild;
    std::shared_ptr<const Engine::SpriteAtlas> mAtlasMega;
    Windows::Popups* mPopups = nullptr;
    UIMessage* mMessages = nullptr;
    std::shared_ptr<IHudWindows> mWindows;
    std::shared_ptr<IHudTutorial> mTutorial;
    std::shared_ptr<IHudPlayerStatLevel> mPlayerStatLevel;
    std::shared_ptr<IHudTaskCounters> mTasks;
    Services::ServiceTasks* mTaskService = nullptr;
    // Shared by the task bubbles: one on screen at a time.
    std::shared_ptr<BubbleQueue> mBubbleQueue = std::make_shared<BubbleQueue>();
    Engine::ComponentHandle<ViewBubbleDaily> mBubbleDaily;
    Engine::ComponentHandle<ViewBubbleQuest> mBubbleQuest;
    Engine::ComponentHandle<ViewBubbleAchievement> mBubbleAchievement;
    std::shared_ptr<IHudAnalytics> mAnalitycs;
    std::shared_ptr<Utils::Parameter<bool>> mIsShopTutorialPassed;
    std::shared_ptr<Utils::Parameter<bool>> mIsXSpeedTutorialPassed;
    std::shared_ptr<Utils::Parameter<bool>> mIsTutorialPassed;

    Models::ModelCity* mCity = nullptr;
    bool mCanHandleReturn = false;

    Engine::ComponentHandle<Engine::Label> mTextLevel;
    Engine::ComponentHandle<Engine::Label> mTextExperience;
    Engine::ComponentHandle<Engine::Label> mTextBucks;
    Engine::ComponentHandle<Engine::Label> mTextCoins;
    Engine::ComponentHandle<Engine::Label> mTextCoinsSec;
    Engine::ComponentHandle<Engine::Slider> mSliderExperience;
    Engine::ComponentHandle<UITrash> mButtonTrash;
};

} // namespace Game::UI
