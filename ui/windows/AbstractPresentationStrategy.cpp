/*
 * Drives a queue entry from its window's own events. Initialize either hands its data to an entry
 * already queued for the window or subscribes and lets OnInitialize choose the place. From then on
 * OnWindowShowed and OnWindowClosing do the work: the first hides what lies below, the second
 * reuses the entry for waiting data or removes it. The queue's last element is the top window, and
 * mData is what the window next opens with.
 */
#include "ui/windows/AbstractPresentationStrategy.h"

#include "framework/Log.h"
#include "ui/windows/WindowAnimated.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace Game::UI::Windows {

namespace {

std::string NameOf(const IWindow& window) {
    if (const auto* animated = dynamic_cast<const WindowAnimated*>(&window)) {
        return "'" + animated->Name() + "'";
    }
    return "a window";
}

} // namespace

void AbstractPresentationStrategy::Initialize(PresentationQueue& queue, IWindow& window, std::any data,
                                              const ActiveWindowChanged& onActiveWindowChanged) {
    mWindow = &window;
    mQueue = &queue;
    mData = std::move(data);

    // Looked up before subscribing, so a request that joins another entry leaves no hooks on the
    // window.
    const PresentationQueue::iterator queued = queue.FindEntryOf(window);
    if (queued != queue.end()) {
        if (auto* entry = dynamic_cast<AbstractPresentationStrategy*>(queued->get())) {
            JoinQueuedEntry(*entry, std::exchange(mData, std::any{}));
        }
        mData.reset();
        return;
    }

    OnActiveWindowChanged.AddAll(onActiveWindowChanged);
    // The hooks hold the entry weakly: the window does not keep it alive, and an event arriving
    // after its end does nothing.
    const std::weak_ptr<AbstractPresentationStrategy> weak = weak_from_this();
    mShowedId = window.AddOnShowed([weak](IWindow&) {
        if (const std::shared_ptr<AbstractPresentationStrategy> self = weak.lock()) {
            self->OnWindowShowed();
        }
    });
    mClosingId = window.AddOnClosing([weak](IWindow&, const std::any&) {
        if (const std::shared_ptr<AbstractPresentationStrategy> self = weak.lock()) {
            self->OnWindowClosing();
        }
    });
    if (!OnInitialize()) {
        Unsubscribe();
        OnActiveWindowChanged.Clear();
    }
}

void AbstractPresentationStrategy::Sight() {
    mWindow->Sight(mData);
}

void AbstractPresentationStrategy::Show() {
    mWindow->Show(mData);
}

void AbstractPresentationStrategy::Hide() {
    mWindow->Hide();
}

void AbstractPresentationStrategy::JoinQueuedEntry(AbstractPresentationStrategy& entry, std::any data) {
    Utils::Log::Info("[Popups] " + NameOf(*entry.mWindow) +
                     " is queued already; the new request waits in its entry");
    entry.mWaiting.push_back(std::move(data));
}

// Expects an entry below the top, since the queue's last entry is hidden before the move. The new
// data is stored first because Show passes on mData.
void AbstractPresentationStrategy::MoveToTop(AbstractPresentationStrategy& entry, std::any data) const {
    Utils::Log::Info("[Popups] " + NameOf(*entry.mWindow) +
                     " comes up from below the top with the newest data");
    // Held: the entry leaves the queue, which owns it, for a moment.
    const std::shared_ptr<AbstractPresentationStrategy> moved = entry.Self();
    PresentationQueue& queue = *entry.mQueue;
    entry.mData = std::move(data);
    entry.mWaiting.clear();
    entry.ShowPrevious = ShowPrevious;
    queue.Last()->Hide();
    queue.Remove(entry);
    queue.PushBack(moved);
    entry.Show();
}

bool AbstractPresentationStrategy::IsTop() const {
    return !mQueue->Empty() && mQueue->Last().get() == this;
}

bool AbstractPresentationStrategy::AddAndShow() {
    // Queued before being shown: a window without an animator reports OnShowed inside Show, and
    // IsTop must already hold for the windows below to be hidden.
    mQueue->PushBack(Self());
    Show();
    return true;
}

void AbstractPresentationStrategy::OnWindowShowed() {
    if (IsTop()) {
        OnTopAppeared();
    }
}

void AbstractPresentationStrategy::OnTopAppeared() {
    // A copy: hiding runs the windows' hooks, which may open further windows.
    std::vector<PresentationQueue::Entry> below(mQueue->begin(), std::prev(mQueue->end()));
    // With A, B, C below the top, the walk goes C, B, A. ShowPrevious spares C and is cleared, so
    // B and A are hidden now and the next run hides C too.
    for (auto it = below.rbegin(); it != below.rend(); ++it) {
        if (ShowPrevious) {
            ShowPrevious = false;
            continue;
        }
        // An earlier Hide may have led to this entry leaving the queue, so membership is checked
        // again each time.
        if (mQueue->Find(**it) != mQueue->end()) {
            (*it)->Hide();
        }
    }
    // The top is read afresh, as the hooks run above may have changed it.
    OnActiveWindowChanged.Invoke(mQueue->Empty() ? nullptr : mQueue->Last()->GetWindow());
}

void AbstractPresentationStrategy::OnWindowClosing() {
    // Held: this handler takes the entry off the queue, which owns it.
    const std::shared_ptr<AbstractPresentationStrategy> self = Self();
    PresentationQueue::iterator found = mQueue->Find(*this);
    if (found == mQueue->end()) {
        return;
    }
    // Taken before the queue changes, because the later steps still need to know where the entry
    // stood.
    const bool wasTop = std::next(found) == mQueue->end();
    if (!mWaiting.empty()) {
        // Taken before Sight, which passes on mData. Below the top only the data changes here, and
        // the window returns when the entry above it closes and sights this one.
        mData = std::move(mWaiting.front());
        mWaiting.pop_front();
        if (wasTop) {
            // As after a show: the close may have cut the entrance short,
            // before the windows below were hidden and the board heard of it.
            mWindow->Sight(mData);
            OnTopAppeared();
        }
        return;
    }
    // The entry below is sighted while this one is still queued, as `found` is needed to reach it.
    if (wasTop && found != mQueue->begin()) {
        (*std::prev(found))->Sight();
    }
    mQueue->Remove(*this);
    // This runs from within the window's closing hooks, so RemoveOnClosing is called while they
    // are being raised.
    Unsubscribe();
    if (wasTop) {
        OnActiveWindowChanged.Invoke(mQueue->Empty() ? nullptr : mQueue->Last()->GetWindow());
    }
}

// An id of 0 means not subscribed; clearing each id as it is used makes a second call harmless.
void AbstractPresentationStrategy::Unsubscribe() {
    if (mShowedId != 0) {
        mWindow->RemoveOnShowed(std::exchange(mShowedId, 0));
    }
    if (mClosingId != 0) {
        mWindow->RemoveOnClosing(std::exchange(mClosingId, 0));
    }
}

} // namespace Game::UI::Windows
