#include "ui/windows/LastPresentationStrategy.h"

#include <typeinfo>
#include <utility>

namespace Game::UI::Windows {

LastPresentationStrategy::LastPresentationStrategy(bool isSingle, bool showPrevious) : IsSingle(isSingle) {
    ShowPrevious = showPrevious;
}

bool LastPresentationStrategy::OnInitialize() {
    PresentationQueue& queue = *GetQueue();
    if (queue.Empty()) {
        return AddAndShow();
    }
    // Windows are registered one per type, so "a window of this type" is the
    // exact dynamic type.
    if (IsSingle && queue.FindWindowOfType(typeid(*GetWindow())) != queue.end()) {
        return false;
    }
    queue.Last()->Hide();
    return AddAndShow();
}

void LastPresentationStrategy::JoinQueuedEntry(AbstractPresentationStrategy& entry, std::any data) {
    if (IsSingle) {
        return;
    }
    if (entry.IsTop()) {
        AbstractPresentationStrategy::JoinQueuedEntry(entry, std::move(data));
        return;
    }
    MoveToTop(entry, std::move(data));
}

} // namespace Game::UI::Windows
