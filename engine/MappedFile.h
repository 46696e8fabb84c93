#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace Engine {

// A whole file mapped read-only (the kept art, the fonts): its pages are read from disk (or the page
// cache) only when something touches them, and count towards the game's
// memory only while they are touched. Unmapped when the last holder lets go.
class MappedFile {
public:
    // Nothing when the file is missing, empty or cannot be mapped.
    static std::shared_ptr<const MappedFile> Open(const std::filesystem::path& file);
    // A new file of `size` bytes (replacing any there), its room on disk
    // taken at once so that writing through the mapping can never find the
    // disk full, mapped to be written. Nothing when it cannot be made.
    static std::shared_ptr<MappedFile> Create(const std::filesystem::path& file, std::size_t size);

    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    const std::uint8_t* Data() const { return mData; }
    // Where a created file is written; nothing for one opened to be read.
    std::uint8_t* Writable() { return mWritable ? const_cast<std::uint8_t*>(mData) : nullptr; }
    std::size_t Size() const { return mSize; }
    // Writes `size` bytes at `at` of a created file through the disk's
    // cache, where the mapping sees them, without mapping a page of it into
    // the game's memory; false for a file opened to be read, beyond its end
    // or when the write fails.
    bool Write(std::size_t at, const void* bytes, std::size_t size);
    // Lets the pages [at, at + size) lies on go from the game's memory (they
    // stay in the page cache, written or not, and come back when touched).
    void Release(std::size_t at, std::size_t size) const;
    // Lets the pages under [data, data + size) go once those bytes are copied
    // where they are used, and with them the neighbours the kernel mapped
    // when they were read: a read fault maps the file's pages already in the
    // page cache in aligned blocks round the page touched, which nothing else
    // would let go. Bytes outside the mapping are left alone.
    void LetGo(const std::uint8_t* data, std::size_t size) const;
    // The blocks, in the address space, that a read fault maps at most.
    static constexpr std::size_t FaultAroundBlock = 64 * 1024;

private:
    MappedFile(int fd, const std::uint8_t* data, std::size_t size, bool writable)
        : mFd(fd), mData(data), mSize(size), mWritable(writable) {}

    // A created file's, kept open for Write; -1 for one opened to be read.
    int mFd;
    const std::uint8_t* mData;
    std::size_t mSize;
    bool mWritable;
};

} // namespace Engine
