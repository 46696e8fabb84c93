// The composition root's factories for the x100 speed-up and the offline
// catch-up: the timer and what it drives (the income factor, the coin rain),
// the offline income and boxes, and their windows with the settings.
#include "core/PauseDetector.h"
#include "core/config/ServiceConf.h"
#include "core/models/ServiceTimerState.h"
#include "engine/DeviceInfo.h"
#include "engine/GameObject.h"
#include "engine/ParticleEffects.h"
#include "field/ViewLevel.h"
#include "framework/BigDecimal.h"
#include "framework/BigInteger.h"
#include "framework/DateTime.h"
#include "framework/Event.h"
#include "framework/Parameter.h"
#include "framework/TimeSpan.h"
#include "main/Main.h"
#include "platform/sound/SoundsPlayer.h"
#include "scene/FieldLevelAdapter.h"
#include "scene/OfflinePopups.h"
#include "scene/SpeedUpTimerAdapter.h"
#include "scene/TaskCountersAdapter.h"
#include "services/ServiceOfflineBuildings.h"
#include "services/ServiceOfflineEarning.h"
#include "services/ServiceNotification.h"
#include "services/ServiceTimer.h"
#include "services/WorldService.h"
#include "ui/UIEarnings.h"
#include "ui/UISettings.h"
#include "ui/UISpeed.h"
#include "ui/windows/Popups.h"

#include <memory>

namespace Game {

namespace {

// The board's coin rain falls while the speed-up counts.
void ShowCoinsRain(Views::ViewLevel* level, bool shown) {
    Engine::GameObject* rain = level != nullptr ? level->FxCoinsRain() : nullptr;
    if (rain == nullptr) {
        return;
    }
    // Switching it off stops and clears its particles.
    rain->SetActive(shown);
    if (shown) {
        Engine::ParticleEffects::Play(*rain);
    }
}

} // namespace

void Main::PrepareSpeedUp() {
    mContainer->Register<Services::ServiceTimer>([this](Container& c) {
        auto timeCoef = c.Resolve<Utils::Parameter<float>>(TimeCoefField);
        auto onStart = c.Resolve<Utils::Parameter<float>>(OnStartCountingTimeCoefField);
        Views::ViewLevel* level = mReferences.ViewLevel;
        const auto stop = [timeCoef, level](Services::ServiceTimer&) {
            timeCoef->SetValue(1.0f);
            ShowCoinsRain(level, false);
        };
        auto timer = std::make_shared<Services::ServiceTimer>(
            [timeCoef, onStart, level](Services::ServiceTimer&) {
                timeCoef->SetValue(onStart->Value());
                ShowCoinsRain(level, true);
            },
            stop, stop);
        timer->SetState(c.Resolve<Utils::Parameter<Services::States::ServiceTimerState>>(XTimerStateField));
        timer->SetCountdown(c.Resolve<Utils::Parameter<Utils::TimeSpan>>(XCountdownField));
        timer->SetSpan(c.Resolve<Utils::Parameter<Utils::TimeSpan>>(XSpanField));
        timer->SetCooldownSpan(c.Resolve<Utils::Parameter<Utils::TimeSpan>>(XTimerCooldownField));
        return timer;
    });
    mContainer->Register<Services::ServiceOfflineBuildings>([this](Container& c) {
        auto boxes = std::make_shared<Services::ServiceOfflineBuildings>(LocalNow(), mRandom);
        boxes->TimeLeave = c.Resolve<Utils::Parameter<Utils::DateTime>>(SaveTimeField);
        boxes->IsTutorialPassed = c.Resolve<Utils::Parameter<bool>>(TutorialPassedField);
        boxes->World = c.Resolve<Services::WorldService>();
        // The board joins in step 7.
        return boxes;
    });
    mContainer->Register<Services::ServiceOfflineEarning>([this](Container& c) {
        auto earning = std::make_shared<Services::ServiceOfflineEarning>(LocalNow());
        earning->TimeLeave = c.Resolve<Utils::Parameter<Utils::DateTime>>(SaveTimeField);
        earning->IsTutorialPassed = c.Resolve<Utils::Parameter<bool>>(TutorialPassedField);
        earning->IsDailyShownOnce = c.Resolve<Utils::Parameter<bool>>(IsDailyShownOnceField);
        earning->Timer = c.Resolve<Services::ServiceTimer>();
        // The window manager joins in step 4, the board in step 7. Pause
        // subscriber 4: every return from the background catches up, the
        // first frame's included, so a cold launch does too; inside the
        // editor step 13 does it once instead.
        const bool isEditor = mReferences.Device != nullptr && mReferences.Device->IsEditor();
        earning->Boxes = c.Resolve<Services::ServiceOfflineBuildings>();
        if (!isEditor) {
            earning->SetPauseDetector(*c.Resolve<Services::PauseDetector>());
        }
        return earning;
    });
}

void Main::ConnectSpeedUpToField() {
    Container& c = *mContainer;
    if (mReferences.ViewLevel != nullptr) {
        mReferences.ViewLevel->SetTimerX(
            std::make_shared<Scenes::SpeedUpTimerAdapter>(c.Resolve<Services::ServiceTimer>()));
    }
    if (mFieldLevel) {
        c.Resolve<Services::ServiceOfflineEarning>()->Level = mFieldLevel.get();
        c.Resolve<Services::ServiceOfflineBuildings>()->Level = mFieldLevel.get();
    }
}

void Main::PrepareEarningsWindow() {
    Container& c = *mContainer;
    UI::UIEarnings& earnings = *mReferences.Earnings;
    earnings.SetOfflineEarnings(mServiceConf->ModelEarningses());
    earnings.SetUserRevenueCoins(c.Resolve<Utils::Parameter<Utils::BigInteger>>(UserRevenueCoinsField));
    earnings.SetUserRevenueBucks(c.Resolve<Utils::Parameter<Utils::BigInteger>>(UserRevenueBucksField));
    earnings.SetOfflineEarningsReward(
        c.Resolve<Utils::Parameter<Platform::Utils::BigDecimal>>(OfflineEarningsRewardField));
    earnings.SetMessages(mReferences.Messages);
    earnings.SetSoundsPlayer(c.Resolve<Platform::SoundPlayer::SoundsPlayer>().get());
    mOfflinePopups = std::make_unique<Scenes::OfflinePopups>(*mPopups);
    c.Resolve<Services::ServiceOfflineEarning>()->Popups = mOfflinePopups.get();
    // The rewarded video and the task counters join in PrepareAds,
    // analytics in ConnectAnalytics.
}

void Main::PrepareSpeedWindow() {
    Container& c = *mContainer;
    UI::UISpeed& speed = *mReferences.Speed;
    speed.SetUserRevenueBucks(c.Resolve<Utils::Parameter<Utils::BigInteger>>(UserRevenueBucksField));
    speed.SetMessages(mReferences.Messages);
    speed.SetSoundsPlayer(c.Resolve<Platform::SoundPlayer::SoundsPlayer>().get());
    speed.SetTasks(TaskCounters());
    // The window raises the shared "OnApplyX". Its first subscriber reminds
    // the player when the boost ends (the whole seconds of "XSpan"); then the
    // timer restarts, which changes nothing while a boost runs or cools down.
    // The timer, the plan and the event live for the whole run.
    std::shared_ptr<Utils::Event<bool>> applied = c.Resolve<Utils::Event<bool>>(OnApplyXField);
    std::shared_ptr<Services::ServiceNotification> plan = c.Resolve<Services::ServiceNotification>();
    std::shared_ptr<Utils::Parameter<Utils::TimeSpan>> span = c.Resolve<Utils::Parameter<Utils::TimeSpan>>(XSpanField);
    applied->Subscribe([plan, span](const bool&) { plan->OnXEnded(static_cast<int>(span->Value().TotalSeconds())); });
    std::shared_ptr<Services::ServiceTimer> timer = c.Resolve<Services::ServiceTimer>();
    applied->Subscribe([timer](const bool&) { timer->Restart(); });
    speed.OnApplyX.Subscribe([applied](const bool& value) { applied->Invoke(value); });
    // The rewarded video joins in PrepareAds, analytics in ConnectAnalytics.
}

void Main::PrepareSettingsWindow() {
    Container& c = *mContainer;
    UI::UISettings& settings = *mReferences.Settings;
    settings.SetSoundEnabled(c.Resolve<Utils::Parameter<bool>>(IsSoundEnabledField));
    settings.SetMusicEnabled(c.Resolve<Utils::Parameter<bool>>(IsMusicEnabledField));
    settings.SetSoundsPlayer(c.Resolve<Platform::SoundPlayer::SoundsPlayer>().get());
    // Analytics joins in ConnectAnalytics.
}

} // namespace Game
