#pragma once

#include "engine/Component.h"
#include "engine/HookConnection.h"
#include "framework/Task.h"
#include "framework/TaskNotifier.h"
#include "platform/ads/AdCallbackInbox.h"
#include "platform/ads/RewardInfo.h"

#include <memory>
#include <vector>

namespace Platform::Advertise {

class IAdSdk;
struct AdSdkEvent;

// Turns the SDK's rewarded-video callbacks into one awaited list per show:
// the rewards, the close and the failure, in the order they came. A reward
// alone waits for what ends the show, so a reward that comes before the
// close is delivered with it; a reward with no close at all goes when the
// game gets its focus back from the ad.
//
// Two ways a reward could be lost or paid for the wrong video are closed
// here:
// - SDKs send the reward a little after the close at times. A close that
//   came without a reward waits RewardGraceSeconds for one before it is
//   delivered, so the reward is paid with its own video.
// - Whatever is still noted when the next show starts belongs to an earlier
//   one and is dropped, so a skipped video is never paid with a stale reward.
// And, as for interstitials, a Show while one waits is refused at once with
// one Error, so the first caller still gets its answer.
class MediationManagerRewarded final : public Engine::Component {
public:
    static constexpr float RewardGraceSeconds = 1.0f;

    explicit MediationManagerRewarded(std::shared_ptr<IAdSdk> sdk);

    bool CanShow() const;
    Game::Utils::Task<std::vector<RewardInfo>> Show();
    bool IsShowPending() const { return mPending; }
    // The game has its focus back: everything noted goes to the waiting show.
    void OnApplicationUnpaused();

protected:
    void Start() override;
    void Update(float deltaTime) override;
    void OnApplicationFocus(bool focused) override;

private:
    static void OnEvent(AdCallbackInbox<RewardInfo>& rewards, const AdSdkEvent& event);
    void Deliver(std::vector<RewardInfo> rewards);

    std::shared_ptr<IAdSdk> mSdk;
    Utils::TaskNotifier<std::vector<RewardInfo>> mNotifier;
    std::shared_ptr<AdCallbackInbox<RewardInfo>> mRewards = std::make_shared<AdCallbackInbox<RewardInfo>>();
    Engine::HookConnection mSubscription;
    // How long a close without a reward has waited for one.
    float mCloseWaited = 0.f;
    bool mPending = false;
};

} // namespace Platform::Advertise
