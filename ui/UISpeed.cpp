/*
 * Offers a speed-up for bucks or a video; both paths meet in ApplyX before the window closes.
 */
#include "ui/UISpeed.h"

namespace Game::UI {

void UISpeed::OnInitialize(const std::any&) {
    if (mAnalytics) {
        mAnalytics->OnSpeedUpUIOpened();
    }
    SetOffersInteractable(!IsVideoRunning());
}

void UISpeed::ClickClose() {
    Close();
}

void UISpeed::ClickBucks() {
    if (!TrySpendBucks(SpeedUpCostBucks)) {
        return;
    }
    // Locked once the bucks are spent, so that another tap does not pay again.
    SetOffersInteractable(false);
    ApplyX();
    if (mAnalytics) {
        mAnalytics->OnSpeedupBought(SpeedUpCostBucks);
    }
    Close();
}

void UISpeed::ClickVideo() {
    PlayVideo([this](bool rewarded) {
        if (rewarded) {
            if (mTasks) {
                // A rewarded video advances two counters, this one and Mul in ApplyX.
                mTasks->Video();
            }
            ApplyX();
        }
        Close();
    });
}

void UISpeed::ApplyX() {
    PlaySoundEffect(Config::SoundType::XStart);
    if (mTasks) {
        mTasks->Mul();
    }
    OnApplyX.Invoke(true);
}

} // namespace Game::UI
