#pragma once

#include <coroutine>
#include <cstddef>
#include <mutex>
#include <unordered_set>

namespace Game::Utils {

// Owns the frames of fire-and-forget coroutines (RunDetached) until they
// finish: a finished frame removes itself and is freed; DestroyAll ends the
// rest at shutdown. Each MainThreadDispatcher owns one. Thread-safe.
class DetachedTaskRegistry {
public:
    DetachedTaskRegistry() = default;
    DetachedTaskRegistry(const DetachedTaskRegistry&) = delete;
    DetachedTaskRegistry& operator=(const DetachedTaskRegistry&) = delete;
    ~DetachedTaskRegistry();

    void Add(std::coroutine_handle<> frame);
    // The frame is no longer ours (it finished, or someone else destroys it).
    void Remove(std::coroutine_handle<> frame);
    // Destroys every frame still registered, suspended where it is.
    void DestroyAll();
    std::size_t Count() const;

private:
    mutable std::mutex mMutex;
    std::unordered_set<void*> mFrames;
};

} // namespace Game::Utils
