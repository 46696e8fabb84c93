#pragma once

#include "ui/windows/AbstractPresentationStrategy.h"

namespace Game::UI::Windows {

// On top, now: the current top window is hidden at once (the HUD goes to the
// background), then this one animates in. A single one is refused while a
// window of its type is queued. For a window queued already, its entry comes
// up from below the top with this request's data; a window that is on top
// already stays there, and this request's data waits in its entry.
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
    void JoinQueuedEntry(AbstractPresentationStrategy& entry, std::any data) override;
};

} // namespace Game::UI::Windows
