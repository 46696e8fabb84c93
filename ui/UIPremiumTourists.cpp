/*
 * Trades a rewarded video for the ship's immediate return at the VIP revenue. Opening stores that
 * revenue, appearing pauses the arrival timer and disappearing lifts the pause, so those two calls
 * must stay paired. The video's callback ends either in Grant, which closes the window itself, or
 * in a plain close.
 */
#include "ui/UIPremiumTourists.h"

#include "engine/Label.h"
#include "engine/Scene.h"
#include "ui/ICityAnalytics.h"
#include "ui/IPremiumShip.h"

#include <charconv>

namespace Game::UI {

std::string UIPremiumTourists::Description(float multiplier) {
    char number[32];
    // to_chars ignores the locale and writes the shortest exact form, so 1.5 gives "X1.5" and 2
    // gives "X2". It adds no terminator, so the string's end must come from written.ptr.
    const std::to_chars_result written = std::to_chars(number, number + sizeof number, multiplier);
    return "Give your visitors a VIP service and earn X" + std::string(number, written.ptr) + " more coins.";
}

void UIPremiumTourists::OnInitialize(const std::any& data) {
    if (const auto* revenue = std::any_cast<Utils::BigInteger>(&data); revenue != nullptr) {
        mVipRevenue = *revenue;
    }
    if (Engine::Label* text = GetScene().Resolve(DescriptionText)) {
        text->SetText(Description(mTouristUnloadMultiplier));
    }
    SetOffersInteractable(!IsVideoRunning());
}

void UIPremiumTourists::OnAppearing() {
    PlaySoundEffect(Config::SoundType::VIPTouristsPopup);
    if (mShip) {
        mShip->SetIsShipArrivalTimerPaused(true);
    }
}

void UIPremiumTourists::OnAppeared() {
    if (mAnalytics) {
        mAnalytics->OnPremiumTouristsPopupShown();
    }
}

void UIPremiumTourists::OnDisappeared() {
    SetOffersInteractable(true);
    // The ship service resumes only a trip still running: after the VIP
    // return the ship is no longer travelling.
    if (mShip) {
        mShip->SetIsShipArrivalTimerPaused(false);
    }
}

void UIPremiumTourists::ClickVideo() {
    PlayVideo([this](bool rewarded) {
        if (rewarded) {
            Grant();
            // Grant has already closed the window.
            return;
        }
        Close();
    });
}

void UIPremiumTourists::Grant() {
    if (mShip) {
        mShip->ForceShipReturn();
    }
    SetOffersInteractable(false);
    if (mTouristsUnloadRevenue) {
        mTouristsUnloadRevenue->SetValue(mVipRevenue);
    }
    Close();
}

void UIPremiumTourists::ClickClose() {
    Close();
}

} // namespace Game::UI
