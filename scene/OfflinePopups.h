#pragma once

#include "services/IOfflinePopups.h"

namespace Game::UI::Windows {
class Popups;
}

namespace Game::Scenes {

// The offline catch-up's windows through the window manager. The very
// first offer waits behind the task window, which opens first; later ones
// come alone. An offer while one is still unclaimed joins it.
class OfflinePopups final : public Services::IOfflinePopups {
public:
    // The manager lives for the whole run.
    explicit OfflinePopups(UI::Windows::Popups& popups) : mPopups(popups) {}

    void ShowOfflineEarnings(const Services::OfflineEarningsModel& model, bool behindTasks) override;

private:
    UI::Windows::Popups& mPopups;
};

} // namespace Game::Scenes
