/*
 * Keeps the main screen's labels, bar and buttons in step with shared values, and turns presses
 * into purchases, windows or hints. SetWidgets stores handles and click handlers; Initialize then
 * binds each value to a setter, and those setters rewrite the widgets when the values change.
 * Experience also feeds back: SetExperience writes the city's user level, whose binding calls
 * SetLevel to choose the building on offer. Initialize can run many times, so it releases the
 * previous set-up first.
 */
#include "ui/UIHud.h"

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
#include "framework/Binding.h"
#include "framework/Job.h"
#include "framework/NumericsExtension.h"
#include "framework/scene/SceneJob.h"
#include "ui/UIConfirmClose.h"
#include "ui/UIMessage.h"
#include "ui/UIMessageExtensions.h"
#include "ui/UITask.h"
#include "ui/UITrash.h"
#include "ui/ViewBubbleAchievement.h"
#include "ui/ViewBubbleDaily.h"
#include "ui/ViewBubbleQuest.h"
#include "ui/windows/LastPresentationStrategy.h"
#include "ui/windows/Popups.h"

#include <optional>

namespace Game::UI {

namespace {

using Scripts::Utils::NumericsExtension;

} // namespace

// An unset handle gives null without asking the scene. Callers must test the result, since a
// widget may be absent or already gone.
template <class T> T* UIHud::Resolve(Engine::ComponentHandle<T> handle) const {
    return handle.IsSet() ? GetScene().Resolve(handle) : nullptr;
}

UITrash* UIHud::ButtonTrash() const {
    return Resolve(mButtonTrash);
}

void UIHud::Write(Engine::Label* label, std::string text) {
    if (label != nullptr) {
        label->SetText(std::move(text));
    }
}

// Widgets are kept as handles rather than pointers, so later code finds them through Resolve and
// copes with one that has gone. Each button is optional and is bound only if the scene supplied
// it.
void UIHud::SetWidgets(const Widgets& widgets) {
    mTextLevel = Engine::Scene::HandleOf(widgets.TextLevel);
    mTextExperience = Engine::Scene::HandleOf(widgets.TextExperience);
    mTextBucks = Engine::Scene::HandleOf(widgets.TextBucks);
    mTextCoins = Engine::Scene::HandleOf(widgets.TextCoins);
    mTextCoinsSec = Engine::Scene::HandleOf(widgets.TextCoinsSec);
    mSliderExperience = Engine::Scene::HandleOf(widgets.SliderExperience);
    mButtonTrash = Engine::Scene::HandleOf(widgets.ButtonTrash);
    mBubbleDaily = Engine::Scene::HandleOf(widgets.BubbleDaily);
    mBubbleQuest = Engine::Scene::HandleOf(widgets.BubbleQuest);
    mBubbleAchievement = Engine::Scene::HandleOf(widgets.BubbleAchievement);
    Build.SetWidgets(widgets.Build);
    Ship.SetWidgets(*this, widgets.Ship);
    if (widgets.Build.Button != nullptr) {
        AddClickHandler(*widgets.Build.Button, [this] { ClickBuild(); });
    }
    if (widgets.ButtonShop != nullptr) {
        AddClickHandler(*widgets.ButtonShop, [this] { ClickShop(); });
    }
    if (widgets.ButtonSpeedUp != nullptr) {
        AddClickHandler(*widgets.ButtonSpeedUp, [this] { ClickSpeedUp(); });
    }
    if (widgets.ButtonSettings != nullptr) {
        AddClickHandler(*widgets.ButtonSettings, [this] { ClickSettings(); });
    }
    if (widgets.ButtonTasks != nullptr) {
        AddClickHandler(*widgets.ButtonTasks, [this] { ClickTasks(); });
    }
    if (widgets.ButtonMap != nullptr) {
        AddClickHandler(*widgets.ButtonMap, [this] { ClickMap(); });
    }
}

void UIHud::OnInitialize(const std::any&) {
    Initialize();
}

void UIHud::Initialize() {
    // The base has disposed the last initialisation's bindings; the button's
    // processor is released here, so nothing is held twice.
    Release();
    // Stored by SetShop and empty until then. It reads the coin balance and field list when it
    // runs, not when it was stored, so those may be set after the shop but must be in place by
    // now.
    if (mInitializeBuild) {
        mInitializeBuild();
    }
    // Read before the bubbles and the bindings, which both use the city's values. Asking again
    // each time lets the HUD follow a change of active city.
    mCity = mActiveCity ? mActiveCity() : nullptr;
    InitializeBubbles();
    if (mCity != nullptr) {
        // Bound ahead of the experience, whose setter writes this same value; a level worked out
        // there then reaches SetLevel through this binding.
        if (mCity->UserLevel != nullptr) {
            Bindings().Add(Utils::Bind<int>(mCity->UserLevel, [this](const int& level) { SetLevel(level); }));
        }
        if (mCity->ExpAmount != nullptr) {
            Bindings().Add(Utils::Bind<Utils::BigInteger>(
                mCity->ExpAmount, [this](const Utils::BigInteger& value) { SetExperience(value); }));
        }
    }
    if (mUserRevenueCoins != nullptr) {
        Bindings().Add(Utils::Bind<Utils::BigInteger>(
            mUserRevenueCoins, [this](const Utils::BigInteger& value) { SetCoins(value); }));
    }
    if (mUserRevenueCoinsSec != nullptr) {
        Bindings().Add(Utils::Bind<Platform::Utils::BigDecimal>(
            mUserRevenueCoinsSec, [this](const Platform::Utils::BigDecimal& value) { SetCoinsSec(value); }));
    }
    // The coins per second shown are the rate times this coefficient, so a change of either one
    // has to rewrite the label.
    if (mTimeCoef != nullptr) {
        Bindings().Add(Utils::Bind<float>(mTimeCoef, [this](const float& coef) { SetCoinsSec(coef); }));
    }
    if (mUserRevenueBucks != nullptr) {
        Bindings().Add(Utils::Bind<Utils::BigInteger>(
            mUserRevenueBucks, [this](const Utils::BigInteger& value) { SetBucks(value); }));
    }
    Ship.Initialize(Bindings());
}

// All three bubbles share one queue and ask isActive when they need it, rather than taking a fixed
// answer now. The windows are likewise looked up at the moment a bubble opens its tab. Both the
// daily and the quest bubble open the Daily tab.
void UIHud::InitializeBubbles() {
    const auto isActive = [this] { return GetGameObject().ActiveInHierarchy(); };
    const auto open = [this](UITask::Tabs tab) {
        return [this, tab] {
            if (mWindows != nullptr) {
                mWindows->OpenTasks(tab);
            }
        };
    };
    if (ViewBubbleDaily* bubble = Resolve(mBubbleDaily)) {
        bubble->Initialize(mBubbleQueue, mTaskService, isActive, open(UITask::Tabs::Daily),
                           mCity != nullptr ? mCity->UserLevel : nullptr);
    }
    if (ViewBubbleQuest* bubble = Resolve(mBubbleQuest)) {
        bubble->Initialize(mBubbleQueue, mTaskService, isActive, open(UITask::Tabs::Daily),
                           mIsTutorialPassed);
    }
    if (ViewBubbleAchievement* bubble = Resolve(mBubbleAchievement)) {
        bubble->Initialize(mBubbleQueue, mTaskService, isActive, open(UITask::Tabs::Achievements));
    }
}

// Reached from Initialize, OnDispose and OnDestroy, the first time before anything was set up.
// Whatever is added here must therefore stand repeated calls and calls with nothing to release.
void UIHud::Release() {
    Build.Dispose();
    if (ViewBubbleDaily* bubble = Resolve(mBubbleDaily)) {
        bubble->Dispose();
    }
}

void UIHud::OnDispose() {
    Release();
}

void UIHud::OnDestroy() {
    Release();
    // The bound callbacks capture this HUD while the values are shared with others, so they have
    // to be dropped before the HUD goes.
    Bindings().Dispose();
}

// Raised here and lowered by the next two hooks. TakesBackKey and ClickClose both depend on it.
void UIHud::OnAppeared() {
    mCanHandleReturn = true;
}

void UIHud::OnDisappeared() {
    mCanHandleReturn = false;
}

void UIHud::OnShowInBackground() {
    mCanHandleReturn = false;
}

void UIHud::ClickClose() {
    if (!mCanHandleReturn || mPopups == nullptr) {
        return;
    }
    mPopups->Show<UIConfirmClose>(std::make_shared<Windows::LastPresentationStrategy>(true, true));
}

void UIHud::ClickShop() {
    if (mWindows != nullptr) {
        mWindows->OpenShop();
    }
}

void UIHud::ClickSpeedUp() {
    if (mWindows != nullptr) {
        mWindows->OpenSpeedUp();
    }
}

void UIHud::ClickSettings() {
    if (mWindows != nullptr) {
        mWindows->OpenSettings();
    }
}

void UIHud::ClickTasks() {
    // Passes a default value instead of naming a tab as the bubbles do.
    if (mWindows != nullptr) {
        mWindows->OpenTasks({});
    }
}

void UIHud::ClickMap() {
    if (mWindows != nullptr) {
        mWindows->OpenMap();
    }
}

// Coins are judged before fields. With coins and a free field it buys; with coins alone it reports
// the missing field; without coins it goes the shortage route, even when the board is full as
// well. With no building on offer the press does nothing.
void UIHud::ClickBuild() {
    if (!Build.Model()) {
        return;
    }
    if (Build.HasCoins() && Build.HasFields()) {
        BuyBuilding();
        return;
    }
    if (Build.HasCoins()) {
        if (mMessages != nullptr) {
            UIMessageExtensions::NoFields(*mMessages);
        }
        return;
    }
    ClickBuildWithoutCoins();
}

// Expects a building on offer, which ClickBuild has checked. If the shop names no price or refuses
// the purchase, nothing is counted or reported.
void UIHud::BuyBuilding() {
    if (mShop == nullptr) {
        return;
    }
    // Noted before the purchase: the shop's price goes up with it, and what
    // was paid is the price before.
    const int level = Build.Model()->Level;
    const std::optional<Utils::BigInteger> cost = mShop->NextCost(level);
    if (!cost || !mShop->CreateBuilding(*Build.Model())) {
        return;
    }
    if (mPlayerStatLevel != nullptr) {
        mPlayerStatLevel->AddSpentCoinsBuilding(*cost);
    }
    // The purchase leaves the user level as it was, so this refresh is made by hand. It may put
    // another building on the button, which is why the task counters and analytics below use the
    // level copied earlier.
    if (mCity != nullptr && mCity->UserLevel != nullptr) {
        // The model and the new price.
        SetLevel(mCity->UserLevel->Value());
    }
    if (mTasks != nullptr) {
        mTasks->Get(level);
        mTasks->Buy();
    }
    if (mAnalitycs != nullptr) {
        mAnalitycs->OnBuildingPurchasedButton(level, *cost);
    }
}

// Picks one of three answers to a shortage: the shop with its walkthrough, the not-enough-coins
// window, or the speed-up hint. The passed flags are only read here, and an unset flag counts as
// passed.
void UIHud::ClickBuildWithoutCoins() {
    if (mIsShopTutorialPassed != nullptr && !mIsShopTutorialPassed->Value()) {
        // The first time coins run short the player is shown the shop.
        if (mWindows != nullptr) {
            mWindows->OpenShop();
        }
        if (mTutorial != nullptr) {
            // Holds the director, not the HUD, so the wait outlives neither.
            std::shared_ptr<IHudTutorial> tutorial = mTutorial;
            const auto wait = Utils::Job::Sequence();
            Utils::Job::Action(Utils::Job::Delay(wait, ShopTutorialDelay),
                               [tutorial] { tutorial->RunShopTutorial(); });
            Utils::Job::RunAsync(wait);
        }
        return;
    }
    const bool hintPassed = mIsXSpeedTutorialPassed == nullptr || mIsXSpeedTutorialPassed->Value();
    // The hint needs at least XSpeedHintBucks: with 4 the not-enough-coins window opens, with 5
    // the hint runs if it has not been passed. An unset balance counts as too few.
    const bool fewBucks = mUserRevenueBucks == nullptr || mUserRevenueBucks->Value() < XSpeedHintBucks;
    if (hintPassed || fewBucks) {
        if (mWindows != nullptr && Build.Model()) {
            mWindows->OpenNotEnoughCoins(*Build.Model());
        }
        return;
    }
    if (mTutorial != nullptr) {
        mTutorial->RunXSpeedTutorial();
    }
}

// Without a source of models the button is given a null one, and ClickBuild then ignores presses.
void UIHud::SetLevel(int level) {
    Build.SetModel(mBuildModels ? mBuildModels(level) : nullptr);
}

// LevelUpExperience is a running total, so the bar measures from the previous row's threshold.
// With thresholds 100 and 300 and the second row current, 150 gives 50 of 200 and a bar at 0.25.
// In the first row the value itself is the progress: 40 of 100 gives 0.4. Without a city or a
// matching row the widgets keep their last contents.
void UIHud::SetExperience(const Utils::BigInteger& value) {
    if (mCity == nullptr) {
        return;
    }
    const std::vector<Models::ModelExperience>& rows = mCity->ModelExperiences;
    const Models::ModelExperience* current = Models::FindCurrentLevel(rows, value);
    if (current == nullptr) {
        return;
    }
    if (mCity->UserLevel != nullptr) {
        // Stores the zero-based index, while the label below shows it plus one.
        mCity->UserLevel->SetValue(current->Index);
    }
    Write(Resolve(mTextLevel), std::to_string(current->Index + 1));
    Engine::Slider* slider = Resolve(mSliderExperience);

    Utils::BigInteger progress = value;
    Utils::BigInteger span = current->LevelUpExperience;
    // Pointer subtraction gives the row's place in the table, so FindCurrentLevel must return a
    // pointer into this very vector, not to a copy.
    const std::size_t position = static_cast<std::size_t>(current - rows.data());
    if (position > 0) {
        // With a last threshold of 300, a value of 350 writes 50 alone. Exactly 300 is not past it
        // and continues below as a full span.
        if (value > current->LevelUpExperience) {
            // Past the last row: the surplus, on a full bar.
            Write(Resolve(mTextExperience), NumericsExtension::FormatM(value - current->LevelUpExperience));
            if (slider != nullptr) {
                slider->SetValue(1.0f);
            }
            return;
        }
        const Utils::BigInteger& previous = rows[position - 1].LevelUpExperience;
        progress = value - previous;
        span = current->LevelUpExperience - previous;
    }
    Write(Resolve(mTextExperience),
          NumericsExtension::FormatM(progress) + "/" + NumericsExtension::FormatM(span));
    if (slider != nullptr) {
        const float whole = static_cast<float>(span.ToDouble());
        // Two equal thresholds leave a span of zero; the bar is then shown full instead of
        // dividing by it.
        slider->SetValue(whole > 0.0f ? static_cast<float>(progress.ToDouble()) / whole : 1.0f);
    }
}

void UIHud::SetCoins(const Utils::BigInteger& value) {
    Write(Resolve(mTextCoins), NumericsExtension::FormatM(value));
}

void UIHud::SetBucks(const Utils::BigInteger& value) {
    Write(Resolve(mTextBucks), NumericsExtension::FormatM(value));
}

// Both overloads ignore their argument and serve only as a signal: WriteCoinsSec reads the rate
// and the coefficient itself. Calling one by hand with another number does not display that
// number.
void UIHud::SetCoinsSec(const Platform::Utils::BigDecimal&) {
    WriteCoinsSec();
}

void UIHud::SetCoinsSec(float) {
    WriteCoinsSec();
}

void UIHud::WriteCoinsSec() {
    if (mUserRevenueCoinsSec == nullptr) {
        return;
    }
    // A missing coefficient counts as 1, while a missing rate leaves the label untouched. A rate
    // of 2.5 with a coefficient of 3 makes 7.5, which is rounded down to 7 before formatting.
    const float coef = mTimeCoef != nullptr ? mTimeCoef->Value() : 1.0f;
    const Platform::Utils::BigDecimal perSecond =
        mUserRevenueCoinsSec->Value() * Platform::Utils::BigDecimal(static_cast<double>(coef));
    Write(Resolve(mTextCoinsSec), NumericsExtension::FormatM(perSecond.FloorBigInteger()) + "/sec");
}

} // namespace Game::UI
