#pragma once

#include "engine/ComponentHandle.h"
#include "framework/BigInteger.h"
#include "framework/Event.h"
#include "framework/Parameter.h"
#include "framework/Task.h"
#include "ui/windows/Window.h"

#include <memory>

namespace Engine {
class Button;
}

namespace Game::UI {

class IShopRewardedAd;
class UIMessage;

// Sells the x100 speed-up for 5 buks or a rewarded video. A purchase raises
// OnApplyX(true) (the composition root restarts the speed-up timer) and
// closes the window; so does a video that ends, rewarded or not. While a
// video plays neither offer can be pressed, so a boost is never paid twice.
class UISpeed : public Windows::Window {
public:
    static constexpr int SpeedUpCostBucks = 5;

    using Window::Window;

    void SetUserRevenueBucks(std::shared_ptr<Utils::Parameter<Utils::BigInteger>> bucks) {
        mUserRevenueBucks = std::move(bucks);
    }
    void SetMessages(UIMessage* messages) { mMessages = messages; }
    // None until the ad service exists: the video offer says no video is
    // available.
    void SetRewardedAd(IShopRewardedAd* ad) { mRewardedAd = ad; }

    // The speed-up was bought.
    Utils::Event<bool> OnApplyX;

    Engine::ComponentHandle<Engine::Button> ButtonVideo;
    Engine::ComponentHandle<Engine::Button> ButtonBucks;
    // Binds the offers to ClickVideo and ClickBucks.
    void AddOfferButtons(Engine::Button& video, Engine::Button& bucks);

    void ClickClose() override;
    void ClickVideo();
    void ClickBucks();

protected:
    void OnInitialize(const std::any& data) override;

private:
    Utils::Task<void> ApplyByVideo();
    void SetOffersInteractable(bool interactable);

    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> mUserRevenueBucks;
    UIMessage* mMessages = nullptr;
    IShopRewardedAd* mRewardedAd = nullptr;
    bool mVideoRunning = false;
    // Lets a video outlive the window harmlessly.
    std::shared_ptr<UISpeed*> mSelf = std::make_shared<UISpeed*>(this);
};

} // namespace Game::UI
