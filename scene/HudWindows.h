#pragma once

#include "ui/IHudWindows.h"

namespace Game::UI::Windows {
class Popups;
}

namespace Game::Scenes {

// The windows the HUD's buttons open, through the window manager.
class HudWindows final : public UI::IHudWindows {
public:
    // The manager lives for the whole run.
    explicit HudWindows(UI::Windows::Popups& popups) : mPopups(popups) {}

    void OpenShop() override;
    void OpenNotEnoughCoins(const Models::ModelBuilding& model) override;
    void OpenSpeedUp() override;
    void OpenSettings() override;
    void OpenTasks(const std::any& tab) override;
    void OpenMap() override;

private:
    UI::Windows::Popups& mPopups;
};

} // namespace Game::Scenes
