#pragma once

namespace Game::Views {

// The speed-up timer as the board's plugins read it through the board.
class ISpeedUpTimer {
public:
    virtual ~ISpeedUpTimer() = default;

    virtual bool IsCounting() const = 0;
};

} // namespace Game::Views
