/*
 * Counts the pages in memory under a byte range by reading one 64-bit entry per page, indexed by
 * virtual page number.
 */
#include "support/ResidentPages.h"

#include <cstdint>
#include <fcntl.h>
#include <unistd.h>

namespace Testing {

long ResidentPages(const void* data, std::size_t size) {
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto from = reinterpret_cast<std::uintptr_t>(data) / page;
    // Rounded up so a partly covered last page counts: with 4096-byte pages, 200 bytes at address
    // 4000 give from 0 and to 2.
    const auto to = (reinterpret_cast<std::uintptr_t>(data) + size + page - 1) / page;
    const int fd = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    long resident = 0;
    for (std::uintptr_t at = from; at < to; ++at) {
        std::uint64_t entry = 0;
        if (::pread(fd, &entry, sizeof entry, static_cast<off_t>(at * sizeof entry)) != sizeof entry) {
            ::close(fd);
            return -1;
        }
        // Bit 63: the page is present in memory.
        resident += static_cast<long>(entry >> 63);
    }
    ::close(fd);
    return resident;
}

} // namespace Testing
