#pragma once

#include <cstddef>

namespace Testing {

// How many of the pages under [data, data + size) are in this process's
// memory right now (from /proc/self/pagemap), or -1 when that cannot be read.
// Pages of a mapped file count only while the process maps them, not while
// they merely sit in the page cache.
long ResidentPages(const void* data, std::size_t size);

} // namespace Testing
