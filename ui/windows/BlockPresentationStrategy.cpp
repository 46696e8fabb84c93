/*
 * Queues Block entries so that the oldest request is on screen first.
 */
#include "ui/windows/BlockPresentationStrategy.h"

namespace Game::UI::Windows {

bool BlockPresentationStrategy::OnInitialize() {
    PresentationQueue& queue = *GetQueue();
    const PresentationQueue::iterator block = queue.FindStrategy<BlockPresentationStrategy>();
    if (block == queue.end()) {
        return AddAndShow();
    }
    // Inserting at the lowest Block puts newcomers beneath it: with B1 queued, B2 then B3 give B3,
    // B2, B1, bottom to top.
    queue.Insert(block, Self());
    return true;
}

} // namespace Game::UI::Windows
