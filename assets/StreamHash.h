#pragma once

#include <cstddef>
#include <cstdint>

namespace Game::Assets {

// ArtCache's 64-bit hash of one piece of `size` bytes, fed in parts of any
// length: a piece read through a small buffer sums to what ArtCache::Hash
// gives over the whole of it at once.
class StreamHash {
public:
    StreamHash(std::uint64_t seed, std::size_t size);

    void Add(const void* bytes, std::size_t size);
    // Once all `size` bytes are added.
    std::uint64_t Sum() const;

private:
    static constexpr std::size_t Lanes = 4;
    static constexpr std::size_t Block = 8 * Lanes;

    void AddBlocks(const unsigned char* blocks, std::size_t count);

    std::uint64_t mLane[Lanes];
    // The start of a block the last part left unfinished.
    unsigned char mPending[Block] = {};
    std::size_t mPendingBytes = 0;
};

} // namespace Game::Assets
