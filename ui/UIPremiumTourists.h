#pragma once

#include "engine/ComponentHandle.h"
#include "framework/BigInteger.h"
#include "framework/Parameter.h"
#include "ui/OfferWindow.h"

#include <memory>
#include <string>

namespace Engine {
class Label;
}

namespace Game::UI {

class ICityAnalytics;
class IPremiumShip;

// The VIP service the ship's countdown button offers while the ship is out
// (the data: the revenue the VIP visitors would pay). The trip stands still
// while it is shown. A rewarded video brings the ship back at once and
// raises what the next unload pays to the VIP revenue; a video that ends
// without its reward only closes.
class UIPremiumTourists : public OfferWindow {
public:
    using OfferWindow::OfferWindow;

    void SetShip(std::shared_ptr<IPremiumShip> ship) { mShip = std::move(ship); }
    IPremiumShip* Ship() const { return mShip.get(); }
    // "TouristsUnloadRevenue".
    void SetTouristsUnloadRevenue(std::shared_ptr<Utils::Parameter<Utils::BigInteger>> revenue) {
        mTouristsUnloadRevenue = std::move(revenue);
    }
    const std::shared_ptr<Utils::Parameter<Utils::BigInteger>>& TouristsUnloadRevenue() const {
        return mTouristsUnloadRevenue;
    }
    // The VIP multiplier ("tourist_boat_popup_multipler").
    void SetTouristUnloadMultiplier(float multiplier) { mTouristUnloadMultiplier = multiplier; }
    float TouristUnloadMultiplier() const { return mTouristUnloadMultiplier; }
    void SetAnalytics(std::shared_ptr<ICityAnalytics> analytics) { mAnalytics = std::move(analytics); }
    ICityAnalytics* Analytics() const { return mAnalytics.get(); }

    // Scene-set widget.
    Engine::ComponentHandle<Engine::Label> DescriptionText;

    // The offer's text for a multiplier, written the same in every locale.
    static std::string Description(float multiplier);

    void ClickVideo() override;
    // Only a video buys the VIP service.
    void ClickBucks() override {}
    void ClickClose() override;

    const Utils::BigInteger& VipRevenue() const { return mVipRevenue; }

protected:
    void OnInitialize(const std::any& data) override;
    void OnAppearing() override;
    void OnAppeared() override;
    void OnDisappeared() override;

private:
    void Grant();

    std::shared_ptr<IPremiumShip> mShip;
    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> mTouristsUnloadRevenue;
    float mTouristUnloadMultiplier = 1.0f;
    std::shared_ptr<ICityAnalytics> mAnalytics;
    Utils::BigInteger mVipRevenue;
};

} // namespace Game::UI
