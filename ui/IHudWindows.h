#pragma once

#include <any>

namespace Game::Models {
class ModelBuilding;
}

namespace Game::UI {

// The windows the HUD's buttons open: the shop, the task window, the
// speed-up and settings windows, the city map, and what the quick-build button opens when
// the coins fall short. The composition root implements this over the
// window manager.
class IHudWindows {
public:
    virtual ~IHudWindows() = default;

    virtual void OpenShop() = 0;
    // The offer to buy the missing coins for the building the button shows.
    virtual void OpenNotEnoughCoins(const Models::ModelBuilding& model) = 0;
    // The speed-up offer and the settings, from their bottom-bar buttons.
    virtual void OpenSpeedUp() = 0;
    virtual void OpenSettings() = 0;
    // The task window on the tab `tab` names (a UITask::Tabs), or, with none,
    // on the tab the player left it on.
    virtual void OpenTasks(const std::any& tab) = 0;
    // The city map, from its bottom-bar button.
    virtual void OpenMap() = 0;
};

} // namespace Game::UI
