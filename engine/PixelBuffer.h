#pragma once

#include "engine/MappedFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace Engine {

// Finished bytes that never change once made (a picture's pixels, a clip's
// samples), shared by whoever holds them: the texture store, a set of
// pictures being written to the cache, or a file mapped read-only, whose
// pages stay on disk until something reads them. Copying one shares the
// bytes; nothing writes through it.
class PixelBuffer {
public:
    using value_type = std::uint8_t;
    using const_iterator = const std::uint8_t*;
    using iterator = const_iterator;

    PixelBuffer() = default;
    // Takes the bytes over, so a picture just made is never copied.
    PixelBuffer(std::vector<std::uint8_t> bytes) // NOLINT(google-explicit-constructor): made as a vector
        : PixelBuffer(std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes))) {}
    PixelBuffer(std::initializer_list<std::uint8_t> bytes) // NOLINT(google-explicit-constructor)
        : PixelBuffer(std::vector<std::uint8_t>(bytes)) {}
    // `size` bytes at `data`, kept alive by `owner` (a mapping, a buffer).
    PixelBuffer(std::shared_ptr<const void> owner, const std::uint8_t* data, std::size_t size)
        : mOwner(std::move(owner)), mData(data), mSize(size) {}
    // `size` bytes at `data` in a mapped file, which keeps them: pages that
    // can leave the game's memory once copied where they are used (LetGo),
    // since they come back from the file when next read.
    PixelBuffer(std::shared_ptr<const MappedFile> file, const std::uint8_t* data, std::size_t size)
        : mOwner(file), mFile(file.get()), mData(data), mSize(size) {}
    PixelBuffer(std::shared_ptr<MappedFile> file, const std::uint8_t* data, std::size_t size)
        : PixelBuffer(std::shared_ptr<const MappedFile>(std::move(file)), data, size) {}

    const std::uint8_t* data() const { return mData; }
    std::size_t size() const { return mSize; }
    bool empty() const { return mSize == 0; }
    const std::uint8_t& operator[](std::size_t i) const { return mData[i]; }
    const_iterator begin() const { return mData; }
    const_iterator end() const { return mData + mSize; }
    // Called once the bytes are copied where they are used (a texture): a
    // mapped file's pages leave the game's memory until something reads them
    // again, so a picture is not held twice. Bytes the game holds in memory
    // stay as they are: they have nowhere to come back from.
    void LetGo() const {
        if (mFile != nullptr) {
            mFile->LetGo(mData, mSize);
        }
    }

    friend bool operator==(const PixelBuffer& a, const PixelBuffer& b) {
        return a.mSize == b.mSize && std::equal(a.begin(), a.end(), b.begin());
    }

private:
    explicit PixelBuffer(std::shared_ptr<const std::vector<std::uint8_t>> bytes)
        : mOwner(bytes), mData(bytes->data()), mSize(bytes->size()) {}

    std::shared_ptr<const void> mOwner;
    // Set when the bytes lie in a mapped file, kept alive by mOwner.
    const MappedFile* mFile = nullptr;
    const std::uint8_t* mData = nullptr;
    std::size_t mSize = 0;
};

} // namespace Engine
