#include "assets/ArtCache.h"

#include "assets/StreamHash.h"
#include "engine/MappedFile.h"
#include "framework/Log.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace Game::Assets {

using Engine::MappedFile;

namespace {

constexpr std::array<char, 8> Magic{'Q', 'V', 'A', 'R', 'T', '0', '0', '1'};
constexpr const char* Prefix = "art-";
constexpr const char* Suffix = ".pictures";
// Far beyond any picture or sound the game makes; a size above it is damage.
constexpr std::uint64_t MaxBytes = std::uint64_t{1} << 28;
constexpr std::uint32_t MaxNameLength = 4096;

std::string Hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// A piece is hashed through the mapping in parts this size, each let go as
// soon as it is summed, with the blocks the kernel mapped round it (a piece
// starts anywhere, so reading its first page maps the end of the one
// before): checking a set of tens of megabytes never holds more than a part
// of it in the game's memory. Reading the mapping costs no copy out of the
// page cache; reading the file with pread cost a later launch's start some
// 10 ms.
constexpr std::size_t HashPart = 256 * 1024;

// The hash of `size` bytes of `file` from `at` carried on from `seed`, the
// pages read for it let go again.
std::uint64_t HashOf(const MappedFile& file, std::size_t at, std::size_t size, std::uint64_t seed) {
    StreamHash hash(seed, size);
    for (std::size_t done = 0; done < size;) {
        const std::size_t length = std::min(HashPart, size - done);
        hash.Add(file.Data() + at + done, length);
        file.LetGo(file.Data() + at + done, length);
        done += length;
    }
    return hash.Sum();
}

// Reads through a mapped file, hashing every piece it hands out the way the
// writer hashed it.
class CheckedReader {
public:
    explicit CheckedReader(std::shared_ptr<const MappedFile> file) : mFile(std::move(file)) {}

    bool Read(void* into, std::size_t size) {
        if (size > mFile->Size() - mAt) {
            return false;
        }
        std::memcpy(into, mFile->Data() + mAt, size);
        mHash = ArtCache::Hash(mHash, into, size);
        mAt += size;
        return true;
    }
    template <typename T> bool Read(T& value) { return Read(&value, sizeof value); }
    // `size` bytes left where they are in the file: checked now, their pages
    // let go again as they are, so only what is later drawn is read back in.
    std::optional<Engine::PixelBuffer> Share(std::size_t size) {
        if (size > mFile->Size() - mAt) {
            return std::nullopt;
        }
        mHash = HashOf(*mFile, mAt, size, mHash);
        const std::uint8_t* at = mFile->Data() + mAt;
        mAt += size;
        return Engine::PixelBuffer(mFile, at, size);
    }
    // The checksum stored after everything read so far, at the file's end.
    bool CheckSum() {
        std::uint64_t stored = 0;
        const std::uint64_t computed = mHash;
        return Read(stored) && stored == computed && mAt == mFile->Size();
    }
    // Once everything is read: reading a page maps its neighbours too (the
    // kernel faults pages around the one touched), among them the ends of
    // pictures already let go, so the whole file is let go again at once.
    void LetAllGo() const { mFile->Release(0, mFile->Size()); }
    const std::shared_ptr<const MappedFile>& File() const { return mFile; }

private:
    std::shared_ptr<const MappedFile> mFile;
    std::size_t mAt = 0;
    std::uint64_t mHash = 0;
};

class CheckedWriter {
public:
    explicit CheckedWriter(const std::filesystem::path& file)
        : mOut(file, std::ios::binary | std::ios::trunc) {}
    bool Good() const { return static_cast<bool>(mOut); }

    void Write(const void* bytes, std::size_t size) {
        mOut.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
        mHash = ArtCache::Hash(mHash, bytes, size);
    }
    template <typename T> void Write(const T& value) { Write(&value, sizeof value); }
    bool Finish() {
        const std::uint64_t sum = mHash;
        Write(sum);
        mOut.close();
        return static_cast<bool>(mOut);
    }

private:
    std::ofstream mOut;
    std::uint64_t mHash = 0;
};

std::size_t BytesOf(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * ArtCache::BytesPerUnit;
}

// The pieces of a stored set, in the order they are written and hashed:
// `field(bytes, size)` for each fixed field, `pixels(index, size)` for each
// picture's bytes. Items have a Name, a Width and a Height.
template <typename Items, typename Field, typename Pixels>
void EachPiece(const std::uint64_t& key, const Items& items, Field field, Pixels pixels) {
    field(Magic.data(), Magic.size());
    field(&key, sizeof key);
    const auto count = static_cast<std::uint32_t>(items.size());
    field(&count, sizeof count);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto length = static_cast<std::uint32_t>(items[i].Name.size());
        field(&length, sizeof length);
        field(items[i].Name.data(), items[i].Name.size());
        field(&items[i].Width, sizeof items[i].Width);
        field(&items[i].Height, sizeof items[i].Height);
        pixels(i, BytesOf(items[i].Width, items[i].Height));
    }
}

// A set's file being written by this copy of the game, `<file>.part<pid>`.
std::filesystem::path PartialOf(const std::filesystem::path& file) {
    return file.string() + ".part" + std::to_string(static_cast<long long>(::getpid()));
}

// Files being written by a copy of the game that is gone (it was killed
// while painting) are never finished: they only take room.
void DropAbandoned(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const std::size_t part = name.rfind(".part");
        if (name.rfind(Prefix, 0) != 0 || part == std::string::npos) {
            continue;
        }
        const std::string digits = name.substr(part + 5);
        if (digits.empty() || digits.size() > 9 ||
            digits.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const auto pid = static_cast<pid_t>(std::stol(digits));
        if (::kill(pid, 0) != 0 && errno == ESRCH) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

// Sets stored under other versions of the art are never read again.
void DropOtherVersions(const std::filesystem::path& folder, const std::string& version) {
    std::error_code error;
    const std::string keep = std::string(Prefix) + version + "-";
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(Prefix, 0) == 0 && name.rfind(keep, 0) != 0) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

} // namespace

std::uint64_t ArtCache::Hash(std::uint64_t seed, const void* bytes, std::size_t size) {
    StreamHash hash(seed, size);
    hash.Add(bytes, size);
    return hash.Sum();
}

std::filesystem::path ArtCache::FileOf(const std::string& version, std::uint64_t key) const {
    return mFolder / (std::string(Prefix) + version + "-" + Hex(key) + Suffix);
}

std::vector<ArtCache::Picture> ArtCache::Load(const std::string& version, std::uint64_t key,
                                              const std::vector<std::string>& names) const {
    if (!Enabled()) {
        return {};
    }
    const std::filesystem::path file = FileOf(version, key);
    std::shared_ptr<const MappedFile> mapped = MappedFile::Open(file);
    if (!mapped) {
        std::error_code error;
        if (std::filesystem::exists(file, error)) {
            Utils::Log::Warning("[ArtCache] cannot read " + file.string() + "; painting again");
        }
        return {};
    }
    CheckedReader in(std::move(mapped));
    std::array<char, 8> magic{};
    std::uint64_t storedKey = 0;
    std::uint32_t count = 0;
    bool good = in.Read(magic.data(), magic.size()) && magic == Magic && in.Read(storedKey) &&
                storedKey == key && in.Read(count) && count == names.size();
    std::vector<Picture> pictures;
    pictures.reserve(good ? count : 0);
    for (std::uint32_t i = 0; good && i < count; ++i) {
        Picture& picture = pictures.emplace_back();
        std::uint32_t length = 0;
        good = in.Read(length) && length == names[i].size() && length <= MaxNameLength;
        if (good) {
            picture.Name.resize(length);
            good = in.Read(picture.Name.data(), length) && picture.Name == names[i];
        }
        good = good && in.Read(picture.Width) && in.Read(picture.Height) && picture.Width >= 0 &&
               picture.Height >= 0 &&
               static_cast<std::uint64_t>(picture.Width) * static_cast<std::uint64_t>(picture.Height) *
                       BytesPerUnit <=
                   MaxBytes;
        if (good && picture.Width > 0 && picture.Height > 0) {
            std::optional<Engine::PixelBuffer> pixels =
                in.Share(static_cast<std::size_t>(picture.Width) * static_cast<std::size_t>(picture.Height) *
                         BytesPerUnit);
            good = pixels.has_value();
            if (good) {
                picture.Pixels = std::move(*pixels);
                picture.File = in.File();
            }
        }
    }
    if (!good || !in.CheckSum()) {
        Utils::Log::Warning("[ArtCache] " + file.string() +
                            " is damaged or holds other pictures; painting again");
        return {};
    }
    in.LetAllGo();
    return pictures;
}

bool ArtCache::Store(const std::string& version, std::uint64_t key,
                     const std::vector<PictureView>& pictures) const {
    if (!Enabled()) {
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(mFolder, error);
    const std::filesystem::path file = FileOf(version, key);
    const std::filesystem::path partial = PartialOf(file);
    bool good = false;
    {
        CheckedWriter out(partial);
        if (out.Good()) {
            EachPiece(
                key, pictures, [&out](const void* bytes, std::size_t size) { out.Write(bytes, size); },
                [&out, &pictures](std::size_t i, std::size_t size) { out.Write(pictures[i].Data, size); });
            good = out.Finish();
        }
    }
    if (good) {
        std::filesystem::rename(partial, file, error);
        good = !error;
    }
    if (!good) {
        std::filesystem::remove(partial, error);
        Utils::Log::Warning("[ArtCache] could not keep the pictures in " + file.string() +
                            "; the next launch paints them again");
        return false;
    }
    DropOtherVersions(mFolder, version);
    return true;
}

std::shared_ptr<ArtCache::Keeping> ArtCache::BeginKeeping(const std::string& version, std::uint64_t key,
                                                          std::vector<Entry> entries) const {
    if (!Enabled()) {
        return nullptr;
    }
    return std::shared_ptr<Keeping>(new Keeping(*this, version, key, std::move(entries)));
}

ArtCache::Keeping::Keeping(const ArtCache& cache, std::string version, std::uint64_t key,
                           std::vector<Entry> entries)
    : mFolder(cache.mFolder), mVersion(std::move(version)), mFile(cache.FileOf(mVersion, key)),
      mPartial(PartialOf(mFile)), mEntries(std::move(entries)), mKey(key) {
    // Laid out as Store writes it: the fields first, each picture's bytes
    // when it is painted, the checksum once all are.
    mPlaces.resize(mEntries.size());
    EachPiece(
        mKey, mEntries,
        [&](const void*, std::size_t length) {
            mPieces.push_back(length);
            mSize += length;
        },
        [&](std::size_t i, std::size_t length) {
            mPieces.push_back(length);
            mPlaces[i] = mSize;
            mSize += length;
        });
}

void ArtCache::Keeping::Map() {
    for (const Entry& entry : mEntries) {
        if (entry.Width < 0 || entry.Height < 0 ||
            static_cast<std::uint64_t>(entry.Width) * static_cast<std::uint64_t>(entry.Height) *
                    BytesPerUnit >
                MaxBytes) {
            Spoil("'" + entry.Name + "' is too big to keep");
            return;
        }
    }
    std::error_code error;
    std::filesystem::create_directories(mFolder, error);
    DropAbandoned(mFolder);
    mMapped = MappedFile::Create(mPartial, mSize + sizeof(std::uint64_t));
    if (mMapped == nullptr) {
        Spoil("cannot make " + mPartial.string());
        return;
    }
    std::uint8_t* at = mMapped->Writable();
    EachPiece(
        mKey, mEntries,
        [&at](const void* bytes, std::size_t length) {
            std::memcpy(at, bytes, length);
            at += length;
        },
        [&at](std::size_t, std::size_t length) { at += length; });
    const std::lock_guard<std::mutex> lock(mHeldLock);
    for (const auto& [index, pixels] : mHeld) {
        CopyIn(index, pixels);
    }
    mHeld.clear();
    mMade = true;
}

void ArtCache::Keeping::CopyIn(std::size_t index, const Engine::PixelBuffer& pixels) {
    const std::size_t size = BytesOf(mEntries[index].Width, mEntries[index].Height);
    if (pixels.size() != size) {
        Spoil("'" + mEntries[index].Name + "' is not of the size it was asked for");
        return;
    }
    std::memcpy(mMapped->Writable() + mPlaces[index], pixels.data(), size);
    mMapped->Release(mPlaces[index], size);
}

void ArtCache::Keeping::Postpone() {
    mPostponed = true;
}

void ArtCache::Keeping::Begin() {
    mPostponed = false;
}

void ArtCache::Keeping::Hold(std::size_t index, Engine::PixelBuffer pixels) {
    const std::lock_guard<std::mutex> lock(mHeldLock);
    if (mSpoilt || index >= mEntries.size()) {
        return;
    }
    if (mMade) {
        CopyIn(index, pixels);
    } else {
        mHeld.emplace_back(index, std::move(pixels));
    }
}

ArtCache::Keeping::~Keeping() {
    if (!mDone && mMapped != nullptr) {
        // The pictures already drawn keep their pages; the name goes.
        std::error_code error;
        std::filesystem::remove(mPartial, error);
    }
}

std::uint8_t* ArtCache::Keeping::Place(std::size_t index) {
    if (mPostponed) {
        return nullptr;
    }
    std::call_once(mMapping, [this] { Map(); });
    return mMapped != nullptr ? mMapped->Writable() + mPlaces[index] : nullptr;
}

bool ArtCache::Keeping::Write(std::size_t index, std::size_t at, const void* bytes, std::size_t size) {
    if (Place(index) == nullptr) {
        return false;
    }
    const std::size_t room = BytesOf(mEntries[index].Width, mEntries[index].Height);
    return at <= room && size <= room - at && mMapped->Write(mPlaces[index] + at, bytes, size);
}

Engine::PixelBuffer ArtCache::Keeping::Written(std::size_t index) {
    const std::size_t size = BytesOf(mEntries[index].Width, mEntries[index].Height);
    mMapped->Release(mPlaces[index], size);
    return Engine::PixelBuffer(mMapped, mMapped->Data() + mPlaces[index], size);
}

void ArtCache::Keeping::Spoil(const std::string& why) {
    if (!mSpoilt.exchange(true)) {
        Utils::Log::Warning("[ArtCache] " + why + "; nothing of the set is kept");
    }
}

bool ArtCache::Keeping::Finish() {
    // A set of no pictures at all still makes its file.
    std::call_once(mMapping, [this] { Map(); });
    if (mSpoilt || mDone || mMapped == nullptr) {
        return false;
    }
    // The checksum over every piece as Store hashes them, each let go as it
    // is summed, a part at a time: the whole file is never held at once.
    std::uint64_t hash = 0;
    std::size_t at = 0;
    for (const std::size_t piece : mPieces) {
        hash = HashOf(*mMapped, at, piece, hash);
        at += piece;
    }
    std::memcpy(mMapped->Writable() + at, &hash, sizeof hash);
    // The textures made while the set was painted read their pictures
    // through the mapping, and the kernel mapped the pages round each too:
    // some 4 MB of pictures nothing draws. The whole file goes at once.
    mMapped->Release(0, mMapped->Size());
    std::error_code error;
    std::filesystem::rename(mPartial, mFile, error);
    if (error) {
        Utils::Log::Warning("[ArtCache] could not keep the pictures in " + mFile.string() +
                            "; the next launch paints them again");
        return false;
    }
    mDone = true;
    DropOtherVersions(mFolder, mVersion);
    return true;
}

} // namespace Game::Assets
