/*
 * Collects the SDK's callbacks for a rewarded video into one list of results per show. Close and
 * reward arrive as separate callbacks, so Update holds a lone close back for a grace period in
 * case the reward follows. An error, or the pair, is delivered at once, and regaining focus
 * delivers whatever has come. Each path ends in Deliver, which resets the wait and frees the
 * manager for the next show.
 */
#include "platform/ads/MediationManagerRewarded.h"

#include "framework/Log.h"
#include "platform/ads/AdSdkEvent.h"
#include "platform/ads/IAdSdk.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace Platform::Advertise {

namespace {

constexpr const char* Tag = "[MediationManagerRewarded] ";

Game::Utils::Task<std::vector<RewardInfo>> Failed() {
    co_return std::vector<RewardInfo>{RewardInfo(RewardInfoType::Error)};
}

bool Holds(const std::vector<RewardInfo>& rewards, RewardInfoType type) {
    return std::any_of(rewards.begin(), rewards.end(),
                       [type](const RewardInfo& info) { return info.Type == type; });
}

} // namespace

MediationManagerRewarded::MediationManagerRewarded(std::shared_ptr<IAdSdk> sdk) : mSdk(std::move(sdk)) {}

void MediationManagerRewarded::Start() {
    Game::Utils::Log::Info(std::string(Tag) + "Start");
    // The lambda shares the inbox and leaves this out, because callbacks may come on another
    // thread or outlast the component.
    const std::shared_ptr<AdCallbackInbox<RewardInfo>> rewards = mRewards;
    mSubscription = mSdk->Subscribe(AdUnit::RewardedVideo,
                                    [rewards](const AdSdkEvent& event) { OnEvent(*rewards, event); });
    SetUpdating(true);
}

bool MediationManagerRewarded::CanShow() const {
    return mSdk->IsRewardedVideoAvailable();
}

Game::Utils::Task<std::vector<RewardInfo>> MediationManagerRewarded::Show() {
    if (mPending) {
        Game::Utils::Log::Info(std::string(Tag) + "A video is still on; this show is refused");
        return Failed();
    }
    if (!mSdk->IsRewardedVideoAvailable()) {
        return Failed();
    }
    // A reward that came after its video's grace period would otherwise be paid out with this one,
    // so the inbox is emptied before the SDK is asked.
    const std::vector<RewardInfo> stale = mRewards->TakeAll();
    if (!stale.empty()) {
        Game::Utils::Log::Info(std::string(Tag) + "Dropped " + std::to_string(stale.size()) +
                               " late result(s) of an earlier video");
    }
    mCloseWaited = 0.f;
    // Taking the task and setting mPending come before the SDK call, so the show is already
    // waiting when its first result arrives.
    Game::Utils::Task<std::vector<RewardInfo>> results = mNotifier.GetTask();
    mPending = true;
    mSdk->ShowRewardedVideo();
    return results;
}

// The time is checked before this frame's is added. With a grace of 1 second and frames of 0.5, a
// lone close is seen at 0, 0.5 and 1.0, and goes out on the third frame.
void MediationManagerRewarded::Update(float deltaTime) {
    bool closeAlone = false;
    std::optional<std::vector<RewardInfo>> taken =
        mRewards->TakeIf([&](const std::vector<RewardInfo>& rewards) {
            // The order of close and reward does not matter, only that both are there. A reward
            // alone keeps waiting and does not run the timer.
            if (Holds(rewards, RewardInfoType::Error) ||
                (Holds(rewards, RewardInfoType::Closed) && Holds(rewards, RewardInfoType::Reward))) {
                return true;
            }
            closeAlone = Holds(rewards, RewardInfoType::Closed);
            return closeAlone && mCloseWaited >= RewardGraceSeconds;
        });
    if (taken) {
        Deliver(std::move(*taken));
    } else if (closeAlone) {
        mCloseWaited += deltaTime;
    }
}

void MediationManagerRewarded::OnApplicationFocus(bool focused) {
    if (focused) {
        OnApplicationUnpaused();
    }
}

// Skips the grace period: a lone close goes out as it is, and so does a lone reward. With an empty
// inbox nothing is delivered and the show stays pending.
void MediationManagerRewarded::OnApplicationUnpaused() {
    std::vector<RewardInfo> rewards = mRewards->TakeAll();
    if (!rewards.empty()) {
        Deliver(std::move(rewards));
    }
}

// State is reset before Notify, so a caller that continues from there can start the next video at
// once.
void MediationManagerRewarded::Deliver(std::vector<RewardInfo> rewards) {
    mCloseWaited = 0.f;
    mPending = false;
    mNotifier.Notify(rewards);
}

// Static and given only the inbox, since it runs on the SDK's thread: it logs and appends, and
// leaves mPending and the timer to the main thread.
void MediationManagerRewarded::OnEvent(AdCallbackInbox<RewardInfo>& rewards, const AdSdkEvent& event) {
    std::string line = std::string(Tag) + "I got " + event.Name();
    if (!event.InstanceId.empty()) {
        line += ", instanceId: " + event.InstanceId;
    }
    // Per-instance callbacks are logged but add no result, otherwise a video reported both ways
    // would count its reward twice.
    const bool plain = event.InstanceId.empty();
    switch (event.Type) {
    case AdSdkEventType::Rewarded:
        line += ", amount = " + std::to_string(event.RewardAmount) + " name = " + event.RewardName;
        Game::Utils::Log::Info(line);
        if (plain) {
            rewards.Append(
                RewardInfo(static_cast<float>(event.RewardAmount), event.RewardName, event.PlacementName));
        }
        return;
    case AdSdkEventType::Closed:
        Game::Utils::Log::Info(line);
        if (plain) {
            rewards.Append(RewardInfo(RewardInfoType::Closed));
        }
        return;
    case AdSdkEventType::ShowFailed:
        if (plain) {
            rewards.Append(RewardInfo(RewardInfoType::Error));
        }
        Game::Utils::Log::Info(line + ", code: " + std::to_string(event.ErrorCode) +
                               ", description : " + event.ErrorDescription);
        return;
    case AdSdkEventType::AvailabilityChanged:
        Game::Utils::Log::Info(line + " " + (event.Available ? "True" : "False"));
        return;
    // The other callbacks, a failed load among them, are only logged and do not end a show.
    default:
        Game::Utils::Log::Info(line);
        return;
    }
}

} // namespace Platform::Advertise
