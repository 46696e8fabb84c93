#pragma once

namespace Game::UI {

// The analytics event of the upgrade offer. The analytics integration
// implements it; a window without one sends nothing.
class IUpgradeAnalytics {
public:
    virtual ~IUpgradeAnalytics() = default;

    // upgrade_available_shown, with the offered building's level counted from 1.
    virtual void OnUpgradeAvailableShown(int) {}
};

} // namespace Game::UI
