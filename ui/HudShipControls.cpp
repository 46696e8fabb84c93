/*
 * Turns the harbour's published values into what the ship widgets show, and taps on those widgets
 * into calls on the ship, the premium offer and the coin balance. SetWidgets stores handles and
 * click handlers, then Initialize binds the values whose callbacks drive the display. A ship state
 * passes through OnShipStateChanged, which drops repeats, to React, which sets the widgets for it.
 * Steps that come later go through After, which drops them once the controls are gone. SetWidgets
 * has to come first, because Resolve yields nothing until mHud is set.
 */
#include "ui/HudShipControls.h"

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
#include "engine/SpriteAtlas.h"
#include "framework/Binding.h"
#include "framework/Job.h"
#include "framework/NumericsExtension.h"
#include "framework/scene/SceneJob.h"
#include "platform/haptics/VibrationService.h"
#include "platform/sound/SoundsPlayer.h"
#include "services/ShipReminder.h"
#include "ui/IHudBusAnimation.h"
#include "ui/IHudPlayerStatLevel.h"
#include "ui/IHudPremiumTourists.h"
#include "ui/IHudShip.h"
#include "ui/IHudShipAnalytics.h"
#include "ui/IHudTutorial.h"
#include "ui/UIMessage.h"
#include "ui/UIMessageExtensions.h"
#include "ui/windows/Window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace Game::UI {

namespace {

// Null gives an unset handle, which later lookups test with IsSet before asking the scene.
Engine::ObjectHandle HandleOf(const Engine::GameObject* object) {
    return object != nullptr ? object->Handle() : Engine::ObjectHandle{};
}

void SetActive(Engine::Component* widget, bool active) {
    if (widget != nullptr) {
        widget->GetGameObject().SetActive(active);
    }
}

void SetInteractable(Engine::Button* button, bool interactable) {
    if (button != nullptr) {
        button->SetInteractable(interactable);
    }
}

// Returns a reference, so the fallback for a missing parameter is a static that outlives the call.
const Utils::BigInteger& ValueOf(const std::shared_ptr<Utils::Parameter<Utils::BigInteger>>& value) {
    static const Utils::BigInteger none;
    return value != nullptr ? value->Value() : none;
}

} // namespace

// mSelf holds the address of this object, which stays right because the class can't be copied.
// When the controls are destroyed it goes too, and the weak pointers held by pending steps expire.
HudShipControls::HudShipControls() : mSelf(std::make_shared<HudShipControls*>(this)) {}

HudShipControls::~HudShipControls() = default;

// Widgets are looked up anew at each use instead of being kept as raw pointers, so every caller
// has to be ready for null.
template <class T> T* HudShipControls::Resolve(Engine::ComponentHandle<T> handle) const {
    return handle.IsSet() && mHud != nullptr ? mHud->GetScene().Resolve(handle) : nullptr;
}

Engine::Button* HudShipControls::ButtonShip() const {
    return Resolve(mButtonShip);
}
Engine::Button* HudShipControls::ShipTimer() const {
    return Resolve(mShipTimer);
}
Engine::Label* HudShipControls::TextShipTimer() const {
    return Resolve(mTextShipTimer);
}
Engine::Button* HudShipControls::ButtonTourists() const {
    return Resolve(mButtonTourists);
}
Engine::Label* HudShipControls::TextTouristsRevenue() const {
    return Resolve(mTextTouristsRevenue);
}

void HudShipControls::SetWidgets(Windows::Window& hud, const Widgets& widgets) {
    mHud = &hud;
    mButtonShip = Engine::Scene::HandleOf(widgets.ButtonShip);
    mShipTimer = Engine::Scene::HandleOf(widgets.ShipTimer);
    mTextShipTimer = Engine::Scene::HandleOf(widgets.TextShipTimer);
    mButtonTourists = Engine::Scene::HandleOf(widgets.ButtonTourists);
    mTextTouristsRevenue = Engine::Scene::HandleOf(widgets.TextTouristsRevenue);
    mButtonShipProgress = HandleOf(widgets.ButtonShipProgress);
    mButtonTouristsCount = HandleOf(widgets.ButtonTouristsCount);
    mImageShipFrom = Engine::Scene::HandleOf(widgets.ImageShipFrom);
    mBoxes.clear();
    // The sizes are recorded before any sprite is shown, because ShowImage overwrites the size it
    // finds on the image. Read later, the box would be that of the previous sprite, not the one
    // the scene gave.
    for (const Engine::Image* image :
         {widgets.ImageShipFrom, widgets.ImageShipTo, widgets.ImageShipCurrent}) {
        if (image != nullptr && image->GetRectTransform() != nullptr) {
            mBoxes.emplace_back(image->Handle(), image->GetRectTransform()->SizeDelta());
        }
    }
    mImageShipTo = Engine::Scene::HandleOf(widgets.ImageShipTo);
    mImageShipCurrent = Engine::Scene::HandleOf(widgets.ImageShipCurrent);
    mTextUpgradeProgress = Engine::Scene::HandleOf(widgets.TextUpgradeProgress);
    mSliderUpgradeProgress = Engine::Scene::HandleOf(widgets.SliderUpgradeProgress);
    mShipAnimator = Engine::Scene::HandleOf(widgets.ShipAnimator);
    mReminder = Engine::Scene::HandleOf(widgets.Reminder);
    mReminderAnimator = Engine::Scene::HandleOf(widgets.ReminderAnimator);
    // The send button sounds the ship's horn instead of the click.
    if (widgets.ButtonShip != nullptr) {
        hud.AddClickHandler(
            *widgets.ButtonShip, [this] { ClickShip(); }, Config::SoundType::None);
    }
    if (widgets.ButtonTourists != nullptr) {
        hud.AddClickHandler(*widgets.ButtonTourists, [this] { ClickTouristsUnload(); });
    }
    if (widgets.ShipTimer != nullptr) {
        hud.AddClickHandler(*widgets.ShipTimer, [this] { ClickShipTimer(); });
    }
}

// Values that were not set are left unbound, so the setters have to run before this call. The
// callbacks capture this, so the bindings must be released before the controls are destroyed.
void HudShipControls::Initialize(Utils::BindingContainer& bindings) {
    if (mShipState != nullptr) {
        bindings.Add(Utils::Bind<std::shared_ptr<const ShipStateInfo>>(
            mShipState,
            [this](const std::shared_ptr<const ShipStateInfo>& info) { OnShipStateChanged(info); }));
    }
    if (mShipArrivalSpan != nullptr) {
        bindings.Add(Utils::Bind<Utils::TimeSpan>(
            mShipArrivalSpan, [this](const Utils::TimeSpan& span) { OnShipTimerChanged(span); }));
    }
    if (mTouristUnloadRevenue != nullptr) {
        bindings.Add(
            Utils::Bind<Utils::BigInteger>(mTouristUnloadRevenue, [this](const Utils::BigInteger& value) {
                if (Engine::Label* label = Resolve(mTextTouristsRevenue)) {
                    label->SetText("+" + Scripts::Utils::NumericsExtension::FormatM(value));
                }
            }));
    }
    if (mShipUpgrade != nullptr) {
        bindings.Add(Utils::Bind<std::shared_ptr<const ShipUpgradeInfo>>(
            mShipUpgrade,
            [this](const std::shared_ptr<const ShipUpgradeInfo>& info) { OnShipUpgradeChanged(info); }));
    }
}

// Filters a published state before React acts on it. The order matters: missing data and unknown
// values leave before the state is recorded as the previous one, and a repeated state leaves
// before the reminder is paused or mReactions moves on.
void HudShipControls::OnShipStateChanged(const std::shared_ptr<const ShipStateInfo>& info) {
    if (mHud == nullptr) {
        return;
    }
    Engine::Scene& scene = mHud->GetScene();
    for (const Engine::ObjectHandle handle : {mButtonShipProgress, mButtonTouristsCount}) {
        if (Engine::GameObject* object = handle.IsSet() ? scene.Resolve(handle) : nullptr) {
            object->SetActive(true);
        }
    }
    if (info == nullptr || !info->Model) {
        SetActive(Resolve(mButtonShip), false);
        SetActive(Resolve(mShipTimer), false);
        return;
    }
    const int value = static_cast<int>(info->State);
    if (value < 0 || value > static_cast<int>(ShipStates::Upgrading)) {
        throw std::out_of_range("[HudShipControls] unknown ship state " + std::to_string(value));
    }
    if (mShip != nullptr) {
        // The last state is kept by the ship, not here, so binding the same state again does not
        // replay its sounds and animations. Without a ship there is nothing to compare with and
        // each notification is handled.
        if (mShip->PreviousState() == info->State) {
            return;
        }
        mShip->SetPreviousState(info->State);
    }
    if (Services::ShipReminder* reminder = Resolve(mReminder)) {
        // Every new state silences the reminder first; only InDockEmpty starts it again in React.
        reminder->SetPaused(true);
    }
    // Counted before React, so that a step queued by this state captures this state's own number.
    ++mReactions;
    React(info->State, *info->Model);
}

// Sets the widgets for one state. The send button is made tappable only in InDockEmpty; the
// arriving and docked-with-tourists states show it disabled.
void HudShipControls::React(ShipStates state, const Models::ModelShip& model) {
    switch (state) {
    case ShipStates::NotAvailable:
        SetActive(Resolve(mButtonShip), false);
        SetActive(Resolve(mShipTimer), false);
        break;
    case ShipStates::InDockEmpty:
        if (Services::ShipReminder* reminder = Resolve(mReminder)) {
            reminder->SetPaused(false);
        }
        SetActive(Resolve(mButtonTourists), false);
        SetActive(Resolve(mButtonShip), true);
        // Undoes the lock left by Arrive or by the docked state with tourists.
        SetInteractable(Resolve(mButtonShip), true);
        SetActive(Resolve(mShipTimer), false);
        if (Engine::Animator* animator = Resolve(mReminderAnimator)) {
            // Clears the flag Depart set, so the reminder may play again at the dock.
            animator->SetBool(BoolDepart, false);
        }
        break;
    case ShipStates::Departuring:
        Depart();
        break;
    case ShipStates::OutOfDock:
        // Hidden here as well as in Depart, since Depart's delayed hiding stands down once this
        // state has been counted.
        SetActive(Resolve(mButtonShip), false);
        SetActive(Resolve(mShipTimer), true);
        SetInteractable(Resolve(mShipTimer), true);
        break;
    case ShipStates::Arriving:
        Arrive(model);
        break;
    case ShipStates::InDockWithTourists:
        if (mAnalytics != nullptr) {
            const Tourists city = CityTourists();
            // Only this state reports an arrival; InDockWithTouristsNotUnloaded shows the same
            // widgets without reporting one.
            mAnalytics->OnTouristShipArrived(city.Current, city.Maximum, model.Level);
        }
        SetStateInDockWithTourists();
        break;
    case ShipStates::InDockWithTouristsNotUnloaded:
        SetStateInDockWithTourists();
        break;
    case ShipStates::OutOfDockRestore:
    case ShipStates::Upgraded:
    case ShipStates::WaitingToUpgrade:
    case ShipStates::Upgrading:
        // These states leave the buttons as the previous state set them; only the reminder has
        // been paused by now.
        break;
    }
}

void HudShipControls::Depart() {
    if (Engine::Animator* animator = Resolve(mShipAnimator)) {
        animator->SetTrigger(TriggerDepart);
    }
    if (Engine::Animator* animator = Resolve(mReminderAnimator)) {
        animator->SetBool(BoolDepart, true);
    }
    // Carries no check of mReactions, so the sound plays even if the next state comes within the
    // half second.
    After(MovingSoundDelay, [](HudShipControls& self) { self.PlaySound(Config::SoundType::ShipMoving); });
    // The picture has sailed off by then; but when the trip is already under
    // way (a shorter departure), the countdown it showed stays.
    const std::uint64_t departure = mReactions;
    // Suppose the departure was counted as 3. If OutOfDock arrives before 1.6 s have passed, the
    // counter reads 4 and the step returns, leaving the timer visible; otherwise it still reads 3
    // and both buttons are hidden.
    After(DepartHideDelay, [departure](HudShipControls& self) {
        if (self.mReactions != departure) {
            return;
        }
        SetActive(self.Resolve(self.mButtonShip), false);
        SetActive(self.Resolve(self.mShipTimer), false);
    });
}

// Brings the ship's picture back: the button appears at once but disabled, the horn sounds
// immediately, the engine sound follows after 0.5 s and the visible flag is set after 1 s.
void HudShipControls::Arrive(const Models::ModelShip& model) {
    SetActive(Resolve(mShipTimer), false);
    SetActive(Resolve(mButtonShip), true);
    SetInteractable(Resolve(mButtonShip), false);
    if (Engine::Animator* animator = Resolve(mShipAnimator)) {
        // The flag is lowered before the trigger fires, so the arrival starts from the hidden
        // condition until the delayed step below raises it.
        animator->SetBool(BoolIsVisible, false);
        animator->SetTrigger(TriggerArrive);
    }
    PlaySound(model.HornSound);
    After(MovingSoundDelay, [](HudShipControls& self) { self.PlaySound(Config::SoundType::ShipMoving); });
    After(ArriveShowDelay, [](HudShipControls& self) {
        if (Engine::Animator* animator = self.Resolve(self.mShipAnimator)) {
            animator->SetBool(BoolIsVisible, true);
        }
    });
}

// Sets all three buttons itself instead of relying on Arrive, because a docked state can also be
// handled without an arrival before it.
void HudShipControls::SetStateInDockWithTourists() {
    SetActive(Resolve(mButtonTourists), true);
    SetActive(Resolve(mButtonShip), true);
    SetInteractable(Resolve(mButtonShip), false);
    SetActive(Resolve(mShipTimer), false);
    // The source may be an empty function, and calling one would throw, so it is tested before the
    // call; the city it returns may be null too.
    const Models::ModelCity* city = mActiveCity ? mActiveCity() : nullptr;
    if (mTutorial != nullptr && city != nullptr && city->CityAlias == Config::City::NewYork) {
        mTutorial->RunTutorialNewVisitors();
    }
}

std::string HudShipControls::FormatCountdown(Utils::TimeSpan span) {
    // Part seconds are dropped and negative spans count as zero, so 0.4 s left already reads
    // "00:00" and an overdue ship never shows a minus sign.
    const long long total = std::max(0LL, static_cast<long long>(std::floor(span.TotalSeconds())));
    const long long hours = total / 3600;
    // For 3930 s, hours is 1, minutes is 3930 / 60 = 65 and 65 % 60 = 5, and seconds is 30, giving
    // "1:05:30". For 330 s the hours are 0 and the text is "05:30".
    const int minutes = static_cast<int>(total / 60 % 60);
    const int seconds = static_cast<int>(total % 60);
    char text[32];
    if (hours > 0) {
        std::snprintf(text, sizeof text, "%lld:%02d:%02d", hours, minutes, seconds);
    } else {
        std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    }
    return text;
}

void HudShipControls::OnShipTimerChanged(Utils::TimeSpan span) {
    if (Engine::Label* label = Resolve(mTextShipTimer)) {
        label->SetText(FormatCountdown(span));
    }
}

// Draws the progress towards the next ship. A null info leaves the display as it was, while a
// missing From or To hides just that picture.
void HudShipControls::OnShipUpgradeChanged(const std::shared_ptr<const ShipUpgradeInfo>& info) {
    if (info == nullptr) {
        return;
    }
    if (Engine::Label* label = Resolve(mTextUpgradeProgress)) {
        label->SetText(std::to_string(info->StepsCurrent) + "/" + std::to_string(info->StepsMaximum));
    }
    if (Engine::Slider* slider = Resolve(mSliderUpgradeProgress)) {
        // The casts keep the fraction: 3 of 8 steps gives 0.375, where integer division would give
        // 0. A maximum of 0 sets the slider to 0 instead of dividing by it.
        slider->SetValue(info->StepsMaximum > 0
                             ? static_cast<float>(info->StepsCurrent) / static_cast<float>(info->StepsMaximum)
                             : 0.0f);
    }
    if (info->From) {
        ShowImage(Resolve(mImageShipFrom), info->From->UISprite);
        // The ship being upgraded from is also the one in use, so the picture on the ship button
        // is updated along with the progress.
        SetShipModel(*info->From);
    } else {
        SetActive(Resolve(mImageShipFrom), false);
    }
    if (info->To) {
        ShowImage(Resolve(mImageShipTo), info->To->UISprite);
    } else {
        SetActive(Resolve(mImageShipTo), false);
    }
}

void HudShipControls::SetShipModel(const Models::ModelShip& model) {
    ShowImage(Resolve(mImageShipCurrent), model.GameSprite);
}

// Shows a sprite at the largest size that fits the image's recorded box with its proportions kept.
// The image is activated first, even without an atlas, because an earlier update may have hidden
// it.
void HudShipControls::ShowImage(Engine::Image* image, const std::string& spriteName) const {
    if (image == nullptr) {
        return;
    }
    image->GetGameObject().SetActive(true);
    if (mAtlasMega == nullptr) {
        return;
    }
    std::shared_ptr<const Engine::Sprite> sprite = mAtlasMega->GetSprite(spriteName);
    Engine::RectTransform* rect = image->GetRectTransform();
    const Engine::Vector2 box = rect != nullptr ? Box(*image) : Engine::Vector2{};
    image->SetSprite(sprite);
    // Without a sprite, a rectangle or a usable box there is nothing to fit to, so the image falls
    // back to its native size.
    if (sprite == nullptr || rect == nullptr || box.x <= 0.0f || box.y <= 0.0f) {
        image->SetNativeSize();
        return;
    }
    // The art is painted at the window's share of the reference pixels, so
    // a sprite's own size is no size on the HUD: it fits the box the scene
    // drew for it, whole and unstretched.
    const Engine::Vector2 own = sprite->PixelRect().Size();
    // The smaller ratio wins so that neither side overflows: a 400 x 200 sprite in a 120 x 80 box
    // has ratios 0.3 and 0.4, takes 0.3 and becomes 120 x 60.
    const float fit = std::min(box.x / own.x, box.y / own.y);
    rect->SetSizeDelta(own * fit);
}

Engine::Vector2 HudShipControls::Box(const Engine::Image& image) const {
    const auto found = std::find_if(mBoxes.begin(), mBoxes.end(),
                                    [&](const auto& entry) { return entry.first == image.Handle(); });
    // An image with no recorded size gets a zero box, which ShowImage reads as having none.
    return found != mBoxes.end() ? found->second : Engine::Vector2{};
}

void HudShipControls::ClickShip() {
    // A copy taken before the click, since the click may change the published state; the horn and
    // the reported level then belong to the ship that was tapped.
    const std::optional<Models::ModelShip> model = CurrentModel();
    if (model) {
        PlaySound(model->HornSound);
    }
    if (mShip == nullptr) {
        return;
    }
    if (mShip->ClickOnShip() == Results::TouristLimitReached) {
        if (mMessages != nullptr) {
            UIMessageExtensions::NoTourists(*mMessages);
        }
        return;
    }
    if (mAnalytics != nullptr) {
        const Tourists city = CityTourists();
        mAnalytics->OnTouristShipSent(city.Current, city.Maximum, model ? model->Level : 0);
    }
}

// Unloads the tourists and takes their revenue: the published amount is copied, reported, set to
// zero, and then paid to the balance after a delay.
void HudShipControls::ClickTouristsUnload() {
    if (mVibration != nullptr) {
        mVibration->RunShortVibro();
    }
    if (mShip == nullptr) {
        return;
    }
    const Results result = mShip->ClickOnShip();
    // Read after the click, so the reported numbers are those the city holds once the ship has
    // answered.
    const Tourists city = CityTourists();
    if (result == Results::TouristLimitReached) {
        if (mAnalytics != nullptr) {
            mAnalytics->OnNotEnoughTouristSpace(city.Current, city.Maximum);
        }
        if (mMessages != nullptr) {
            UIMessageExtensions::NoTourists(*mMessages);
        }
        return;
    }
    // Anything but an unload (the ship away, none at all) has no revenue to
    // take: paying it now would pay it again when the ship docks.
    if (result != Results::Ok || mTouristUnloadRevenue == nullptr) {
        return;
    }
    // Has to be a copy: the parameter is zeroed below, while the animation and the delayed payment
    // still need the amount.
    const Utils::BigInteger revenue = mTouristUnloadRevenue->Value();
    if (mAnalytics != nullptr) {
        mAnalytics->OnTouristOffBoat(city.Current, city.Maximum, revenue.ToString());
    }
    if (mPlayerStatLevel != nullptr) {
        mPlayerStatLevel->AddReceivedCoinsTourist(revenue);
    }
    // Taken: the next departure sets a new one.
    mTouristUnloadRevenue->SetValue(Utils::BigInteger(0));
    PlaySound(Config::SoundType::ShipUnload);
    if (mBusAnimation != nullptr) {
        mBusAnimation->ShowBusAnimation(revenue);
    }
    // The coins come whatever becomes of the HUD meanwhile: the job holds
    // the balance, not the controls.
    if (mUserRevenueCoins != nullptr) {
        std::shared_ptr<Utils::Parameter<Utils::BigInteger>> coins = mUserRevenueCoins;
        const auto pay = Utils::Job::Sequence();
        // The balance is read when the payment falls due, not at the tap. With 100 coins at the
        // tap, a revenue of 30 and 50 more earned during the wait, the result is 180; a sum worked
        // out at the tap would lose the 50.
        Utils::Job::Action(Utils::Job::Delay(pay, UnloadPayDelay),
                           [coins, revenue] { coins->SetValue(coins->Value() + revenue); });
        Utils::Job::RunAsync(pay);
    }
}

void HudShipControls::ClickShipTimer() {
    // The timer is locked for a second, so a quick second tap does not open the offer twice.
    // OutOfDock makes it tappable again as well.
    SetInteractable(Resolve(mShipTimer), false);
    After(TimerButtonLock,
          [](HudShipControls& self) { SetInteractable(self.Resolve(self.mShipTimer), true); });
    if (mPremiumTourists == nullptr) {
        // The game has no premium offer yet: say so rather than open nothing.
        if (mMessages != nullptr) {
            UIMessageExtensions::NoADS(*mMessages);
        }
        return;
    }
    // The revenue is only read here, not taken: opening the offer leaves the amount in place for
    // the normal unload.
    const Utils::BigInteger revenue = ValueOf(mTouristUnloadRevenue);
    mPremiumTourists->Open(
        Scripts::Utils::NumericsExtension::Multiply(revenue, static_cast<double>(mTouristUnloadMultiplier)));
}

// SoundType::None stands for silence, and a HUD without a player is silent too, so callers pass a
// ship's horn on unchecked.
void HudShipControls::PlaySound(Config::SoundType sound) const {
    Platform::SoundPlayer::SoundsPlayer* player = mHud != nullptr ? mHud->GetSoundsPlayer() : nullptr;
    if (player != nullptr && sound != Config::SoundType::None) {
        player->Play(Config::EnumName(sound));
    }
}

// Queues a step that may outlive the controls. An action should work through the reference it is
// given and not capture this, because only that reference is checked when the delay ends.
void HudShipControls::After(float delay, std::function<void(HudShipControls&)> action) {
    const auto wait = Utils::Job::Sequence();
    Utils::Job::Action(Utils::Job::Delay(wait, delay),
                       [self = std::weak_ptr<HudShipControls*>(mSelf), action = std::move(action)] {
                           // Locking succeeds only while the controls exist. It keeps alive the
                           // stored pointer, not the controls it points to.
                           if (const std::shared_ptr<HudShipControls*> alive = self.lock()) {
                               action(**alive);
                           }
                       });
    Utils::Job::RunAsync(wait);
}

// Empty when no state parameter is set, when nothing has been published yet, or when the published
// state carries no model.
std::optional<Models::ModelShip> HudShipControls::CurrentModel() const {
    if (mShipState == nullptr || mShipState->Value() == nullptr) {
        return std::nullopt;
    }
    return mShipState->Value()->Model;
}

// Each missing link, from the city source to the city, its tourists and their amounts, ends in
// default amounts, so analytics calls need no checks of their own.
HudShipControls::Tourists HudShipControls::CityTourists() const {
    const Models::ModelCity* city = mActiveCity ? mActiveCity() : nullptr;
    const Models::TouristModel* tourists = city != nullptr ? city->Tourists.get() : nullptr;
    if (tourists == nullptr) {
        return {};
    }
    return {ValueOf(tourists->TouristsCurrentAmount), ValueOf(tourists->TouristsMaximumAmount)};
}

} // namespace Game::UI
