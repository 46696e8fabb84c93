#pragma once

#include "engine/PixelBuffer.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Game::Assets {

// Finished pictures (and synthesised sounds) kept on disk between launches,
// so a launch paints only what it has never painted at this size. One file
// per set,
// named after the key of what made them (the art's own version, what was
// asked for and the share of its pixels the window needs), holding every
// picture's name, size and RGBA8 pixels and a checksum over all of it.
//
// Nothing in it is trusted: a file that is missing, cut short, damaged, made
// for other pictures or another key loads nothing, and the caller paints as
// if there were no cache. Writing goes through a temporary file renamed into
// place, so another copy of the game never reads half a file. No folder (an
// empty path) keeps nothing.
class ArtCache {
public:
    // Four bytes a unit: a picture's RGBA8 pixels, Width × Height, or a
    // sound's float samples, Width of them, Height 1.
    // A loaded picture's pixels point into the file, mapped read-only: only
    // the pages of the pictures something reads become part of the game's
    // memory, and the mapping goes with the last picture that holds it.
    struct Picture {
        std::string Name;
        int Width = 0;
        int Height = 0;
        Engine::PixelBuffer Pixels;
    };
    static constexpr std::size_t BytesPerUnit = 4;

    // A finished picture as it sits where it was painted, to be stored.
    struct PictureView {
        const std::string& Name;
        int Width;
        int Height;
        // Width × Height × BytesPerUnit bytes.
        const void* Data;
    };

    ArtCache() = default;
    explicit ArtCache(std::filesystem::path folder) : mFolder(std::move(folder)) {}

    bool Enabled() const { return !mFolder.empty(); }
    // The file that holds the pictures of `key`; files of another `version`
    // are dropped when a set is stored.
    std::filesystem::path FileOf(const std::string& version, std::uint64_t key) const;

    // The stored pictures of `key`, named `names` in that order, or nothing
    // (empty) when the file does not hold exactly them, intact.
    std::vector<Picture> Load(const std::string& version, std::uint64_t key,
                              const std::vector<std::string>& names) const;
    // Stores `pictures` under `key`. A failure is logged and changes nothing
    // for the running game.
    bool Store(const std::string& version, std::uint64_t key, const std::vector<PictureView>& pictures) const;

    // A 64-bit hash of `bytes` carried on from `seed`, for keys and checks.
    static std::uint64_t Hash(std::uint64_t seed, const void* bytes, std::size_t size);
    static std::uint64_t Hash(std::uint64_t seed, const std::string& text) {
        return Hash(seed, text.data(), text.size());
    }

private:
    std::filesystem::path mFolder;
};

} // namespace Game::Assets
