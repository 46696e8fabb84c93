#pragma once

namespace Game::Models {
class ModelBuilding;
}

namespace Game::UI {

// The windows the HUD's buttons open: the quick-build button when the coins
// fall short, and the speed-up and settings buttons. The composition root
// implements this over the window manager.
class IHudWindows {
public:
    virtual ~IHudWindows() = default;

    virtual void OpenShop() = 0;
    // The offer to buy the missing coins for the building the button shows.
    virtual void OpenNotEnoughCoins(const Models::ModelBuilding& model) = 0;
    // The speed-up offer and the settings, from their bottom-bar buttons.
    virtual void OpenSpeedUp() = 0;
    virtual void OpenSettings() = 0;
};

} // namespace Game::UI
