#include "engine/MappedFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Engine {

std::shared_ptr<const MappedFile> MappedFile::Open(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    struct stat status {};
    void* data = MAP_FAILED;
    if (::fstat(fd, &status) == 0 && status.st_size > 0) {
        data = ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    }
    // The mapping keeps the file's pages; the descriptor is not needed.
    ::close(fd);
    if (data == MAP_FAILED) {
        return nullptr;
    }
    return std::shared_ptr<const MappedFile>(new MappedFile(-1, static_cast<const std::uint8_t*>(data),
                                                            static_cast<std::size_t>(status.st_size), false));
}

std::shared_ptr<MappedFile> MappedFile::Create(const std::filesystem::path& file, std::size_t size) {
    if (size == 0) {
        return nullptr;
    }
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return nullptr;
    }
    // A page written through the mapping of a file with no room left on its
    // disk would end the game (SIGBUS): the room is taken now or not at all.
    void* data = MAP_FAILED;
    if (::posix_fallocate(fd, 0, static_cast<off_t>(size)) == 0) {
        data = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    }
    if (data == MAP_FAILED) {
        ::close(fd);
        std::error_code error;
        std::filesystem::remove(file, error);
        return nullptr;
    }
    return std::shared_ptr<MappedFile>(
        new MappedFile(fd, static_cast<const std::uint8_t*>(data), size, true));
}

MappedFile::~MappedFile() {
    ::munmap(const_cast<std::uint8_t*>(mData), mSize);
    if (mFd >= 0) {
        ::close(mFd);
    }
}

void MappedFile::Release(std::size_t at, std::size_t size) const {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // Every page the range touches: the mapping is read-only or shared with
    // the file, so a page let go that a neighbour still reads or writes only
    // comes back from the file when it is touched.
    const std::size_t begin = at / page * page;
    const std::size_t end = std::min((at + size + page - 1) / page * page, (mSize + page - 1) / page * page);
    if (size > 0 && end > begin) {
        ::madvise(const_cast<std::uint8_t*>(mData) + begin, end - begin, MADV_DONTNEED);
    }
}

void MappedFile::LetGo(const std::uint8_t* data, std::size_t size) const {
    const auto base = reinterpret_cast<std::uintptr_t>(mData);
    const auto from = reinterpret_cast<std::uintptr_t>(data);
    if (size == 0 || from < base || from - base >= mSize) {
        return;
    }
    const std::uintptr_t to = from + std::min(size, mSize - (from - base));
    const std::uintptr_t begin = std::max(from / FaultAroundBlock * FaultAroundBlock, base);
    const std::uintptr_t end =
        std::min((to + FaultAroundBlock - 1) / FaultAroundBlock * FaultAroundBlock, base + mSize);
    Release(begin - base, end - begin);
}

bool MappedFile::Write(std::size_t at, const void* bytes, std::size_t size) {
    if (!mWritable || at > mSize || size > mSize - at) {
        return false;
    }
    const auto* from = static_cast<const std::uint8_t*>(bytes);
    while (size > 0) {
        const ::ssize_t written = ::pwrite(mFd, from, size, static_cast<off_t>(at));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        from += written;
        at += static_cast<std::size_t>(written);
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace Engine
