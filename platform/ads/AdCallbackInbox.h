#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace Platform::Advertise {

// Where an ad manager's SDK callbacks leave what they report, from whatever
// thread they run on; the manager takes it on the main thread. One lock
// guards the append and the take, so an entry is in the batch taken or left
// for the next. Shared with the callbacks, so one that is still running when
// its manager goes writes into a list that is still there.
template <class T> class AdCallbackInbox {
public:
    void Append(T entry) {
        std::lock_guard lock(mMutex);
        mEntries.push_back(std::move(entry));
    }

    // Everything, when `ready` says the list as it stands should go now.
    std::optional<std::vector<T>> TakeIf(const std::function<bool(const std::vector<T>&)>& ready) {
        std::lock_guard lock(mMutex);
        if (mEntries.empty() || !ready(mEntries)) {
            return std::nullopt;
        }
        return std::exchange(mEntries, {});
    }

    std::vector<T> TakeAll() {
        std::lock_guard lock(mMutex);
        return std::exchange(mEntries, {});
    }

private:
    std::mutex mMutex;
    std::vector<T> mEntries;
};

} // namespace Platform::Advertise
