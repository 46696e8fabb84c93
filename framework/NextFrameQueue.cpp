#include "framework/NextFrameQueue.h"

#include <algorithm>
#include <utility>

namespace Game::Utils {

NextFrameQueue::~NextFrameQueue() {
    Shutdown();
}

void NextFrameQueue::Add(std::shared_ptr<Resumption> waiter) {
    std::lock_guard lock(mMutex);
    if (!mShutDown) {
        mWaiting.push_back(std::move(waiter));
    }
}

void NextFrameQueue::ResumeAll() {
    std::vector<std::shared_ptr<Resumption>> batch;
    {
        std::lock_guard lock(mMutex);
        batch.swap(mWaiting);
    }
    // A resumed coroutine may destroy others in the batch; their tickets are
    // cancelled by then and resume nothing.
    for (const std::shared_ptr<Resumption>& waiter : batch) {
        waiter->ResumeHere();
    }
}

void NextFrameQueue::Shutdown() {
    std::vector<std::shared_ptr<Resumption>> batch;
    {
        std::lock_guard lock(mMutex);
        mShutDown = true;
        batch.swap(mWaiting);
    }
    for (const std::shared_ptr<Resumption>& waiter : batch) {
        // Re-read each time: destroying one chain may have destroyed frames
        // further down the batch.
        Detail::TaskPromiseBase* root = waiter->Promise();
        if (!root) {
            continue;
        }
        while (Detail::TaskPromiseBase* up = root->AwaiterPromise()) {
            root = up;
        }
        if (root->IsDetached()) {
            root->DestroyDetached();
        }
    }
}

std::size_t NextFrameQueue::Waiting() const {
    std::lock_guard lock(mMutex);
    return static_cast<std::size_t>(std::count_if(mWaiting.begin(), mWaiting.end(),
                                                  [](const auto& waiter) { return waiter->IsPending(); }));
}

} // namespace Game::Utils
