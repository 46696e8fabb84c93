#include "assets/StreamHash.h"

#include <algorithm>
#include <cstring>

namespace Game::Assets {

namespace {

constexpr std::uint64_t Prime = 0x9E3779B97F4A7C15ull;

std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
    hash = (hash ^ word) * Prime;
    return hash ^ (hash >> 29);
}

} // namespace

// Eight bytes at a time, multiplied and folded, in four lanes that do not
// wait on each other (one lane's multiply chain ran at a quarter of the
// speed): a later launch checks every kept picture and sound, tens of
// megabytes, before its first frame, and any damage moves the sum.
StreamHash::StreamHash(std::uint64_t seed, std::size_t size)
    : mLane{seed ^ (size * Prime), seed + Prime, seed ^ (Prime >> 7), seed - Prime} {}

void StreamHash::AddBlocks(const unsigned char* blocks, std::size_t count) {
    // The lanes in locals: the bytes could alias the members, and reloading
    // them every block costs a third of the speed.
    std::uint64_t lane[Lanes];
    std::memcpy(lane, mLane, sizeof lane);
    for (; count > 0; --count, blocks += Block) {
        for (std::size_t l = 0; l < Lanes; ++l) {
            std::uint64_t word = 0;
            std::memcpy(&word, blocks + 8 * l, 8);
            lane[l] = Mix(lane[l], word);
        }
    }
    std::memcpy(mLane, lane, sizeof lane);
}

void StreamHash::Add(const void* bytes, std::size_t size) {
    if (size == 0) {
        // An empty piece may come with no bytes at all (an empty vector's).
        return;
    }
    const auto* at = static_cast<const unsigned char*>(bytes);
    if (mPendingBytes > 0) {
        const std::size_t taken = std::min(size, Block - mPendingBytes);
        std::memcpy(mPending + mPendingBytes, at, taken);
        mPendingBytes += taken;
        at += taken;
        size -= taken;
        if (mPendingBytes < Block) {
            return;
        }
        AddBlocks(mPending, 1);
        mPendingBytes = 0;
    }
    const std::size_t blocks = size / Block;
    AddBlocks(at, blocks);
    at += blocks * Block;
    size -= blocks * Block;
    std::memcpy(mPending, at, size);
    mPendingBytes = size;
}

std::uint64_t StreamHash::Sum() const {
    // The whole blocks went through the lanes; what is left of the last one,
    // fewer than 32 bytes, is folded in after them a word at a time.
    std::uint64_t hash = mLane[0];
    for (std::size_t l = 1; l < Lanes; ++l) {
        hash = Mix(hash, mLane[l]);
    }
    std::size_t i = 0;
    for (; i + 8 <= mPendingBytes; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, mPending + i, 8);
        hash = Mix(hash, word);
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, mPending + i, mPendingBytes - i);
    hash = (hash ^ tail ^ (mPendingBytes - i)) * Prime;
    return hash ^ (hash >> 32);
}

} // namespace Game::Assets
