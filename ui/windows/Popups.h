#pragma once

#include "framework/Log.h"
#include "framework/ShortTypeName.h"
#include "ui/windows/IEscBlockStrategy.h"
#include "ui/windows/IPresentationStrategy.h"
#include "ui/windows/IWindow.h"
#include "ui/windows/PresentationQueue.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Game::UI::Windows {

// The one window manager. It knows every window in registration order and
// keeps the presentation queue, whose last entry is the window on top. Code
// never opens a window itself: it asks for a window type with a presentation
// strategy, a new one per request, which decides where the window goes:
//
//     popups.Show<UIShop>(std::make_shared<LastPresentationStrategy>(false, false));
//
// When the top window changes the manager raises OnActiveWindowChanged; the
// composition root freezes the board unless the HUD is on top. It subscribes
// before Initialize, which opens the queue with the first registered window
// (the loading screen).
//
// Windows are scene objects that live for the whole run; the manager holds
// them by reference and must not outlive them being used.
class Popups {
public:
    using ActiveWindowChangedCallback = std::function<void(IWindow* window)>;
    using const_iterator = std::vector<IWindow*>::const_iterator;

    explicit Popups(std::shared_ptr<IEscBlockStrategy> escBlockStrategy);
    Popups(const Popups&) = delete;
    Popups& operator=(const Popups&) = delete;

    // A Window receives the back-key blocker and the queue, whose top window
    // alone takes the back key.
    void Add(IWindow& popup);
    // The first registered window opens the queue.
    void Initialize();

    // Finds the first registered T and hands the request to the strategy.
    template <class T> void Show(std::shared_ptr<IPresentationStrategy> presentation, std::any data = {}) {
        T* window = Resolve<T>();
        if (window == nullptr) {
            Utils::Log::Error("[Popups] Can't find window with type " +
                              std::string(Utils::Detail::PrettyName<T>()));
            return;
        }
        Present(std::move(presentation), *window, std::move(data));
    }

    // The first registered window that is a T, or none.
    template <class T> T* Resolve() const {
        for (IWindow* window : mPopups) {
            if (T* found = dynamic_cast<T*>(window)) {
                return found;
            }
        }
        return nullptr;
    }

    // The registered windows, in registration order.
    const_iterator begin() const { return mPopups.begin(); }
    const_iterator end() const { return mPopups.end(); }

    WindowSubscriptionId AddOnActiveWindowChanged(ActiveWindowChangedCallback callback);
    void RemoveOnActiveWindowChanged(WindowSubscriptionId id);

    const PresentationQueue& Queue() const { return *mPresentationalQueue; }
    // The top entry's window; none while the queue is empty.
    IWindow* TopWindow() const;

private:
    void Present(std::shared_ptr<IPresentationStrategy> presentation, IWindow& window, std::any data);

    std::vector<IWindow*> mPopups;
    // Shared with the registered windows, which look at its top for the back
    // key and may outlive the manager at the end of a run.
    std::shared_ptr<PresentationQueue> mPresentationalQueue = std::make_shared<PresentationQueue>();
    std::shared_ptr<IEscBlockStrategy> mEscBlockStrategy;
    ActiveWindowChanged mOnActiveWindowChanged;
};

} // namespace Game::UI::Windows
