/*
 * Stands in for an ad SDK: it notes the game's calls and answers loads, stock changes and shows
 * with events. StartShow runs a show either on the overlay or as a list of frames that Step plays
 * out; both ways send events through Report, Deliver and CallListeners, and finish in EndShow.
 * Timers, scripts and shows have no lock and belong to the calling thread, while the mutexes guard
 * the event queue and the listener list. Init must come before an ad can load or show, and Step
 * must run for timers and scripts to move.
 */
#include "platform/ads/StandInAdSdk.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "framework/Log.h"
#include "platform/ads/IAdPlayer.h"
#include "platform/ads/StandInAdReceiver.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace Platform::Advertise {

using Type = AdSdkEventType;

namespace {

AdSdkEvent Event(AdUnit unit, Type type, int errorCode = 0, std::string errorDescription = {}) {
    AdSdkEvent event;
    event.Unit = unit;
    event.Type = type;
    event.ErrorCode = errorCode;
    event.ErrorDescription = std::move(errorDescription);
    return event;
}

AdSdkEvent Availability(bool available) {
    AdSdkEvent event = Event(AdUnit::RewardedVideo, Type::AvailabilityChanged);
    event.Available = available;
    return event;
}

} // namespace

// Shared apart from the SDK, so a subscription that outlives the SDK can tell that the list is
// gone. Ids only grow, so an old subscription cannot remove a newer entry.
struct StandInAdSdk::Listeners {
    std::mutex Mutex;
    int NextId = 1;
    std::vector<std::tuple<int, AdUnit, Listener>> Entries;
};

StandInAdSdk::StandInAdSdk(Engine::Scene& scene, Delivery delivery)
    : mScene(scene), mDelivery(delivery), mListeners(std::make_shared<Listeners>()) {}

StandInAdSdk::~StandInAdSdk() {
    {
        std::lock_guard lock(mQueueMutex);
        // Set under the lock, so the worker cannot test it, miss the change and then sleep through
        // the notice below.
        mStopping = true;
    }
    mQueueChanged.notify_all();
    if (mWorker.joinable()) {
        // RunWorker returns only with an empty queue, so this also waits for the events still
        // queued.
        mWorker.join();
    }
}

void StandInAdSdk::SetRewardedInStock(bool inStock) {
    // Compares availability before and after, so an event goes out only on a real change. Before
    // Init, or while a video plays, it is false both times and the stock is changed silently.
    const bool was = IsRewardedVideoAvailable();
    mRewardedInStock = inStock;
    if (was != IsRewardedVideoAvailable()) {
        Deliver(Availability(!was));
    }
}

bool StandInAdSdk::IsShowing(AdUnit unit) const {
    return std::find(mShowing.begin(), mShowing.end(), unit) != mShowing.end();
}

void StandInAdSdk::SetAdaptersDebug(bool debug) {
    mCalls.push_back(debug ? "SetAdaptersDebug(true)" : "SetAdaptersDebug(false)");
}

void StandInAdSdk::CreateEventReceiverOnce() {
    mCalls.push_back("CreateEventReceiverOnce");
    // Each call is noted, but one scene object is made: a second would step the SDK twice a frame
    // and halve the waits.
    if (mReceiverCreated) {
        return;
    }
    mReceiverCreated = true;
    mScene.CreateGameObject("AdEventReceiver").AddComponent<StandInAdReceiver>(weak_from_this());
}

void StandInAdSdk::SetClientSideCallbacks(bool clientSide) {
    mCalls.push_back(clientSide ? "SetClientSideCallbacks(true)" : "SetClientSideCallbacks(false)");
}

std::string StandInAdSdk::AdvertiserId() const {
    return "00000000-0000-0000-0000-000000000000";
}

void StandInAdSdk::ValidateIntegration() {
    mCalls.push_back("ValidateIntegration");
}

void StandInAdSdk::SetUserId(std::string_view userId) {
    mCalls.push_back("SetUserId(" + std::string(userId) + ")");
}

void StandInAdSdk::Init(std::string_view appKey, const std::vector<std::string>& adUnits) {
    std::string units;
    for (const std::string& unit : adUnits) {
        units += (units.empty() ? "" : ",") + unit;
    }
    mCalls.push_back("Init(" + units + ")");
    mAppKey = appKey;
    mStarted = true;
    Game::Utils::Log::Info("[AdStandIn] Started: the desktop's ads play on the overlay or by script");
}

void StandInAdSdk::OnApplicationPause(bool paused) {
    mCalls.push_back(paused ? "OnApplicationPause(true)" : "OnApplicationPause(false)");
}

void StandInAdSdk::LoadInterstitial() {
    mCalls.push_back("LoadInterstitial");
    if (!mStarted) {
        Deliver(Event(AdUnit::Interstitial, Type::LoadFailed, 510, "The SDK was not started"));
        return;
    }
    // Asking again while a load runs or an ad is ready changes nothing, so repeated calls do not
    // restart the wait.
    if (!mInterstitialReady && !mInterstitialLoadLeft) {
        mInterstitialLoadLeft = ReloadSeconds;
    }
}

bool StandInAdSdk::IsInterstitialReady() const {
    return mStarted && mInterstitialReady && !IsShowing(AdUnit::Interstitial);
}

void StandInAdSdk::ShowInterstitial() {
    mCalls.push_back("ShowInterstitial");
    if (!IsInterstitialReady()) {
        Deliver(Event(AdUnit::Interstitial, Type::ShowFailed, NoFillErrorCode, "No ads to show"));
        return;
    }
    mInterstitialReady = false;
    StartShow(AdUnit::Interstitial, mInterstitialScripts);
}

bool StandInAdSdk::IsRewardedVideoAvailable() const {
    return mStarted && mRewardedInStock && mRewardedLoaded && !IsShowing(AdUnit::RewardedVideo);
}

void StandInAdSdk::ShowRewardedVideo() {
    mCalls.push_back("ShowRewardedVideo");
    if (!IsRewardedVideoAvailable()) {
        Deliver(Event(AdUnit::RewardedVideo, Type::ShowFailed, NoFillErrorCode, "No ads to show"));
        return;
    }
    // Cleared before the event, so a listener that asks at once finds no video.
    // AvailabilityChanged thus comes ahead of the show's own events.
    mRewardedLoaded = false;
    Deliver(Availability(false));
    StartShow(AdUnit::RewardedVideo, mRewardedScripts);
}

void StandInAdSdk::LoadBanner(BannerPosition position) {
    mCalls.push_back(position == BannerPosition::Top ? "LoadBanner(Top)" : "LoadBanner(Bottom)");
    if (mStarted) {
        Deliver(Event(AdUnit::Banner, Type::Loaded));
    }
}

void StandInAdSdk::ClickBanner() {
    Deliver(Event(AdUnit::Banner, Type::Clicked));
}

void StandInAdSdk::DisplayBanner() {
    mCalls.push_back("DisplayBanner");
}

void StandInAdSdk::HideBanner() {
    mCalls.push_back("HideBanner");
}

void StandInAdSdk::DestroyBanner() {
    mCalls.push_back("DestroyBanner");
}

Engine::HookConnection StandInAdSdk::Subscribe(AdUnit unit, Listener listener) {
    std::lock_guard lock(mListeners->Mutex);
    const int id = mListeners->NextId++;
    mListeners->Entries.emplace_back(id, unit, std::move(listener));
    const std::weak_ptr<Listeners> weak = mListeners;
    // Finds its entry by id, since positions shift as others leave, and does nothing once the SDK
    // and its list are gone.
    return Engine::HookConnection([weak, id] {
        if (const std::shared_ptr<Listeners> listeners = weak.lock()) {
            std::lock_guard lock(listeners->Mutex);
            std::erase_if(listeners->Entries, [id](const auto& entry) { return std::get<0>(entry) == id; });
        }
    });
}

StandInAdSdk::Show StandInAdSdk::Script(AdUnit unit, Outcome outcome) const {
    Show show;
    show.Unit = unit;
    using Frames = std::deque<std::vector<Type>>;
    if (unit == AdUnit::Interstitial) {
        switch (outcome) {
        case Outcome::Failed:
            show.Frames = Frames{{Type::ShowFailed}};
            break;
        case Outcome::FailedThenClosed:
            show.Frames = Frames{{Type::ShowFailed, Type::Closed}};
            break;
        case Outcome::NeverEnding:
            show.Frames = Frames{{Type::Opened}};
            show.NeverEnds = true;
            break;
        default:
            show.Frames = Frames{{Type::Opened, Type::ShowSucceeded}, {Type::Closed}};
            break;
        }
        return show;
    }
    switch (outcome) {
    case Outcome::ClosedEarly:
        show.Frames = Frames{{Type::Opened}, {Type::Closed}};
        break;
    case Outcome::Failed:
        show.Frames = Frames{{Type::ShowFailed}};
        break;
    case Outcome::LateReward:
        show.Frames = Frames{{Type::Opened, Type::Started}, {Type::Ended, Type::Closed}};
        // Empty frames hold the reward back. With LateRewardFrames at 2 one is added, giving open,
        // close, empty, reward, so the reward comes two steps after the close. At 1 or less none
        // is added. The video counts as showing until the reward, and its reload starts only then.
        for (int i = 1; i < LateRewardFrames; ++i) {
            show.Frames.emplace_back();
        }
        show.Frames.push_back({Type::Rewarded});
        break;
    case Outcome::RewardWithoutClose:
        show.Frames = Frames{{Type::Opened, Type::Started}, {Type::Ended, Type::Rewarded}};
        break;
    case Outcome::NeverEnding:
        show.Frames = Frames{{Type::Opened, Type::Started}};
        show.NeverEnds = true;
        break;
    default:
        show.Frames = Frames{{Type::Opened, Type::Started}, {Type::Ended, Type::Rewarded, Type::Closed}};
        break;
    }
    return show;
}

void StandInAdSdk::StartShow(AdUnit unit, std::deque<Outcome>& scripts) {
    // Marked before any event, so a listener that asks is told the ad is showing. The focus also
    // goes before the first event.
    mShowing.push_back(unit);
    if (mFocusHook) {
        mFocusHook(false);
    }
    // A queued script wins. Otherwise the player runs the show, and nothing is put in mShows, so
    // Step leaves it alone.
    if (scripts.empty() && mPlayer != nullptr) {
        const std::weak_ptr<StandInAdSdk> weak = weak_from_this();
        mPlayer->Play(unit, [weak, unit](AdSdkEventType type) {
            if (const std::shared_ptr<StandInAdSdk> sdk = weak.lock()) {
                sdk->Report(unit, type);
                // The event is reported before the show is ended, so subscribers hear of the close
                // before the focus returns.
                if (type == Type::Closed || type == Type::ShowFailed) {
                    sdk->EndShow(unit);
                }
            }
        });
        return;
    }
    const Outcome outcome = scripts.empty() ? Outcome::Completed : scripts.front();
    if (!scripts.empty()) {
        scripts.pop_front();
    }
    // The first frame of a show comes with the call.
    Show show = Script(unit, outcome);
    // A script of one frame, such as Failed, is over within this call; Completed still has a frame
    // and waits in mShows for the next Step.
    if (PlayFrame(show)) {
        EndShow(unit);
    } else {
        mShows.push_back(std::move(show));
    }
}

bool StandInAdSdk::PlayFrame(Show& show) {
    if (!show.Frames.empty()) {
        const std::vector<Type> frame = std::move(show.Frames.front());
        show.Frames.pop_front();
        for (const Type type : frame) {
            Report(show.Unit, type);
        }
    }
    // For a Completed video the first call reports Opened and Started and gives false; the second
    // reports Ended, Rewarded and Closed and gives true. NeverEnding runs out of frames at once,
    // but its flag keeps the result false.
    return show.Frames.empty() && !show.NeverEnds;
}

void StandInAdSdk::EndShow(AdUnit unit) {
    const auto at = std::find(mShowing.begin(), mShowing.end(), unit);
    // A show that has already ended is ignored, so a player reporting ShowFailed and then Closed
    // gives the focus back once.
    if (at == mShowing.end()) {
        return;
    }
    mShowing.erase(at);
    if (unit == AdUnit::RewardedVideo) {
        mRewardedReloadLeft = ReloadSeconds;
    }
    if (mFocusHook) {
        mFocusHook(true);
    }
}

void StandInAdSdk::Step(float deltaTime) {
    if (mInterstitialLoadLeft && (*mInterstitialLoadLeft -= deltaTime) <= 0.f) {
        mInterstitialLoadLeft.reset();
        if (mInterstitialLoadFails) {
            Deliver(Event(AdUnit::Interstitial, Type::LoadFailed, NoFillErrorCode, "No ads to show"));
        } else {
            mInterstitialReady = true;
            Deliver(Event(AdUnit::Interstitial, Type::Ready));
        }
    }
    if (mRewardedReloadLeft && (*mRewardedReloadLeft -= deltaTime) <= 0.f) {
        mRewardedReloadLeft.reset();
        // Stock may be switched off during the reload. The video then loads without an event, and
        // SetRewardedInStock reports it when stock returns.
        const bool was = IsRewardedVideoAvailable();
        mRewardedLoaded = true;
        if (!was && IsRewardedVideoAvailable()) {
            Deliver(Availability(true));
        }
    }
    // Ends are gathered first and carried out after the walk, because EndShow calls the focus
    // hook, which could start a show and add to mShows.
    std::vector<AdUnit> ended;
    for (Show& show : mShows) {
        if (PlayFrame(show)) {
            ended.push_back(show.Unit);
        }
    }
    std::erase_if(mShows, [](const Show& show) { return show.Frames.empty() && !show.NeverEnds; });
    for (const AdUnit unit : ended) {
        EndShow(unit);
    }
}

void StandInAdSdk::Report(AdUnit unit, AdSdkEventType type) {
    AdSdkEvent event = Event(unit, type);
    if (type == Type::Rewarded) {
        event.RewardName = "Reward";
        event.RewardAmount = 1;
        event.PlacementName = "DefaultRewardedVideo";
    } else if (type == Type::ShowFailed) {
        event.ErrorCode = NoFillErrorCode;
        event.ErrorDescription = "The show failed";
    }
    Deliver(std::move(event));
}

// With a worker this blocks until the queue is drained, so a listener must not make a call that
// delivers: the worker would wait for itself.
void StandInAdSdk::Deliver(AdSdkEvent event) {
    if (mDelivery == Delivery::Inline) {
        CallListeners(event);
        return;
    }
    {
        std::lock_guard lock(mQueueMutex);
        mQueue.push_back(std::move(event));
        if (!mWorker.joinable()) {
            mWorker = std::thread([this] { RunWorker(); });
        }
    }
    mQueueChanged.notify_all();
    // Each callback has come before the SDK's call or frame returns, so the
    // managers' next update sees a whole frame of them.
    WaitDelivered();
}

void StandInAdSdk::CallListeners(const AdSdkEvent& event) const {
    // Called outside the lock: a listener may subscribe or leave.
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(mListeners->Mutex);
        for (const auto& [id, unit, listener] : mListeners->Entries) {
            if (unit == event.Unit) {
                listeners.push_back(listener);
            }
        }
    }
    for (const Listener& listener : listeners) {
        listener(event);
    }
}

void StandInAdSdk::WaitDelivered() {
    std::unique_lock lock(mQueueMutex);
    // An empty queue is not enough: the worker takes an event off before calling its listeners,
    // and mWorkerBusy covers that time.
    mQueueChanged.wait(lock, [this] { return (mQueue.empty() && !mWorkerBusy) || mStopping; });
}

void StandInAdSdk::RunWorker() {
    std::unique_lock lock(mQueueMutex);
    for (;;) {
        mQueueChanged.wait(lock, [this] { return !mQueue.empty() || mStopping; });
        // The wait ends with an empty queue only when stopping. With events left the loop goes on
        // and delivers them first.
        if (mQueue.empty()) {
            return;
        }
        const AdSdkEvent event = std::move(mQueue.front());
        mQueue.pop_front();
        mWorkerBusy = true;
        lock.unlock();
        CallListeners(event);
        lock.lock();
        mWorkerBusy = false;
        // WaitDelivered and the worker sleep on the same condition, so all are woken and each
        // tests its own predicate.
        mQueueChanged.notify_all();
    }
}

} // namespace Platform::Advertise
