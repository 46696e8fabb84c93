#pragma once

#include "ui/windows/AbstractPresentationStrategy.h"

namespace Game::UI::Windows {

// The bottom of the queue: shown at once into an empty queue, otherwise put
// under everything and sighted when everything above it has closed. The
// loading screen opens the queue this way.
class FirstPresentationStrategy : public AbstractPresentationStrategy {
protected:
    bool OnInitialize() override;
};

} // namespace Game::UI::Windows
