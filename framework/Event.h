#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Game::Utils {

// A list of callbacks fired together: Event<T> for a payload, Event<> for none.
// Subscribers are only ever added (the same callback twice is called twice),
// and are called in the order added.
template <class... Args> class Event {
public:
    using Callback = std::function<void(const Args&...)>;

    void Subscribe(Callback callback) {
        mSubscribers.push_back(std::make_shared<const Callback>(std::move(callback)));
    }

    // Calls the subscribers present when it began; one added meanwhile is
    // called from the next Invoke. Each callback is held while it runs, so a
    // subscribe that grows the list cannot pull it away.
    void Invoke(const Args&... args) {
        const std::size_t count = mSubscribers.size();
        for (std::size_t i = 0; i < count; ++i) {
            const std::shared_ptr<const Callback> callback = mSubscribers[i];
            (*callback)(args...);
        }
    }

    std::size_t Count() const { return mSubscribers.size(); }

private:
    std::vector<std::shared_ptr<const Callback>> mSubscribers;
};

} // namespace Game::Utils
