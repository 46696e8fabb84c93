#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Engine {

// Keeps a second copy of the game off the same data folder, where both would
// write the same saves. It holds a non-blocking flock on <folder>/quayvale.lock
// while it lives. flock locks belong to an open file description, so even a
// second Acquire in the same process is refused; the lock file itself stays
// (removing it would let two copies lock two different files).
class InstanceLock {
public:
    static constexpr const char* kFileName = "quayvale.lock";

    // None when the folder is taken (or the lock file can't be opened), with
    // `error` saying so.
    static std::optional<InstanceLock> Acquire(const std::string& folder, std::string& error);

    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    const std::string& Path() const { return mPath; }

private:
    InstanceLock(int fd, std::string path) : mFd(fd), mPath(std::move(path)) {}
    void Release();

    int mFd = -1;
    std::string mPath;
};

} // namespace Engine
