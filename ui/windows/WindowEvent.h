#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace Game::UI::Windows {

// Handed out by WindowEvent::Add; zero is never given, so it can mean "none".
using WindowSubscriptionId = std::uint64_t;

// The events of windows and of the window manager: callbacks added and removed
// by id, called in the order added.
//
// The queue of windows is changed from inside these callbacks (a close handler
// removes its own entry and unsubscribes), so Invoke walks the subscribers it
// began with, skips one removed meanwhile at once, and keeps each callback
// alive while it runs. One added meanwhile is called from the next Invoke.
//
// A callback that throws does not silence the ones after it: the window
// manager's own handlers must hear every show and close. Invoke rethrows the
// first error once every subscriber has been called.
template <class... Args> class WindowEvent {
public:
    using Callback = std::function<void(Args...)>;

    WindowSubscriptionId Add(Callback callback) {
        const WindowSubscriptionId id = mNextId++;
        mEntries.push_back(std::make_shared<Entry>(Entry{id, std::move(callback), false}));
        return id;
    }

    // An unknown id (or one removed already) does nothing.
    void Remove(WindowSubscriptionId id) {
        const auto found = std::find_if(mEntries.begin(), mEntries.end(),
                                        [id](const std::shared_ptr<Entry>& e) { return e->Id == id; });
        if (found != mEntries.end()) {
            (*found)->Removed = true;
            mEntries.erase(found);
        }
    }

    void Invoke(Args... args) const {
        const std::vector<std::shared_ptr<Entry>> snapshot = mEntries;
        std::exception_ptr firstError;
        for (const std::shared_ptr<Entry>& entry : snapshot) {
            if (entry->Removed) {
                continue;
            }
            try {
                entry->Function(args...);
            } catch (...) {
                if (firstError == nullptr) {
                    firstError = std::current_exception();
                }
            }
        }
        if (firstError != nullptr) {
            std::rethrow_exception(firstError);
        }
    }

    // Adds every subscriber `other` has now: a copy of its list at this moment,
    // the way a delegate is passed on.
    void AddAll(const WindowEvent& other) {
        for (const std::shared_ptr<Entry>& entry : other.mEntries) {
            Add(entry->Function);
        }
    }

    void Clear() {
        for (const std::shared_ptr<Entry>& entry : mEntries) {
            entry->Removed = true;
        }
        mEntries.clear();
    }

    std::size_t Count() const { return mEntries.size(); }

private:
    struct Entry {
        WindowSubscriptionId Id;
        Callback Function;
        bool Removed;
    };

    std::vector<std::shared_ptr<Entry>> mEntries;
    WindowSubscriptionId mNextId = 1;
};

} // namespace Game::UI::Windows
