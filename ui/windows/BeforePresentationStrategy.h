#pragma once

#include "ui/windows/AbstractPresentationStrategy.h"

namespace Game::UI::Windows {

// Just below the first queued window that is a T, waiting to be sighted when
// the windows above it close. With no T queued it comes up on top.
template <class T> class BeforePresentationStrategy : public AbstractPresentationStrategy {
protected:
    bool OnInitialize() override {
        PresentationQueue& queue = *GetQueue();
        const PresentationQueue::iterator anchor = queue.FindWindow<T>();
        if (anchor == queue.end()) {
            return AddAndShow();
        }
        queue.Insert(anchor, Self());
        return true;
    }
};

} // namespace Game::UI::Windows
