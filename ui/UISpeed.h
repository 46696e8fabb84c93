#pragma once

#include "framework/Event.h"
#include "ui/IHudTaskCounters.h"
#include "ui/ISpeedAnalytics.h"
#include "ui/OfferWindow.h"

#include <memory>

namespace Game::UI {

// Sells the x100 speed-up for 5 buks or a rewarded video. A purchase plays
// XStart, advances the task counter "mul", raises OnApplyX(true) (the
// composition root hands it to the shared "OnApplyX": the speed-up timer
// restarts and its end is reminded) and closes the window; so does a video
// that ends, rewarded or not.
class UISpeed : public OfferWindow {
public:
    static constexpr int SpeedUpCostBucks = 5;

    using OfferWindow::OfferWindow;

    // The speed-up was bought.
    Utils::Event<bool> OnApplyX;

    // None: no counter advances.
    void SetTasks(std::shared_ptr<IHudTaskCounters> tasks) { mTasks = std::move(tasks); }
    IHudTaskCounters* Tasks() const { return mTasks.get(); }
    // None: the window reports nothing.
    void SetAnalytics(std::shared_ptr<ISpeedAnalytics> analytics) { mAnalytics = std::move(analytics); }
    ISpeedAnalytics* Analytics() const { return mAnalytics.get(); }

    void ClickClose() override;
    void ClickVideo() override;
    void ClickBucks() override;

protected:
    void OnInitialize(const std::any& data) override;

private:
    void ApplyX();

    std::shared_ptr<IHudTaskCounters> mTasks;
    std::shared_ptr<ISpeedAnalytics> mAnalytics;
};

} // namespace Game::UI
