#pragma once

#include "ui/windows/WindowEvent.h"

#include <any>

namespace Game::UI::Windows {

class IWindow;
class PresentationQueue;

// The top window changed: the window now on top, or none when the queue has
// emptied.
using ActiveWindowChanged = WindowEvent<IWindow*>;

// One entry of the window manager's queue: a show request for a window, which
// decides where in the queue the window goes and whether it comes up now.
class IPresentationStrategy {
public:
    virtual ~IPresentationStrategy() = default;

    // Places the request in the queue (or refuses it). `onActiveWindowChanged`
    // is the manager's event; the entry keeps the subscribers it has now.
    virtual void Initialize(PresentationQueue& queue, IWindow& window, std::any data,
                            const ActiveWindowChanged& onActiveWindowChanged) = 0;
    virtual void Sight() = 0;
    virtual void Hide() = 0;
    // The entry's window; none before Initialize. The queue's searches look at it.
    virtual IWindow* GetWindow() const = 0;
};

} // namespace Game::UI::Windows
