#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace Game::Assets {

// A whole file mapped read-only: its pages are read from disk (or the page
// cache) only when something touches them, and count towards the game's
// memory only while they are touched. Unmapped when the last holder lets go.
class MappedFile {
public:
    // Nothing when the file is missing, empty or cannot be mapped.
    static std::shared_ptr<const MappedFile> Open(const std::filesystem::path& file);

    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    const std::uint8_t* Data() const { return mData; }
    std::size_t Size() const { return mSize; }
    // Lets the whole pages inside [at, at + size) go from the game's memory
    // (they stay in the page cache and come back when touched again).
    void Release(std::size_t at, std::size_t size) const;

private:
    MappedFile(const std::uint8_t* data, std::size_t size) : mData(data), mSize(size) {}

    const std::uint8_t* mData;
    std::size_t mSize;
};

} // namespace Game::Assets
