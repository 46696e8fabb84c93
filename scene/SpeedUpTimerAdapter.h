#pragma once

#include "field/ISpeedUpTimer.h"

#include <memory>

namespace Game::Services {
class ServiceTimer;
}

namespace Game::Scenes {

// The speed-up timer as the board's coin calculator asks it each frame.
class SpeedUpTimerAdapter final : public Views::ISpeedUpTimer {
public:
    explicit SpeedUpTimerAdapter(std::shared_ptr<const Services::ServiceTimer> timer)
        : mTimer(std::move(timer)) {}

    bool IsCounting() const override;

private:
    std::shared_ptr<const Services::ServiceTimer> mTimer;
};

} // namespace Game::Scenes
