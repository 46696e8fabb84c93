/*
 * Plays a stand-alone timed ad and tells the caller of Play about each stage through its report.
 * The stored report doubles as the playing flag: Play sets it, Update runs the countdown and then
 * the short ended phase, and Finish clears it, whether reached by timeout or by the close button.
 */
#include "ui/AdOverlay.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/Scene.h"

#include <cmath>
#include <string>
#include <utility>

namespace Game::UI {

using Platform::Advertise::AdSdkEventType;
using Platform::Advertise::AdUnit;

void AdOverlay::SetCloseButton(Engine::Button& button) {
    mCloseClick = button.AddClickListener([this] { ClickClose(); });
}

void AdOverlay::Play(AdUnit unit, Report report) {
    if (IsPlaying()) {
        // One ad at a time, as on a phone.
        report(AdSdkEventType::ShowFailed);
        return;
    }
    mReport = std::move(report);
    mUnit = unit;
    mEnded = false;
    mLeft = unit == AdUnit::RewardedVideo ? RewardedSeconds : InterstitialSeconds;
    if (Engine::Label* title = GetScene().Resolve(Title)) {
        title->SetText(unit == AdUnit::RewardedVideo ? "Rewarded video" : "Advertisement");
    }
    ShowCountdown();
    GetGameObject().SetActive(true);
    mReport(AdSdkEventType::Opened);
    mReport(unit == AdUnit::RewardedVideo ? AdSdkEventType::Started : AdSdkEventType::ShowSucceeded);
}

int AdOverlay::SecondsLeft() const {
    // Rounded up, so 4.2 seconds left shows 5 and 0 never shows while the ad still runs.
    return mEnded ? 0 : static_cast<int>(std::ceil(mLeft));
}

void AdOverlay::Update(float deltaTime) {
    if (!IsPlaying()) {
        return;
    }
    if (mEnded) {
        if ((mEndedLeft -= deltaTime) <= 0.f) {
            Finish();
        }
        return;
    }
    mLeft -= deltaTime;
    if (mLeft > 0.f) {
        ShowCountdown();
        return;
    }
    // From here on Update takes the ended branch, so the reward is reported once. Closing earlier
    // goes straight to Finish and skips it.
    mEnded = true;
    mEndedLeft = EndedSeconds;
    if (mUnit == AdUnit::RewardedVideo) {
        mReport(AdSdkEventType::Ended);
        mReport(AdSdkEventType::Rewarded);
    }
    ShowCountdown();
}

void AdOverlay::ShowCountdown() {
    if (Engine::Label* countdown = GetScene().Resolve(Countdown)) {
        if (!mEnded) {
            countdown->SetText(std::to_string(SecondsLeft()));
        } else {
            countdown->SetText(mUnit == AdUnit::RewardedVideo ? "Reward earned" : "Thanks for watching");
        }
    }
}

void AdOverlay::ClickClose() {
    if (IsPlaying()) {
        Finish();
    }
}

void AdOverlay::Finish() {
    // Taken first: the report may start the next ad.
    Report report = std::exchange(mReport, nullptr);
    // Hidden before the report: an ad started from inside it would otherwise be switched off as
    // soon as it appeared.
    GetGameObject().SetActive(false);
    report(AdSdkEventType::Closed);
}

} // namespace Game::UI
