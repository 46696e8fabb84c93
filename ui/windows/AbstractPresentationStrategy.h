#pragma once

#include "ui/windows/IPresentationStrategy.h"
#include "ui/windows/IWindow.h"
#include "ui/windows/PresentationQueue.h"

#include <any>
#include <deque>
#include <memory>

namespace Game::UI::Windows {

// What every queue entry does; the concrete entries only decide the place
// (OnInitialize). Made with std::make_shared, one per show request.
//
// Initialize:
// 1. Stores the window, the queue and the data.
// 2. A window has at most one entry in the queue. A request for a window that
//    is queued already adds no entry (JoinQueuedEntry): its data waits in
//    that entry, and when the window closes it comes back at once with the
//    next data (so several new-building windows from quick merges still come
//    up one after another, and a second offline-income offer is not lost).
//    A Last asks for the window on top, now: for a window waiting below the
//    top its entry moves up with the newest data (MoveToTop), and what it
//    held is dropped, so the window comes up once, with what is current; on
//    top already, it stays up and the data waits as above. A single Last
//    refuses instead, as it refuses any window of its type already queued.
// 3. Takes the manager's top-window subscribers into its own event, before
//    placing itself: a window without an animator shows inside the placement,
//    and its change of top window must reach the board.
// 4. Subscribes to the window's OnShowed and OnClosing, then OnInitialize()
//    places the entry. Refused, it lets go of both and of the subscribers.
//
// When its window has shown, and the entry is still the top one, every entry
// below is hidden, from the one just below down to the bottom; with
// ShowPrevious the one just below is spared, once. Then the top-window event
// is raised. An entry that is no longer on top when its window has shown does
// nothing: the entry above does the hiding when its own window has shown.
//
// When its window starts to close:
// - with data waiting, the entry takes the next data and stays; if it is the
//   top one its window is sighted again at once, and the entries below are
//   hidden and the top reported as after a show;
// - otherwise, if it is the top one, the entry below is sighted (a waiting
//   entry comes on screen this way for the first time), the entry leaves the
//   queue and the top-window event reports the new top (none when empty);
// - a window closed while another is above it leaves the queue without
//   touching any other window: the top stays as it is and no event is raised.
class AbstractPresentationStrategy : public IPresentationStrategy,
                                     public std::enable_shared_from_this<AbstractPresentationStrategy> {
public:
    void Initialize(PresentationQueue& queue, IWindow& window, std::any data,
                    const ActiveWindowChanged& onActiveWindowChanged) override;
    void Sight() override;
    void Hide() override;
    IWindow* GetWindow() const override { return mWindow; }

    const std::any& Data() const { return mData; }
    PresentationQueue* GetQueue() const { return mQueue; }
    // Requests for this entry's window that arrived while it was queued.
    std::size_t WaitingRequests() const { return mWaiting.size(); }
    // The last entry of its queue.
    bool IsTop() const;

    // Spare the entry just below once, when this entry's window has shown.
    bool ShowPrevious = false;
    ActiveWindowChanged OnActiveWindowChanged;

protected:
    // Places the entry in the queue; false refuses the request.
    virtual bool OnInitialize() = 0;
    virtual void Show();
    // A request for a window already queued in `entry` (see Initialize); by
    // default its data waits there.
    virtual void JoinQueuedEntry(AbstractPresentationStrategy& entry, std::any data);
    // `entry` takes the top with `data` in place of everything it held: the
    // current top is hidden at once, then the entry moves up and its window
    // comes in. ShowPrevious is this request's.
    void MoveToTop(AbstractPresentationStrategy& entry, std::any data) const;

    // The placement shared by every entry: appended as the top one and shown.
    bool AddAndShow();
    std::shared_ptr<AbstractPresentationStrategy> Self() { return shared_from_this(); }

private:
    void OnWindowShowed();
    // Hides the entries below and reports the top window.
    void OnTopAppeared();
    void OnWindowClosing();
    void Unsubscribe();

    IWindow* mWindow = nullptr;
    PresentationQueue* mQueue = nullptr;
    std::any mData;
    std::deque<std::any> mWaiting;
    WindowSubscriptionId mShowedId = 0;
    WindowSubscriptionId mClosingId = 0;
};

} // namespace Game::UI::Windows
