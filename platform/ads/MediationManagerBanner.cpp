/*
 * Passes banner commands straight to the SDK and carries clicks back to the main thread. The SDK's
 * callback puts a click in a shared inbox, and Update empties that inbox and runs the handler.
 */
#include "platform/ads/MediationManagerBanner.h"

#include "framework/Log.h"
#include "platform/ads/AdSdkEvent.h"
#include "platform/ads/IAdSdk.h"

#include <string>
#include <utility>
#include <vector>

namespace Platform::Advertise {

namespace {

constexpr const char* Tag = "[MediationManagerBanner] ";

} // namespace

MediationManagerBanner::MediationManagerBanner(std::shared_ptr<IAdSdk> sdk) : mSdk(std::move(sdk)) {}

void MediationManagerBanner::Start() {
    Game::Utils::Log::Info(std::string(Tag) + "Start");
    // The callback captures the inbox and not this, so one still running on another thread never
    // touches the component, and the shared pointer keeps the inbox alive for it.
    const std::shared_ptr<AdCallbackInbox<bool>> clicks = mClicks;
    mSubscription =
        mSdk->Subscribe(AdUnit::Banner, [clicks](const AdSdkEvent& event) { OnEvent(*clicks, event); });
    SetUpdating(true);
}

void MediationManagerBanner::Load() {
    Game::Utils::Log::Info(std::string(Tag) + "Load");
    // Anything but Top loads at the bottom, including the initial None.
    mSdk->LoadBanner(mBannerPosition == BannerPosition::Top ? BannerPosition::Top : BannerPosition::Bottom);
}

void MediationManagerBanner::Show() {
    Game::Utils::Log::Info(std::string(Tag) + "Show");
    mSdk->DisplayBanner();
}

void MediationManagerBanner::Hide() {
    Game::Utils::Log::Info(std::string(Tag) + "Hide");
    mSdk->HideBanner();
}

// Unsubscribes before the banner is destroyed, so callbacks caused by the destruction find no
// listener here.
void MediationManagerBanner::OnDestroy() {
    Game::Utils::Log::Info(std::string(Tag) + "Destroy");
    mSubscription.Reset();
    mSdk->DestroyBanner();
}

// The handler runs once per click: three clicks since the last frame give three calls. Without a
// handler they are taken and dropped.
void MediationManagerBanner::Update(float) {
    for (const bool click : mClicks->TakeAll()) {
        (void)click;
        if (mOnClick) {
            mOnClick();
        }
    }
}

void MediationManagerBanner::OnEvent(AdCallbackInbox<bool>& clicks, const AdSdkEvent& event) {
    std::string line = std::string(Tag) + "I got " + event.Name();
    if (event.Type == AdSdkEventType::LoadFailed) {
        line += ", code: " + std::to_string(event.ErrorCode) + ", description : " + event.ErrorDescription;
    }
    Game::Utils::Log::Info(line);
    if (event.Type == AdSdkEventType::Clicked) {
        clicks.Append(true);
    }
}

} // namespace Platform::Advertise
