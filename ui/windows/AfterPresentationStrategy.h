#pragma once

#include "ui/windows/AbstractPresentationStrategy.h"

#include <iterator>

namespace Game::UI::Windows {

// Just above the first queued window that is a T, and shown only if that
// makes it the top one; otherwise it waits there to be sighted. With no T
// queued it comes up on top.
template <class T> class AfterPresentationStrategy : public AbstractPresentationStrategy {
protected:
    bool OnInitialize() override {
        PresentationQueue& queue = *GetQueue();
        const PresentationQueue::iterator anchor = queue.FindWindow<T>();
        if (anchor == queue.end()) {
            return AddAndShow();
        }
        const PresentationQueue::iterator placed = queue.Insert(std::next(anchor), Self());
        if (std::next(placed) == queue.end()) {
            Show();
        }
        return true;
    }
};

} // namespace Game::UI::Windows
