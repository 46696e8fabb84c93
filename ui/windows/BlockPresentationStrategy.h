#pragma once

#include "ui/windows/AbstractPresentationStrategy.h"

namespace Game::UI::Windows {

// One at a time, in request order: with a Block entry queued this one goes
// just below the lowest of them and waits to be sighted; otherwise it comes up
// on top.
class BlockPresentationStrategy : public AbstractPresentationStrategy {
protected:
    bool OnInitialize() override;
};

} // namespace Game::UI::Windows
