#include "assets/ArtCache.h"

#include "assets/MappedFile.h"
#include "framework/Log.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <system_error>
#include <unistd.h>

namespace Game::Assets {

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
    const std::filesystem::path partial =
        file.string() + ".part" + std::to_string(static_cast<long long>(::getpid()));
    bool good = false;
    {
        CheckedWriter out(partial);
        if (out.Good()) {
            out.Write(Magic.data(), Magic.size());
            out.Write(key);
            out.Write(static_cast<std::uint32_t>(pictures.size()));
            for (const PictureView& picture : pictures) {
                out.Write(static_cast<std::uint32_t>(picture.Name.size()));
                out.Write(picture.Name.data(), picture.Name.size());
                out.Write(picture.Width);
                out.Write(picture.Height);
                out.Write(picture.Data, static_cast<std::size_t>(picture.Width) *
                                            static_cast<std::size_t>(picture.Height) * BytesPerUnit);
            }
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

} // namespace Game::Assets
