#pragma once

#include "core/models/ModelCity.h"
#include "core/models/ModelShip.h"
#include "engine/ComponentHandle.h"
#include "engine/Vector2.h"
#include "framework/BigInteger.h"
#include "framework/BindingContainer.h"
#include "framework/Parameter.h"
#include "framework/TimeSpan.h"
#include "services/ServiceTourist.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Animator;
class Button;
class GameObject;
class Image;
class Label;
class Slider;
class SpriteAtlas;
} // namespace Engine

namespace Platform {
class VibrationService;
}

namespace Game::Services {
class ShipReminder;
}

namespace Game::UI {

namespace Windows {
class Window;
}
class IHudBusAnimation;
class IHudPlayerStatLevel;
class IHudPremiumTourists;
class IHudShip;
class IHudShipAnalytics;
class IHudTutorial;
class UIMessage;

// The HUD's side of the harbour: it follows the published ship state, counts
// the trip down, draws the way to the next ship, and runs the three ship
// buttons (send, unload, and the countdown that offers the premium
// tourists). The unload's revenue is paid here, 4 s after the tap, while the
// bus carries the tourists into town.
//
// The HUD owns it: the scene hands the widgets over once, the composition
// root sets the collaborators, and each of the HUD's initialisations binds
// the ship's values into the HUD's bindings, so they go with them. A
// collaborator left unset is skipped.
class HudShipControls {
public:
    using ShipStates = Services::ServiceTourist::ShipStates;
    using Results = Services::ServiceTourist::Results;
    using ShipStateInfo = Services::ServiceTourist::ShipStateInfo;
    using ShipUpgradeInfo = Services::ServiceTourist::ShipUpgradeInfo;
    using ActiveCitySource = std::function<Models::ModelCity*()>;

    // The ship button's animator: the ship sails off and comes back.
    static constexpr std::string_view TriggerDepart = "Depart";
    static constexpr std::string_view TriggerArrive = "Arrive";
    static constexpr std::string_view BoolIsVisible = "IsVisible";
    // The reminder's animator: set while the ship leaves, so a burst of
    // reminders stops before its next play.
    static constexpr std::string_view BoolDepart = "Depart";

    static constexpr float MovingSoundDelay = 0.5f;
    // The ship's picture has sailed off the button by then.
    static constexpr float DepartHideDelay = 1.6f;
    static constexpr float ArriveShowDelay = 1.0f;
    // The bus reaches town and the coins come in.
    static constexpr float UnloadPayDelay = 4.0f;
    static constexpr float TimerButtonLock = 1.0f;

    // The scene's widgets; any may be left out.
    struct Widgets {
        Engine::Button* ButtonShip = nullptr;
        // The countdown, a button while the ship is out (the premium offer).
        Engine::Button* ShipTimer = nullptr;
        Engine::Label* TextShipTimer = nullptr;
        // Unloads the tourists back in the dock; its label shows what the
        // unload will pay.
        Engine::Button* ButtonTourists = nullptr;
        Engine::Label* TextTouristsRevenue = nullptr;
        // The upgrade progress and the city's tourists, shown once the
        // harbour has spoken.
        Engine::GameObject* ButtonShipProgress = nullptr;
        Engine::GameObject* ButtonTouristsCount = nullptr;
        // Each ship picture fits the size its image is given here.
        Engine::Image* ImageShipFrom = nullptr;
        Engine::Image* ImageShipTo = nullptr;
        // The ship in use, on the ship button.
        Engine::Image* ImageShipCurrent = nullptr;
        Engine::Label* TextUpgradeProgress = nullptr;
        Engine::Slider* SliderUpgradeProgress = nullptr;
        Engine::Animator* ShipAnimator = nullptr;
        Services::ShipReminder* Reminder = nullptr;
        // The reminder's own animator.
        Engine::Animator* ReminderAnimator = nullptr;
    };

    HudShipControls();
    ~HudShipControls();
    HudShipControls(const HudShipControls&) = delete;
    HudShipControls& operator=(const HudShipControls&) = delete;

    // Takes the widgets and binds the buttons to `hud`; once, when the scene
    // is built.
    void SetWidgets(Windows::Window& hud, const Widgets& widgets);

    // ---- Set by the composition root before the HUD is first shown.
    void SetShip(std::shared_ptr<IHudShip> ship) { mShip = std::move(ship); }
    IHudShip* Ship() const { return mShip.get(); }
    void SetShipState(std::shared_ptr<Services::ServiceTourist::ShipStateParameter> value) {
        mShipState = std::move(value);
    }
    const std::shared_ptr<Services::ServiceTourist::ShipStateParameter>& ShipState() const {
        return mShipState;
    }
    void SetShipUpgrade(std::shared_ptr<Services::ServiceTourist::ShipUpgradeParameter> value) {
        mShipUpgrade = std::move(value);
    }
    const std::shared_ptr<Services::ServiceTourist::ShipUpgradeParameter>& ShipUpgrade() const {
        return mShipUpgrade;
    }
    void SetShipArrivalSpan(std::shared_ptr<Utils::Parameter<Utils::TimeSpan>> value) {
        mShipArrivalSpan = std::move(value);
    }
    const std::shared_ptr<Utils::Parameter<Utils::TimeSpan>>& ShipArrivalSpan() const {
        return mShipArrivalSpan;
    }
    // "TouristsUnloadRevenue".
    void SetTouristUnloadRevenue(std::shared_ptr<Utils::Parameter<Utils::BigInteger>> value) {
        mTouristUnloadRevenue = std::move(value);
    }
    const std::shared_ptr<Utils::Parameter<Utils::BigInteger>>& TouristUnloadRevenue() const {
        return mTouristUnloadRevenue;
    }
    void SetUserRevenueCoins(std::shared_ptr<Utils::Parameter<Utils::BigInteger>> value) {
        mUserRevenueCoins = std::move(value);
    }
    const std::shared_ptr<Utils::Parameter<Utils::BigInteger>>& UserRevenueCoins() const {
        return mUserRevenueCoins;
    }
    void SetActiveCity(ActiveCitySource source) { mActiveCity = std::move(source); }
    const ActiveCitySource& GetActiveCity() const { return mActiveCity; }
    void SetAtlasMega(std::shared_ptr<const Engine::SpriteAtlas> atlas) { mAtlasMega = std::move(atlas); }
    const std::shared_ptr<const Engine::SpriteAtlas>& AtlasMega() const { return mAtlasMega; }
    void SetMessages(UIMessage* messages) { mMessages = messages; }
    UIMessage* Messages() const { return mMessages; }
    void SetVibration(const Platform::VibrationService* vibration) { mVibration = vibration; }
    const Platform::VibrationService* Vibration() const { return mVibration; }
    void SetPlayerStatLevel(std::shared_ptr<IHudPlayerStatLevel> stat) { mPlayerStatLevel = std::move(stat); }
    IHudPlayerStatLevel* PlayerStatLevel() const { return mPlayerStatLevel.get(); }
    void SetAnalytics(std::shared_ptr<IHudShipAnalytics> analytics) { mAnalytics = std::move(analytics); }
    IHudShipAnalytics* Analytics() const { return mAnalytics.get(); }
    void SetTutorial(std::shared_ptr<IHudTutorial> tutorial) { mTutorial = std::move(tutorial); }
    IHudTutorial* Tutorial() const { return mTutorial.get(); }
    void SetPremiumTourists(std::shared_ptr<IHudPremiumTourists> window) {
        mPremiumTourists = std::move(window);
    }
    IHudPremiumTourists* PremiumTourists() const { return mPremiumTourists.get(); }
    void SetBusAnimation(std::shared_ptr<IHudBusAnimation> bus) { mBusAnimation = std::move(bus); }
    IHudBusAnimation* BusAnimation() const { return mBusAnimation.get(); }
    // "TouristUnloadMultiplier": what the premium offer multiplies the
    // revenue by.
    void SetTouristUnloadMultiplier(float multiplier) { mTouristUnloadMultiplier = multiplier; }
    float TouristUnloadMultiplier() const { return mTouristUnloadMultiplier; }

    // Binds the ship's state, countdown and upgrade into `bindings`, each
    // told its current value at once.
    void Initialize(Utils::BindingContainer& bindings);

    // The widgets a player taps and reads; none when the scene gave none.
    Engine::Button* ButtonShip() const;
    Engine::Button* ShipTimer() const;
    Engine::Label* TextShipTimer() const;
    Engine::Button* ButtonTourists() const;
    Engine::Label* TextTouristsRevenue() const;

    void OnShipStateChanged(const std::shared_ptr<const ShipStateInfo>& info);
    void OnShipTimerChanged(Utils::TimeSpan span);
    void OnShipUpgradeChanged(const std::shared_ptr<const ShipUpgradeInfo>& info);
    void SetShipModel(const Models::ModelShip& model);
    void ClickShip();
    void ClickTouristsUnload();
    void ClickShipTimer();

    // The trip time left as the countdown shows it: minutes and seconds,
    // with the hours in front from one hour on ("05:30", "1:05:30").
    static std::string FormatCountdown(Utils::TimeSpan span);

private:
    void SetStateInDockWithTourists();
    void React(ShipStates state, const Models::ModelShip& model);
    void Depart();
    void Arrive(const Models::ModelShip& model);
    void PlaySound(Config::SoundType sound) const;
    // Runs `action` `delay` seconds from now, unless the controls are gone.
    void After(float delay, std::function<void(HudShipControls&)> action);
    void ShowImage(Engine::Image* image, const std::string& spriteName) const;
    // The size the scene gave an image, which its sprites fit.
    Engine::Vector2 Box(const Engine::Image& image) const;
    std::optional<Models::ModelShip> CurrentModel() const;
    // The active city's tourists and how many it holds, as the analytics
    // events carry them; 0 without a city.
    struct Tourists {
        Utils::BigInteger Current;
        Utils::BigInteger Maximum;
    };
    Tourists CityTourists() const;
    template <class T> T* Resolve(Engine::ComponentHandle<T> handle) const;

    Windows::Window* mHud = nullptr;
    std::shared_ptr<IHudShip> mShip;
    std::shared_ptr<Services::ServiceTourist::ShipStateParameter> mShipState;
    std::shared_ptr<Services::ServiceTourist::ShipUpgradeParameter> mShipUpgrade;
    std::shared_ptr<Utils::Parameter<Utils::TimeSpan>> mShipArrivalSpan;
    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> mTouristUnloadRevenue;
    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> mUserRevenueCoins;
    ActiveCitySource mActiveCity;
    std::shared_ptr<const Engine::SpriteAtlas> mAtlasMega;
    UIMessage* mMessages = nullptr;
    const Platform::VibrationService* mVibration = nullptr;
    std::shared_ptr<IHudPlayerStatLevel> mPlayerStatLevel;
    std::shared_ptr<IHudShipAnalytics> mAnalytics;
    std::shared_ptr<IHudTutorial> mTutorial;
    std::shared_ptr<IHudPremiumTourists> mPremiumTourists;
    std::shared_ptr<IHudBusAnimation> mBusAnimation;
    float mTouristUnloadMultiplier = 1.0f;

    // Counts the states handled: a delayed step of one state that finds a
    // later state handled stands down.
    std::uint64_t mReactions = 0;
    // The delayed steps hold it weakly and end once the controls are gone.
    std::shared_ptr<HudShipControls*> mSelf;

    Engine::ComponentHandle<Engine::Button> mButtonShip;
    Engine::ComponentHandle<Engine::Button> mShipTimer;
    Engine::ComponentHandle<Engine::Label> mTextShipTimer;
    Engine::ComponentHandle<Engine::Button> mButtonTourists;
    Engine::ComponentHandle<Engine::Label> mTextTouristsRevenue;
    Engine::ObjectHandle mButtonShipProgress;
    Engine::ObjectHandle mButtonTouristsCount;
    std::vector<std::pair<Engine::ObjectHandle, Engine::Vector2>> mBoxes;
    Engine::ComponentHandle<Engine::Image> mImageShipFrom;
    Engine::ComponentHandle<Engine::Image> mImageShipTo;
    Engine::ComponentHandle<Engine::Image> mImageShipCurrent;
    Engine::ComponentHandle<Engine::Label> mTextUpgradeProgress;
    Engine::ComponentHandle<Engine::Slider> mSliderUpgradeProgress;
    Engine::ComponentHandle<Engine::Animator> mShipAnimator;
    Engine::ComponentHandle<Services::ShipReminder> mReminder;
    Engine::ComponentHandle<Engine::Animator> mReminderAnimator;
};

} // namespace Game::UI
