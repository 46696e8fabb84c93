#pragma once

#include "services/OfflineEarningsModel.h"

namespace Game::Services {

// The windows the offline catch-up opens, through the window manager.
class IOfflinePopups {
public:
    virtual ~IOfflinePopups() = default;

    // The offline-income window with `model`, as the last window. With
    // `behindTasks` the task window opens first and the offline-income
    // window waits behind it until it closes.
    virtual void ShowOfflineEarnings(const OfflineEarningsModel& model, bool behindTasks) = 0;
};

} // namespace Game::Services
