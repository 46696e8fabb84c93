#include "ui/UISpeed.h"

namespace Game::UI {

void UISpeed::OnInitialize(const std::any&) {
    SetOffersInteractable(!IsVideoRunning());
}

void UISpeed::ClickClose() {
    Close();
}

void UISpeed::ClickBucks() {
    if (!TrySpendBucks(SpeedUpCostBucks)) {
        return;
    }
    SetOffersInteractable(false);
    OnApplyX.Invoke(true);
    Close();
}

void UISpeed::ClickVideo() {
    PlayVideo([this](bool rewarded) {
        if (rewarded) {
            OnApplyX.Invoke(true);
        }
        Close();
    });
}

} // namespace Game::UI
