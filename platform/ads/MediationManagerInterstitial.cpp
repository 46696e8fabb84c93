/*
 * Gives each interstitial show one answer. Show takes a task from the notifier and asks the SDK
 * for the ad, OnEvent puts the outcome in the inbox on whichever thread it arrives, and Update
 * moves it to the notifier on the main thread. mPending spans the time between and is touched only
 * by Show and Update, so it needs no lock.
 */
#include "platform/ads/MediationManagerInterstitial.h"

#include "framework/Log.h"
#include "platform/ads/AdSdkEvent.h"
#include "platform/ads/IAdSdk.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Advertise {

namespace {

constexpr const char* Tag = "[MediationManagerInterstitial] ";

Game::Utils::Task<bool> Answered(bool shown) {
    co_return shown;
}

} // namespace

MediationManagerInterstitial::MediationManagerInterstitial(std::shared_ptr<IAdSdk> sdk)
    : mSdk(std::move(sdk)) {}

void MediationManagerInterstitial::Start() {
    Game::Utils::Log::Info(std::string(Tag) + "Start");
    // Capturing the inbox by shared pointer lets a late callback write to it without reaching the
    // component.
    const std::shared_ptr<AdCallbackInbox<bool>> results = mResults;
    mSubscription = mSdk->Subscribe(AdUnit::Interstitial,
                                    [results](const AdSdkEvent& event) { OnEvent(*results, event); });
    SetUpdating(true);
}

void MediationManagerInterstitial::Load() {
    Game::Utils::Log::Info(std::string(Tag) + "LoadInterstitialButtonClicked");
    mSdk->LoadInterstitial();
}

// Both refusals return a finished task and leave the notifier alone, so a show already waiting
// keeps its answer.
Game::Utils::Task<bool> MediationManagerInterstitial::Show() {
    Game::Utils::Log::Info(std::string(Tag) + "ShowInterstitialButtonClicked");
    if (mPending) {
        Game::Utils::Log::Info(std::string(Tag) + "An interstitial is still on; this show is refused");
        return Answered(false);
    }
    if (!mSdk->IsInterstitialReady()) {
        Game::Utils::Log::Info(std::string(Tag) + "The SDK has no interstitial ready");
        return Answered(false);
    }
    // The task is taken and the show marked pending before the SDK is called, so even an outcome
    // reported during that call finds the waiting side in place.
    Game::Utils::Task<bool> answer = mNotifier.GetTask();
    mPending = true;
    mSdk->ShowInterstitial();
    return answer;
}

void MediationManagerInterstitial::Update(float) {
    const auto any = [](const std::vector<bool>&) { return true; };
    if (std::optional<std::vector<bool>> taken = mResults->TakeIf(any)) {
        // One true in the batch is enough: a failure and a close taken in the same frame, {false,
        // true}, answer true.
        const bool closed = std::find(taken->begin(), taken->end(), true) != taken->end();
        // Cleared before Notify, so a caller that continues from there and asks for another ad is
        // not refused by its own finished show.
        mPending = false;
        mNotifier.Notify(closed);
    }
}

void MediationManagerInterstitial::OnEvent(AdCallbackInbox<bool>& results, const AdSdkEvent& event) {
    std::string line = std::string(Tag) + "I got " + event.Name();
    if (!event.InstanceId.empty()) {
        line += ", instanceId: " + event.InstanceId;
    }
    // A failed load gets its code and description in the log but adds no result below, so it does
    // not end a waiting show.
    const bool failed = event.Type == AdSdkEventType::ShowFailed || event.Type == AdSdkEventType::LoadFailed;
    if (failed) {
        line += ", code: " + std::to_string(event.ErrorCode) + ", description : " + event.ErrorDescription;
    }
    Game::Utils::Log::Info(line);
    // Only the plain show-failed and closed callbacks answer a show.
    if (!event.InstanceId.empty()) {
        return;
    }
    if (event.Type == AdSdkEventType::ShowFailed) {
        results.Append(false);
    } else if (event.Type == AdSdkEventType::Closed) {
        results.Append(true);
    }
}

} // namespace Platform::Advertise
