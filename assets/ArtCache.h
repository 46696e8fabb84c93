#pragma once

#include "engine/PixelBuffer.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class MappedFile;
} // namespace Engine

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
        // The file Pixels lie in, for what lets pages of it go once read.
        std::shared_ptr<const Engine::MappedFile> File;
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

    // A picture's place in a set kept as it is painted.
    struct Entry {
        std::string Name;
        int Width = 0;
        int Height = 0;
    };
    class Keeping;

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

    // A set kept as it is painted: the file laid out for `entries`, whose
    // bytes are then written into it one by one (Keeping). Nothing when there
    // is no folder; the caller then holds the pictures.
    std::shared_ptr<Keeping> BeginKeeping(const std::string& version, std::uint64_t key,
                                          std::vector<Entry> entries) const;

    // A 64-bit hash of `bytes` carried on from `seed`, for keys and checks.
    static std::uint64_t Hash(std::uint64_t seed, const void* bytes, std::size_t size);
    static std::uint64_t Hash(std::uint64_t seed, const std::string& text) {
        return Hash(seed, text.data(), text.size());
    }

private:
    std::filesystem::path mFolder;
};

// The file of a set being painted, mapped: each finished picture is written
// straight into its place and its pages let go, so the finished pictures are
// never all held in the game's memory; the textures read them from there.
// Finish checks the whole and renames it into place, for the next launch.
// A set let go unfinished (the game quit first, a picture not of the size
// laid out) removes its file, and nothing is kept.
class ArtCache::Keeping {
public:
    Keeping(const Keeping&) = delete;
    Keeping& operator=(const Keeping&) = delete;
    ~Keeping();

    const std::vector<Entry>& Entries() const { return mEntries; }
    // Where picture `index`'s Width × Height × BytesPerUnit bytes go;
    // nothing when the file cannot be made (the set is then not kept), or
    // is postponed. The first call makes and maps the file, on whichever
    // thread painted first, so the game's start never waits for the disk.
    std::uint8_t* Place(std::size_t index);
    // Until Begin, Place makes no file and gives nothing: the few pictures
    // a window's first frame paints where it draws them are held (Hold)
    // and copied in once the file is made, so a launch that quits before
    // its painters begin makes (and removes) no file of every picture.
    void Postpone();
    void Begin();
    // Picture `index`'s bytes, painted while Place gave nothing: copied
    // into its place once the file is made (at once if it is by now).
    void Hold(std::size_t index, Engine::PixelBuffer pixels);
    // Bytes of picture `index` from `at` within it, written to the file
    // without passing through the game's memory (Place's pointer maps them
    // in until Written lets them go); false when there is no file, they go
    // past the picture or the write fails.
    bool Write(std::size_t index, std::size_t at, const void* bytes, std::size_t size);
    // Once they are written there: the bytes, read-only, held by whoever
    // holds the buffer, their pages let go until something reads them.
    Engine::PixelBuffer Written(std::size_t index);
    // The file being written, once mapped (Place), for what lets pages of it go.
    std::shared_ptr<const Engine::MappedFile> File() const { return mMapped; }
    // A picture that cannot be kept: nothing of the set is.
    void Spoil(const std::string& why);
    // After every picture is written: checks the set and puts it in place.
    bool Finish();

private:
    friend class ArtCache;
    Keeping(const ArtCache& cache, std::string version, std::uint64_t key, std::vector<Entry> entries);
    // Makes the file and writes its fields, once, and copies in what is held.
    void Map();
    // Copies held bytes into picture `index`'s place and lets their pages go.
    void CopyIn(std::size_t index, const Engine::PixelBuffer& pixels);

    std::filesystem::path mFolder;
    std::string mVersion;
    std::filesystem::path mFile;
    std::filesystem::path mPartial;
    std::vector<Entry> mEntries;
    // Where each picture's bytes begin, and the size of every stored piece in order.
    std::vector<std::size_t> mPlaces;
    std::vector<std::size_t> mPieces;
    std::uint64_t mKey;
    std::size_t mSize = 0;
    std::once_flag mMapping;
    std::shared_ptr<Engine::MappedFile> mMapped;
    std::atomic<bool> mSpoilt{false};
    std::atomic<bool> mPostponed{false};
    // The pictures held until the file is made, and whether it is.
    std::mutex mHeldLock;
    std::vector<std::pair<std::size_t, Engine::PixelBuffer>> mHeld;
    bool mMade = false;
    bool mDone = false;
};

} // namespace Game::Assets
