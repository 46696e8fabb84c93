#include "ui/UISpeed.h"

#include "engine/Button.h"
#include "engine/Scene.h"
#include "framework/DetachedTask.h"
#include "ui/IShopRewardedAd.h"
#include "ui/UIMessageExtensions.h"

namespace Game::UI {

using Utils::BigInteger;

void UISpeed::AddOfferButtons(Engine::Button& video, Engine::Button& bucks) {
    AddClickHandler(video, [this] { ClickVideo(); });
    AddClickHandler(
        bucks, [this] { ClickBucks(); }, Config::SoundType::Purchase);
}

void UISpeed::OnInitialize(const std::any&) {
    SetOffersInteractable(!mVideoRunning);
}

void UISpeed::SetOffersInteractable(bool interactable) {
    for (const Engine::ComponentHandle<Engine::Button>& handle : {ButtonVideo, ButtonBucks}) {
        if (Engine::Button* button = GetScene().Resolve(handle)) {
            button->SetInteractable(interactable);
        }
    }
}

void UISpeed::ClickClose() {
    Close();
}

void UISpeed::ClickBucks() {
    if (mVideoRunning || !mUserRevenueBucks || mUserRevenueBucks->Value() < BigInteger(SpeedUpCostBucks)) {
        return;
    }
    mUserRevenueBucks->SetValue(mUserRevenueBucks->Value() - BigInteger(SpeedUpCostBucks));
    SetOffersInteractable(false);
    OnApplyX.Invoke(true);
    Close();
}

void UISpeed::ClickVideo() {
    if (mVideoRunning) {
        return;
    }
    if (mRewardedAd == nullptr || !mRewardedAd->IsRewardedCanShow()) {
        if (mMessages != nullptr) {
            UIMessageExtensions::NoADS(*mMessages);
        }
        return;
    }
    Utils::RunDetached(ApplyByVideo(), "UISpeed");
}

Utils::Task<void> UISpeed::ApplyByVideo() {
    mVideoRunning = true;
    SetOffersInteractable(false);
    const std::weak_ptr<UISpeed*> self = mSelf;
    const bool rewarded = co_await mRewardedAd->RewardableShow();
    if (self.expired()) {
        co_return;
    }
    mVideoRunning = false;
    if (rewarded) {
        OnApplyX.Invoke(true);
    }
    Close();
}

} // namespace Game::UI
