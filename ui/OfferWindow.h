#pragma once

#include "engine/ComponentHandle.h"
#include "framework/BigInteger.h"
#include "framework/Parameter.h"
#include "framework/Task.h"
#include "ui/windows/Window.h"

#include <functional>
#include <memory>

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Game::UI {

class IShopRewardedAd;
class UIMessage;

// A window with two offers for the same thing: a rewarded video and a price
// in buks. While a video plays neither offer can be pressed, so the player
// never pays twice for one thing, nor watches a video for what the buks
// already bought. A video's end reaches only the showing it began in: once
// the window has closed, what it offered is settled (the offline income paid
// plain, the speed-up left), and a later showing has an offer of its own.
class OfferWindow : public Windows::Window {
public:
    using Window::Window;

    void SetUserRevenueBucks(std::shared_ptr<Utils::Parameter<Utils::BigInteger>> bucks) {
        mUserRevenueBucks = std::move(bucks);
    }
    const std::shared_ptr<Utils::Parameter<Utils::BigInteger>>& UserRevenueBucks() const {
        return mUserRevenueBucks;
    }
    void SetMessages(UIMessage* messages) { mMessages = messages; }
    UIMessage* Messages() const { return mMessages; }
    // None until the ad service exists: the video offer says no video is
    // available, as the shop's video row does.
    void SetRewardedAd(IShopRewardedAd* ad) { mRewardedAd = ad; }
    IShopRewardedAd* RewardedAd() const { return mRewardedAd; }

    // Scene-set offers.
    Engine::ComponentHandle<Engine::Button> ButtonVideo;
    Engine::ComponentHandle<Engine::Button> ButtonBucks;
    // Binds the offers to ClickVideo and ClickBucks.
    void AddOfferButtons(Engine::Button& video, Engine::Button& bucks);
    // A window whose only offer is the video: takes it as ButtonVideo and
    // binds it to ClickVideo.
    void AddVideoButton(Engine::Button& video);

    virtual void ClickVideo() = 0;
    virtual void ClickBucks() = 0;

    void Close(const std::any& result = {}) override;

protected:
    bool IsVideoRunning() const { return mVideoRunning; }
    // Spends `price` buks; false, spending nothing, while a video plays or
    // when the balance is short.
    bool TrySpendBucks(int price);
    void SetOffersInteractable(bool interactable);
    // Shows the two balances as money text in the labels, for this showing.
    void BindBalances(const std::shared_ptr<Utils::Parameter<Utils::BigInteger>>& coins,
                      Engine::ComponentHandle<Engine::Label> coinsLabel,
                      Engine::ComponentHandle<Engine::Label> bucksLabel);
    // Both offers as the window stands: pressable unless a video plays.
    virtual void RefreshOffers() { SetOffersInteractable(!mVideoRunning); }
    // Plays a rewarded video and then runs `onEnd` with whether it rewarded;
    // without one to show, the toast says so and nothing runs. Nothing runs
    // either once the window is gone. `onStart` runs once the video is sure
    // to play, before it starts, with both offers already off.
    void PlayVideo(std::function<void(bool rewarded)> onEnd, const std::function<void()>& onStart = {});

private:
    Utils::Task<void> RunVideo(std::function<void(bool rewarded)> onEnd);

    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> mUserRevenueBucks;
    UIMessage* mMessages = nullptr;
    IShopRewardedAd* mRewardedAd = nullptr;
    bool mVideoRunning = false;
    // Moves on with every close.
    int mShowing = 0;
    // Lets a video outlive the window harmlessly.
    std::shared_ptr<OfferWindow*> mSelf = std::make_shared<OfferWindow*>(this);
};

} // namespace Game::UI
