#include "framework/DetachedTaskRegistry.h"

namespace Game::Utils {

DetachedTaskRegistry::~DetachedTaskRegistry() {
    DestroyAll();
}

void DetachedTaskRegistry::Add(std::coroutine_handle<> frame) {
    std::lock_guard lock(mMutex);
    mFrames.insert(frame.address());
}

void DetachedTaskRegistry::Remove(std::coroutine_handle<> frame) {
    std::lock_guard lock(mMutex);
    mFrames.erase(frame.address());
}

void DetachedTaskRegistry::DestroyAll() {
    // Frames are destroyed outside the lock: their locals' destructors may
    // start or end other work. Loop in case one of them detached something new.
    for (;;) {
        std::unordered_set<void*> frames;
        {
            std::lock_guard lock(mMutex);
            frames.swap(mFrames);
        }
        if (frames.empty()) {
            return;
        }
        for (void* frame : frames) {
            std::coroutine_handle<>::from_address(frame).destroy();
        }
    }
}

std::size_t DetachedTaskRegistry::Count() const {
    std::lock_guard lock(mMutex);
    return mFrames.size();
}

} // namespace Game::Utils
