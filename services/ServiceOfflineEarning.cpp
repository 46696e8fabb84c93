/*
 * Settles an absence in a fixed order: the speed-up timer is advanced, the income window is
 * offered, then the boxes are dropped. The window needs the advance done first, because it reads
 * the timer's phase afterwards and the sped-up time that the advance returned. The absence is
 * measured from the saved leave time, which this code reads but does not write.
 */
#include "services/ServiceOfflineEarning.h"

#include "core/PauseDetector.h"
#include "framework/Log.h"
#include "services/IOfflineField.h"
#include "services/IOfflinePopups.h"
#include "services/ServiceOfflineBuildings.h"
#include "services/ServiceTimer.h"

#include <algorithm>
#include <string>

namespace Game::Services {

using Utils::TimeSpan;
using State = States::ServiceTimerState;

void ServiceOfflineEarning::SetPauseDetector(PauseDetector& detector) {
    mPauseConnection = detector.OnPausedChanged([this](bool isPaused) { OnPauseChanged(isPaused); });
}

void ServiceOfflineEarning::OnPauseChanged(bool isPaused) {
    if (!isPaused) {
        CatchUp();
    }
}

void ServiceOfflineEarning::CatchUp() {
    Initialize();
    if (Boxes) {
        Boxes->Initialize();
    }
}

void ServiceOfflineEarning::Initialize() {
    const TimeSpan absence = Absence();
    const TimeSpan speedUp = HandleXSpeedInOffline(absence);
    HandleOfflineEarning(absence, speedUp);
}

TimeSpan ServiceOfflineEarning::Absence() const {
    if (!TimeLeave || !mNow) {
        return TimeSpan::Zero();
    }
    return std::max(TimeSpan::Zero(), mNow() - TimeLeave->Value());
}

TimeSpan ServiceOfflineEarning::HandleXSpeedInOffline(TimeSpan absence) {
    if (!Timer) {
        return TimeSpan::Zero();
    }
    absence = std::max(TimeSpan::Zero(), absence);
    // May go below zero, and the size of the overshoot matters: 60 seconds left and 100 away give
    // -40, which ContinueCounting then takes off the cooldown.
    const TimeSpan left = Timer->Countdown()->Value() - absence;
    switch (Timer->StateValue()->Value()) {
    case State::Cooldown:
        ContinueCooldown(left);
        return TimeSpan::Zero();
    case State::Counting:
        ContinueCounting(left);
        return left > TimeSpan::Zero() ? absence : TimeSpan::Zero();
    case State::Idle:
        return TimeSpan::Zero();
    }
    // A damaged save; the timer is left as it is.
    Utils::Log::Error("[ServiceOfflineEarning] The speed-up timer holds an unknown phase " +
                      std::to_string(static_cast<int>(Timer->StateValue()->Value())));
    return TimeSpan::Zero();
}

void ServiceOfflineEarning::ContinueCounting(TimeSpan left) {
    if (left > TimeSpan::Zero()) {
        // The time left is stored before Continue, since a job started there counts from the
        // stored value. A job already running picks the lowered value up on its next frame.
        Timer->Countdown()->SetValue(left);
        Timer->Continue();
        return;
    }
    // What the absence overshot the counting phase by comes off the cooldown.
    Timer->StateValue()->SetValue(State::Cooldown);
    // The phase is already Cooldown here, so that Continue resumes the right one. With a cooldown
    // of 180 seconds, an overshoot of 40 leaves 140 to wait, while one of 240 gives -60 and the
    // timer goes idle.
    ContinueCooldown(Timer->CooldownSpan()->Value() + left);
}

void ServiceOfflineEarning::ContinueCooldown(TimeSpan left) {
    if (left > TimeSpan::Zero()) {
        Timer->Countdown()->SetValue(left);
        Timer->Continue();
        return;
    }
    // No callback here: a job of this run still counting ends on its next
    // frame with the stop callback.
    Timer->StateValue()->SetValue(State::Idle);
    Timer->Countdown()->SetValue(TimeSpan::Zero());
}

void ServiceOfflineEarning::HandleOfflineEarning(TimeSpan absence, TimeSpan speedUp) {
    if (!IsTutorialPassed || !IsTutorialPassed->Value() || !OfflineEarningsModel::IsPopupCanShow(absence)) {
        return;
    }
    if (Popups == nullptr || Level == nullptr) {
        Utils::Log::Error(
            "[ServiceOfflineEarning] No window manager or board; the offline income is not offered");
        return;
    }
    OfflineEarningsModel model;
    model.Buildings = Level->GetActiveBuildings();
    model.AwayTimeSpan = absence;
    // Read after the absence was taken off, so it is true when the speed-up outlasted the absence
    // and still runs now.
    model.IsX2 = Timer && Timer->IsCounting();
    model.XTimeSpan = speedUp;
    const bool first = IsDailyShownOnce && !IsDailyShownOnce->Value();
    if (first) {
        // Set before the window is shown, so later offers no longer count as the first. Without
        // the parameter no offer counts as the first.
        IsDailyShownOnce->SetValue(true);
    }
    Popups->ShowOfflineEarnings(model, first);
}

Utils::BigInteger ServiceOfflineEarning::GetOfflineEarningCoinsAmount(int seconds,
                                                                      const IOfflineField& level) {
    OfflineEarningsModel model;
    model.Buildings = level.GetActiveBuildings();
    model.AwayTimeSpan = TimeSpan::FromSeconds(seconds);
    return model.GetTotalRevenue().FloorBigInteger();
}

} // namespace Game::Services
