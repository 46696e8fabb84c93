#pragma once

namespace Game::UI {

// The analytics events of the speed-up window.
class ISpeedAnalytics {
public:
    virtual ~ISpeedAnalytics() = default;

    // "speedup_ui_opened".
    virtual void OnSpeedUpUIOpened() = 0;
    // "speedup_bought": the buks it cost.
    virtual void OnSpeedupBought(int buksSpent) = 0;
};

} // namespace Game::UI
