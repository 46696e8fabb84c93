#pragma once

#include "ui/windows/AbstractPresentationStrategy.h"

namespace Game::UI::Windows {

// On top, now: the current top window is hidden at once (the HUD goes to the
// background), then this one animates in. A single one is refused while a
// window of its type is queued.
//
// ShowPrevious spares the entry just below from the hiding after the show.
// Since that entry was already hidden (or sent to the background) before the
// entrance, sparing it changes nothing on screen; it is kept because the
// screens ask for it by name.
class LastPresentationStrategy : public AbstractPresentationStrategy {
public:
    explicit LastPresentationStrategy(bool isSingle = false, bool showPrevious = false);

    bool IsSingle = false;

protected:
    bool OnInitialize() override;
    bool CanWaitInQueuedEntry() const override { return !IsSingle; }
};

} // namespace Game::UI::Windows
