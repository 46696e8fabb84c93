#pragma once

#include "platform/ads/AdSdkEvent.h"
#include "platform/ads/IAdSdk.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Engine {
class Scene;
}

namespace Platform::Advertise {

class IAdPlayer;

// The desktop's ad SDK. It keeps the SDK's contract (main-thread calls,
// callbacks from a worker thread by default) and plays each show one of two
// ways: on the window's overlay when it has a player (IAdPlayer), or by a
// script, frame by frame, which is what tests and headless runs see. A
// script queued for a kind of ad wins over the overlay for its next show.
//
// A video is taken out of stock while it plays and comes back ReloadSeconds
// after it ended (AvailabilityChanged both times); an interstitial is ready
// ReloadSeconds after LoadInterstitial, or reports LoadFailed when told to.
// Before Init nothing is available and nothing loads.
//
// Made with std::make_shared: its event receiver, the scene object that
// moves it on every frame, holds it weakly.
class StandInAdSdk final : public IAdSdk, public std::enable_shared_from_this<StandInAdSdk> {
public:
    enum class Delivery { Worker, Inline };
    // How a scripted show goes. For a video: Completed [Opened, Started] then
    // [Ended, Rewarded, Closed]; ClosedEarly [Opened] then [Closed]; Failed
    // [ShowFailed]; LateReward the close, and the reward LateRewardFrames later;
    // RewardWithoutClose [Ended, Rewarded] and no close; NeverEnding opens
    // and never ends. For an interstitial: Completed [Opened, ShowSucceeded]
    // then [Closed]; Failed [ShowFailed]; FailedThenClosed [ShowFailed,
    // Closed] in one frame; NeverEnding; any other counts as Completed.
    enum class Outcome {
        Completed,
        ClosedEarly,
        Failed,
        LateReward,
        RewardWithoutClose,
        NeverEnding,
        FailedThenClosed
    };

    static constexpr int NoFillErrorCode = 509;

    explicit StandInAdSdk(Engine::Scene& scene, Delivery delivery = Delivery::Worker);
    StandInAdSdk(const StandInAdSdk&) = delete;
    StandInAdSdk& operator=(const StandInAdSdk&) = delete;
    // Delivers what is still queued, then stops the worker.
    ~StandInAdSdk() override;

    // The knobs.
    float ReloadSeconds = 1.0f;
    // How many frames after its close a LateReward's reward comes.
    int LateRewardFrames = 2;
    void SetRewardedInStock(bool inStock);
    void SetInterstitialLoadFails(bool fails) { mInterstitialLoadFails = fails; }
    void QueueRewarded(Outcome outcome) { mRewardedScripts.push_back(outcome); }
    void QueueInterstitial(Outcome outcome) { mInterstitialScripts.push_back(outcome); }
    // The overlay; none: shows with no script queued play Completed.
    void SetPlayer(IAdPlayer* player) { mPlayer = player; }
    // Told false when a show starts and true when it ends, as a phone takes
    // the game's focus for an ad (hand it the runtime's focus).
    void SetFocusHook(std::function<void(bool focused)> hook) { mFocusHook = std::move(hook); }

    // Tests: returns once the worker has delivered everything handed to it.
    void WaitDelivered();
    // The calls the game made, in order ("Init", "ShowRewardedVideo", ...).
    const std::vector<std::string>& Calls() const { return mCalls; }
    const std::string& AppKey() const { return mAppKey; }
    bool IsStarted() const { return mStarted; }
    bool IsShowing(AdUnit unit) const;
    // One frame of the SDK's own time: loads, reloads and the scripted shows.
    void Step(float deltaTime);

    void SetAdaptersDebug(bool debug) override;
    void CreateEventReceiverOnce() override;
    void SetClientSideCallbacks(bool clientSide) override;
    std::string AdvertiserId() const override;
    void ValidateIntegration() override;
    void SetUserId(std::string_view userId) override;
    void Init(std::string_view appKey, const std::vector<std::string>& adUnits) override;
    void OnApplicationPause(bool paused) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo() override;
    void LoadBanner(BannerPosition position) override;
    void DisplayBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    Engine::HookConnection Subscribe(AdUnit unit, Listener listener) override;

    // The player clicks the banner.
    void ClickBanner();

private:
    struct Show {
        AdUnit Unit = AdUnit::RewardedVideo;
        std::deque<std::vector<AdSdkEventType>> Frames;
        bool NeverEnds = false;
    };
    struct Listeners;

    Show Script(AdUnit unit, Outcome outcome) const;
    void StartShow(AdUnit unit, std::deque<Outcome>& scripts);
    // Plays the show's next frame; true once it has ended.
    bool PlayFrame(Show& show);
    void EndShow(AdUnit unit);
    void CallListeners(const AdSdkEvent& event) const;
    void Report(AdUnit unit, AdSdkEventType type);
    void Deliver(AdSdkEvent event);
    void RunWorker();

    Engine::Scene& mScene;
    Delivery mDelivery;
    std::shared_ptr<Listeners> mListeners;
    std::vector<std::string> mCalls;
    std::string mAppKey;
    bool mStarted = false;
    bool mReceiverCreated = false;
    bool mRewardedInStock = true;
    bool mRewardedLoaded = true;
    std::optional<float> mRewardedReloadLeft;
    bool mInterstitialReady = false;
    bool mInterstitialLoadFails = false;
    std::optional<float> mInterstitialLoadLeft;
    std::deque<Outcome> mRewardedScripts;
    std::deque<Outcome> mInterstitialScripts;
    // The scripted shows under way; an overlay show is the player's.
    std::vector<Show> mShows;
    std::vector<AdUnit> mShowing;
    IAdPlayer* mPlayer = nullptr;
    std::function<void(bool)> mFocusHook;

    // The worker's queue.
    std::mutex mQueueMutex;
    std::condition_variable mQueueChanged;
    std::deque<AdSdkEvent> mQueue;
    bool mWorkerBusy = false;
    bool mStopping = false;
    std::thread mWorker;
};

} // namespace Platform::Advertise
