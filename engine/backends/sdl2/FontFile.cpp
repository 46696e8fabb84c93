/*
 * Maps a font file into memory and owns the mapping: Open makes it, and the destructor unmaps it
 * when the last shared pointer goes.
 */
#include "engine/backends/sdl2/FontFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

std::shared_ptr<const FontFile> FontFile::Open(const char* path) {
    const int descriptor = ::open(path, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return nullptr;
    }
    struct stat status {};
    // mmap refuses a length of 0, so an empty file is sent down the failure path here.
    const bool sized = ::fstat(descriptor, &status) == 0 && status.st_size > 0;
    const auto size = sized ? static_cast<std::size_t>(status.st_size) : 0;
    void* mapped = sized ? ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0) : MAP_FAILED;
    // The mapping holds on to the file by itself.
    ::close(descriptor);
    if (mapped == MAP_FAILED) {
        return nullptr;
    }
    // The constructor is private, which rules out make_shared.
    return std::shared_ptr<const FontFile>(new FontFile(mapped, size));
}

FontFile::~FontFile() {
    ::munmap(const_cast<void*>(mData), mSize);
}

} // namespace Engine
