#pragma once

#include <cstddef>
#include <memory>

namespace Engine {

// A font file mapped read-only, once a run: every face of it is opened from
// this memory, so FreeType never seeks through the file again, and the pages
// it reads stay shared with the page cache instead of being copied.
class FontFile {
public:
    // Nothing when the file is missing, empty or cannot be mapped.
    static std::shared_ptr<const FontFile> Open(const char* path);

    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;
    ~FontFile();

    const void* Data() const { return mData; }
    std::size_t Size() const { return mSize; }

private:
    FontFile(const void* data, std::size_t size) : mData(data), mSize(size) {}

    const void* mData;
    std::size_t mSize;
};

} // namespace Engine
