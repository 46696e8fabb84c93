/*
 * Runs the rules shared by windows that offer a rewarded video or a price in buks. PlayVideo
 * raises mVideoRunning and RunVideo lowers it when the video ends; in between, TrySpendBucks
 * refuses and further videos are ignored. Close advances mShowing, which lets RunVideo tell
 * whether its own showing is still open.
 */
#include "ui/OfferWindow.h"

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "framework/Binding.h"
#include "framework/DetachedTask.h"
#include "framework/NumericsExtension.h"
#include "framework/Log.h"
#include "ui/IShopRewardedAd.h"
#include "ui/UIMessageExtensions.h"

namespace Game::UI {

// Attaches click handlers only; SetOffersInteractable works through the ButtonVideo and
// ButtonBucks handles, which this leaves untouched.
void OfferWindow::AddOfferButtons(Engine::Button& video, Engine::Button& bucks) {
    AddClickHandler(video, [this] { ClickVideo(); });
    AddClickHandler(
        bucks, [this] { ClickBucks(); }, Config::SoundType::Purchase);
}

void OfferWindow::AddVideoButton(Engine::Button& video) {
    ButtonVideo = Engine::Scene::HandleOf(video);
    AddClickHandler(video, [this] { ClickVideo(); });
}

bool OfferWindow::TrySpendBucks(int price) {
    const Utils::BigInteger cost(price);
    // A balance equal to the price is enough: 30 buks at a price of 30 leaves 0.
    if (mVideoRunning || !mUserRevenueBucks || mUserRevenueBucks->Value() < cost) {
        return false;
    }
    mUserRevenueBucks->SetValue(mUserRevenueBucks->Value() - cost);
    return true;
}

void OfferWindow::SetOffersInteractable(bool interactable) {
    for (const Engine::ComponentHandle<Engine::Button>& handle : {ButtonVideo, ButtonBucks}) {
        if (Engine::Button* button = GetScene().Resolve(handle)) {
            button->SetInteractable(interactable);
        }
    }
}

void OfferWindow::BindBalances(const std::shared_ptr<Utils::Parameter<Utils::BigInteger>>& coins,
                               Engine::ComponentHandle<Engine::Label> coinsLabel,
                               Engine::ComponentHandle<Engine::Label> bucksLabel) {
    Engine::Scene& scene = GetScene();
    for (const auto& [value, label] : {std::pair{coins, coinsLabel}, std::pair{mUserRevenueBucks, bucksLabel}}) {
        if (!value || !label.IsSet()) {
            continue;
        }
        // The label is resolved at each change, so one that no longer exists is skipped.
        Bindings().Add(Utils::Bind<Utils::BigInteger>(value, [&scene, label](const Utils::BigInteger& amount) {
            if (Engine::Label* text = scene.Resolve(label)) {
                text->SetText(Scripts::Utils::NumericsExtension::FormatM(amount));
            }
        }));
    }
}

void OfferWindow::PlayVideo(std::function<void(bool rewarded)> onEnd, const std::function<void()>& onStart) {
    if (mVideoRunning) {
        return;
    }
    if (mRewardedAd == nullptr || !mRewardedAd->IsRewardedCanShow()) {
        if (mMessages != nullptr) {
            UIMessageExtensions::NoADS(*mMessages);
        }
        return;
    }
    mVideoRunning = true;
    SetOffersInteractable(false);
    if (onStart) {
        onStart();
    }
    Utils::RunDetached(RunVideo(std::move(onEnd)), "OfferWindow");
}

Utils::Task<void> OfferWindow::RunVideo(std::function<void(bool rewarded)> onEnd) {
    // Both are copied before the wait, because members can't be read afterwards if the window was
    // destroyed meanwhile.
    const std::weak_ptr<OfferWindow*> self = mSelf;
    const int showing = mShowing;
    const bool rewarded = co_await mRewardedAd->RewardableShow();
    if (self.expired()) {
        co_return;
    }
    mVideoRunning = false;
    // A video begun at showing 3 finds 4 after a close: its result is dropped, but the offers are
    // refreshed for a window that may be open again.
    if (showing != mShowing) {
        Utils::Log::Info("[OfferWindow] A video ended after its window closed; its offer is gone");
        RefreshOffers();
        co_return;
    }
    // Also runs without a reward. The offers are still off here, so onEnd must turn them back on
    // if the window stays open.
    onEnd(rewarded);
}

void OfferWindow::Close(const std::any& result) {
    ++mShowing;
    Window::Close(result);
}

} // namespace Game::UI
