#include "assets/ArtCache.h"

#include "engine/MappedFile.h"
#include "framework/Log.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <system_error>
#include <unistd.h>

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

// Reads through a mapped file, hashing every piece it hands out the way the
// writer hashed it.
class CheckedReader {
public:
    explicit CheckedReader(std::shared_ptr<const MappedFile> file) : mFile(std::move(file)) {}

    bool Read(void* into, std::size_t size) {
        const std::uint8_t* at = Take(size);
        if (at == nullptr) {
            return false;
        }
        std::memcpy(into, at, size);
        return true;
    }
    template <typename T> bool Read(T& value) { return Read(&value, sizeof value); }
    // `size` bytes left where they are in the file: checked now, their pages
    // let go again, so only what is later drawn is read back in.
    std::optional<Engine::PixelBuffer> Share(std::size_t size) {
        const std::size_t from = mAt;
        const std::uint8_t* at = Take(size);
        if (at == nullptr) {
            return std::nullopt;
        }
        mFile->Release(from, size);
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

private:
    const std::uint8_t* Take(std::size_t size) {
        if (size > mFile->Size() - mAt) {
            return nullptr;
        }
        const std::uint8_t* at = mFile->Data() + mAt;
        mHash = ArtCache::Hash(mHash, at, size);
        mAt += size;
        return at;
    }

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
    // Eight bytes at a time, multiplied and folded, in four lanes that do
    // not wait on each other (one lane's multiply chain ran at a quarter of
    // the speed): a later launch checks every kept picture and sound, tens
    // of megabytes, before its first frame, and any damage moves the sum.
    constexpr std::uint64_t Prime = 0x9E3779B97F4A7C15ull;
    constexpr std::size_t Lanes = 4;
    const auto* at = static_cast<const unsigned char*>(bytes);
    std::uint64_t lane[Lanes] = {seed ^ (size * Prime), seed + Prime, seed ^ (Prime >> 7), seed - Prime};
    const auto mix = [](std::uint64_t hash, std::uint64_t word) {
        hash = (hash ^ word) * Prime;
        return hash ^ (hash >> 29);
    };
    std::size_t i = 0;
    for (; i + 8 * Lanes <= size; i += 8 * Lanes) {
        for (std::size_t l = 0; l < Lanes; ++l) {
            std::uint64_t word = 0;
            std::memcpy(&word, at + i + 8 * l, 8);
            lane[l] = mix(lane[l], word);
        }
    }
    std::uint64_t hash = lane[0];
    for (std::size_t l = 1; l < Lanes; ++l) {
        hash = mix(hash, lane[l]);
    }
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, at + i, 8);
        hash = mix(hash, word);
    }
    std::uint64_t tail = 0;
    if (i < size) {
        std::memcpy(&tail, at + i, size - i);
    }
    hash = (hash ^ tail ^ (size - i)) * Prime;
    return hash ^ (hash >> 32);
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
}

ArtCache::Keeping::~Keeping() {
    if (!mDone && mMapped != nullptr) {
        // The pictures already drawn keep their pages; the name goes.
        std::error_code error;
        std::filesystem::remove(mPartial, error);
    }
}

std::uint8_t* ArtCache::Keeping::Place(std::size_t index) {
    std::call_once(mMapping, [this] { Map(); });
    return mMapped != nullptr ? mMapped->Writable() + mPlaces[index] : nullptr;
}

Engine::PixelBuffer ArtCache::Keeping::Written(std::size_t index) {
    const std::size_t size = BytesOf(mEntries[index].Width, mEntries[index].Height);
    mMapped->Release(mPlaces[index], size);
    return Engine::PixelBuffer(mMapped, mMapped->Data() + mPlaces[index], size);
}

void ArtCache::Keeping::Spoil(const std::string& why) {
    if (!mSpoilt.exchange(true)) {
        Utils::Log::Warning("[ArtCache] " + why + "; the pictures are not kept");
    }
}

bool ArtCache::Keeping::Finish() {
    // A set of no pictures at all still makes its file.
    std::call_once(mMapping, [this] { Map(); });
    if (mSpoilt || mDone || mMapped == nullptr) {
        return false;
    }
    // The checksum over every piece as Store hashes them, the pages read
    // for it let go again as it goes.
    std::uint64_t hash = 0;
    std::size_t at = 0;
    for (const std::size_t piece : mPieces) {
        hash = Hash(hash, mMapped->Data() + at, piece);
        mMapped->Release(at, piece);
        at += piece;
    }
    std::memcpy(mMapped->Writable() + at, &hash, sizeof hash);
    // Reading each piece mapped the pages round it too, the ends of pieces
    // already let go among them: the whole file goes again at once.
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
