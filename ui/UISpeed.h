#pragma once

#include "framework/Event.h"
#include "ui/OfferWindow.h"

namespace Game::UI {

// Sells the x100 speed-up for 5 buks or a rewarded video. A purchase raises
// OnApplyX(true) (the composition root restarts the speed-up timer) and
// closes the window; so does a video that ends, rewarded or not.
class UISpeed : public OfferWindow {
public:
    static constexpr int SpeedUpCostBucks = 5;

    using OfferWindow::OfferWindow;

    // The speed-up was bought.
    Utils::Event<bool> OnApplyX;

    void ClickClose() override;
    void ClickVideo() override;
    void ClickBucks() override;

protected:
    void OnInitialize(const std::any& data) override;
};

} // namespace Game::UI
