#pragma once

#include "engine/Component.h"
#include "engine/HookConnection.h"
#include "framework/Task.h"
#include "framework/TaskNotifier.h"
#include "platform/ads/AdCallbackInbox.h"

#include <memory>

namespace Platform::Advertise {

class IAdSdk;
struct AdSdkEvent;

// Turns the SDK's interstitial callbacks into one awaited answer per show:
// true once the ad was closed, false when only its failure came. The
// callbacks only note the outcome; the frame's update hands it to the
// waiting show on the main thread.
//
// One show at a time: while one waits for its outcome a further Show is
// refused at once with false. Two callers do ask together (a merge asks
// for the board's interstitial while the new building's window asks for
// its own) and the second would otherwise take over the first one's answer,
// leaving the first caller waiting for ever.
class MediationManagerInterstitial final : public Engine::Component {
public:
    explicit MediationManagerInterstitial(std::shared_ptr<IAdSdk> sdk);

    void Load();
    Game::Utils::Task<bool> Show();
    // A show is out and its outcome has not come yet.
    bool IsShowPending() const { return mPending; }

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    static void OnEvent(AdCallbackInbox<bool>& results, const AdSdkEvent& event);

    std::shared_ptr<IAdSdk> mSdk;
    Utils::TaskNotifier<bool> mNotifier;
    std::shared_ptr<AdCallbackInbox<bool>> mResults = std::make_shared<AdCallbackInbox<bool>>();
    Engine::HookConnection mSubscription;
    bool mPending = false;
};

} // namespace Platform::Advertise
