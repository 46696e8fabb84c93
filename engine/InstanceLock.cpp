/*
 * Lets one running copy at a time hold a data folder, through an exclusive flock on a file in it.
 * The lock lives as long as the open descriptor, which moves from owner to owner and is closed by
 * the last one. The file itself stays behind; its mere presence locks nothing.
 */
#include "engine/InstanceLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace Engine {

std::optional<InstanceLock> InstanceLock::Acquire(const std::string& folder, std::string& error) {
    std::string path = (std::filesystem::path(folder) / kFileName).string();
    // Close-on-exec, so a program the game starts does not keep the folder locked.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "Can't open the lock file " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting for the other
    // copy to exit.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may overwrite errno.
        const int code = errno;
        ::close(fd);
        error = code == EWOULDBLOCK
                    ? "Another copy of the game is already running with the data folder " + folder
                    : "Can't lock " + path + ": " + std::strerror(code);
        return std::nullopt;
    }
    return InstanceLock(fd, std::move(path));
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : mFd(std::exchange(other.mFd, -1)), mPath(std::move(other.mPath)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        Release();
        mFd = std::exchange(other.mFd, -1);
        mPath = std::move(other.mPath);
    }
    return *this;
}

InstanceLock::~InstanceLock() {
    Release();
}

// Closing the descriptor drops the lock.
void InstanceLock::Release() {
    // 0 is a valid descriptor; -1 marks an instance that holds nothing.
    if (mFd >= 0) {
        ::close(std::exchange(mFd, -1));
    }
}

} // namespace Engine
