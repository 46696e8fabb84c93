#pragma once

#include "engine/Component.h"
#include "engine/HookConnection.h"
#include "platform/ads/AdCallbackInbox.h"
#include "platform/ads/BannerPosition.h"

#include <functional>
#include <memory>

namespace Platform::Advertise {

class IAdSdk;
struct AdSdkEvent;

// The banner, for the SDK test panel only: the game itself shows none. A
// click comes on the SDK's thread and is passed to OnClick in the next
// frame, on the main thread, like every other ad result.
class MediationManagerBanner final : public Engine::Component {
public:
    explicit MediationManagerBanner(std::shared_ptr<IAdSdk> sdk);

    void SetBannerPosition(BannerPosition position) { mBannerPosition = position; }
    BannerPosition Position() const { return mBannerPosition; }
    void SetOnClick(std::function<void()> onClick) { mOnClick = std::move(onClick); }

    void Load();
    void Show();
    void Hide();

protected:
    void Start() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

private:
    static void OnEvent(AdCallbackInbox<bool>& clicks, const AdSdkEvent& event);

    std::shared_ptr<IAdSdk> mSdk;
    BannerPosition mBannerPosition = BannerPosition::None;
    std::function<void()> mOnClick;
    std::shared_ptr<AdCallbackInbox<bool>> mClicks = std::make_shared<AdCallbackInbox<bool>>();
    Engine::HookConnection mSubscription;
};

} // namespace Platform::Advertise
