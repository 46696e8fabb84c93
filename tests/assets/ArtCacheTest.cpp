// The pictures kept between launches: a set comes back exactly as it was
// stored, and anything else (no file, a damaged or cut file, another key,
// other pictures) comes back as nothing, so the game paints again. A build
// through the cache gives the same art and sounds as one without it,
// whether the cache was empty, holds the set or holds a damaged file.
#include "assets/ArtCache.h"

#include "assets/Bitmap.h"
#include "assets/GeneratedAssets.h"
#include "assets/SpriteSink.h"
#include "assets/StreamHash.h"
#include "assets/Synth.h"
#include "assets/Workshop.h"
#include "engine/AudioClip.h"
#include "engine/IPlayedForm.h"
#include "engine/Resources.h"
#include "engine/SpriteAtlas.h"
#include "engine/TempFolder.h"
#include "engine/TextureStore.h"
#include "support/LogCapture.h"
#include "support/ResidentPages.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <span>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Game::Assets::ArtCache;
using Game::Assets::AssetManifest;
using Game::Assets::GeneratedAssets;

constexpr std::uint64_t Key = 0x1234;
const std::string Version = "v1";

std::vector<std::uint8_t> Bytes(std::size_t count, std::uint8_t first) {
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<std::uint8_t>(first + i * 7);
    }
    return bytes;
}

class ArtCacheTest : public testing::Test {
protected:
    Testing::TempFolder folder;
    ArtCache cache{folder.Path()};
    const std::vector<std::uint8_t> red = Bytes(2 * 3 * 4, 1);
    const std::vector<std::uint8_t> blue = Bytes(1 * 1 * 4, 90);
    const std::string redName = "red";
    const std::string blueName = "blue";
    const std::vector<std::string> names{redName, blueName};

    void StoreBoth() {
        ASSERT_TRUE(cache.Store(Version, Key, {{redName, 2, 3, red.data()}, {blueName, 1, 1, blue.data()}}));
    }
    std::filesystem::path File() const { return cache.FileOf(Version, Key); }
};

TEST_F(ArtCacheTest, AStoredSetComesBackAsItWas) {
    StoreBoth();
    const std::vector<ArtCache::Picture> loaded = cache.Load(Version, Key, names);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].Name, "red");
    EXPECT_EQ(loaded[0].Width, 2);
    EXPECT_EQ(loaded[0].Height, 3);
    EXPECT_EQ(loaded[0].Pixels, red);
    EXPECT_EQ(loaded[1].Name, "blue");
    EXPECT_EQ(loaded[1].Pixels, blue);
}

// The pixels point into the file; another launch keeping a new set under the
// same name, or a new version dropping the file, must not change them.
TEST_F(ArtCacheTest, LoadedPixelsOutliveTheFileBeingReplacedOrRemoved) {
    StoreBoth();
    const std::vector<ArtCache::Picture> loaded = cache.Load(Version, Key, names);
    ASSERT_EQ(loaded.size(), 2u);
    const std::vector<std::uint8_t> other = Bytes(red.size(), 200);
    ASSERT_TRUE(cache.Store(Version, Key, {{redName, 2, 3, other.data()}, {blueName, 1, 1, blue.data()}}));
    EXPECT_EQ(loaded[0].Pixels, red);
    std::filesystem::remove(File());
    EXPECT_EQ(loaded[0].Pixels, red);
    EXPECT_EQ(loaded[1].Pixels, blue);
}

// Checking a set reads every page of its file; none of them may stay in the
// game's memory after the load, or every picture of every city would count
// towards it before anything is drawn. Pictures of sizes that are no
// multiple of a page share pages with their neighbours, which the kernel
// maps again around each page read.
TEST_F(ArtCacheTest, ALoadedSetHoldsNoneOfItsPagesUntilTheyAreRead) {
    constexpr int Count = 60;
    const std::vector<std::uint8_t> pixels = Bytes(37 * 29 * 4, 3);
    std::vector<std::string> many;
    for (int i = 0; i < Count; ++i) {
        many.push_back("picture" + std::to_string(i));
    }
    std::vector<ArtCache::PictureView> views;
    for (const std::string& name : many) {
        views.push_back({name, 37, 29, pixels.data()});
    }
    ASSERT_TRUE(cache.Store(Version, Key, views));
    const std::vector<ArtCache::Picture> loaded = cache.Load(Version, Key, many);
    ASSERT_EQ(loaded.size(), many.size());
    const std::uint8_t* first = loaded.front().Pixels.data();
    const std::size_t span = static_cast<std::size_t>(loaded.back().Pixels.data() - first) + pixels.size();
    EXPECT_EQ(Testing::ResidentPages(first, span), 0);
    EXPECT_EQ(loaded[Count / 2].Pixels, pixels);
    EXPECT_GT(Testing::ResidentPages(first, span), 0);
}

struct Damage {
    const char* Name;
    std::function<void(const std::filesystem::path&)> Apply;
};

void FlipByte(const std::filesystem::path& file, std::streamoff at) {
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekg(at);
    const char byte = static_cast<char>(stream.get());
    stream.seekp(at);
    stream.put(static_cast<char>(byte ^ 0x10));
}

TEST_F(ArtCacheTest, AnythingButTheIntactSetLoadsNothing) {
    const std::vector<Damage> damages = {
        {"removed", [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
        {"emptied", [](const std::filesystem::path& file) { std::ofstream(file, std::ios::trunc); }},
        {"cut short",
         [](const std::filesystem::path& file) {
             std::filesystem::resize_file(file, std::filesystem::file_size(file) - 5);
         }},
        {"a pixel changed",
         [](const std::filesystem::path& file) {
             FlipByte(file, static_cast<std::streamoff>(std::filesystem::file_size(file)) - 12);
         }},
        {"its header changed", [](const std::filesystem::path& file) { FlipByte(file, 2); }},
        {"a byte more", [](const std::filesystem::path& file) { std::ofstream(file, std::ios::app) << 'x'; }},
        {"garbage",
         [](const std::filesystem::path& file) { std::ofstream(file, std::ios::trunc) << "not art"; }},
    };
    for (const Damage& damage : damages) {
        StoreBoth();
        damage.Apply(File());
        const Testing::LogCapture log;
        EXPECT_TRUE(cache.Load(Version, Key, names).empty()) << damage.Name;
    }
}

// The sum that checks a kept set reads its bytes in several lanes at once,
// then whole words, then single bytes: a change anywhere, or words swapped
// between lanes, must move it, at every length.
TEST(ArtCacheHashTest, AnyByteChangedOrWordsSwappedMovesTheSum) {
    for (const std::size_t size : {std::size_t{0}, std::size_t{5}, std::size_t{8}, std::size_t{31},
                                   std::size_t{32}, std::size_t{77}, std::size_t{200}}) {
        const std::vector<std::uint8_t> bytes = Bytes(size, 3);
        const std::uint64_t sum = ArtCache::Hash(0, bytes.data(), bytes.size());
        EXPECT_NE(ArtCache::Hash(1, bytes.data(), bytes.size()), sum) << "the seed, at " << size;
        for (std::size_t at = 0; at < size; ++at) {
            std::vector<std::uint8_t> changed = bytes;
            changed[at] ^= 0x01;
            EXPECT_NE(ArtCache::Hash(0, changed.data(), changed.size()), sum)
                << "byte " << at << " of " << size;
        }
        for (std::size_t word = 8; word + 8 <= size; word += 8) {
            std::vector<std::uint8_t> swapped = bytes;
            std::swap_ranges(swapped.begin(), swapped.begin() + 8, swapped.begin() + static_cast<long>(word));
            EXPECT_NE(ArtCache::Hash(0, swapped.data(), swapped.size()), sum) << "words 0 and " << word / 8;
        }
    }
}

// A piece read back through a small buffer is summed in parts: whatever the
// parts, the sum is the one the whole piece has, and the one kept files
// already hold.
TEST(ArtCacheHashTest, APieceSummedInPartsHasTheSumOfTheWhole) {
    std::vector<unsigned char> bytes(5000);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<unsigned char>(i * 131 + 7);
    }
    EXPECT_EQ(ArtCache::Hash(7, bytes.data(), 45), 0x89a8b00cc840396dull);
    EXPECT_EQ(ArtCache::Hash(7, bytes.data(), 1000), 0x83991ceb8107a43eull);
    for (const std::size_t size : {0u, 7u, 31u, 32u, 33u, 64u, 1000u, 5000u}) {
        for (const std::size_t part : {1u, 8u, 31u, 32u, 33u, 4096u}) {
            Game::Assets::StreamHash hash(3, size);
            for (std::size_t at = 0; at < size; at += part) {
                hash.Add(bytes.data() + at, std::min(part, size - at));
            }
            EXPECT_EQ(hash.Sum(), ArtCache::Hash(3, bytes.data(), size)) << size << " in parts of " << part;
        }
    }
}

TEST_F(ArtCacheTest, ASetIsOnlyTakenForItsOwnVersionKeyAndPictures) {
    StoreBoth();
    const Testing::LogCapture log;
    EXPECT_TRUE(cache.Load("v2", Key, names).empty());
    EXPECT_TRUE(cache.Load(Version, Key + 1, names).empty());
    EXPECT_TRUE(cache.Load(Version, Key, {"red"}).empty());
    EXPECT_TRUE(cache.Load(Version, Key, {"red", "green"}).empty());
    EXPECT_TRUE(cache.Load(Version, Key, {"red", "blue", "green"}).empty());
    EXPECT_EQ(cache.Load(Version, Key, names).size(), 2u);
}

TEST_F(ArtCacheTest, StoringANewVersionDropsTheOldOnesAndKeepsItsOtherSets) {
    StoreBoth();
    ASSERT_TRUE(cache.Store(Version, Key + 1, {{redName, 2, 3, red.data()}}));
    ASSERT_TRUE(cache.Store("v2", Key, {{redName, 2, 3, red.data()}}));
    EXPECT_FALSE(std::filesystem::exists(cache.FileOf(Version, Key)));
    EXPECT_FALSE(std::filesystem::exists(cache.FileOf(Version, Key + 1)));
    ASSERT_TRUE(cache.Store("v2", Key + 1, {{redName, 2, 3, red.data()}}));
    EXPECT_TRUE(std::filesystem::exists(cache.FileOf("v2", Key)));
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 2u) << "no partial file is left behind";
}

TEST_F(ArtCacheTest, WithoutAFolderNothingIsKept) {
    const ArtCache none;
    EXPECT_FALSE(none.Enabled());
    EXPECT_FALSE(none.Store(Version, Key, {{redName, 2, 3, red.data()}}));
    EXPECT_TRUE(none.Load(Version, Key, {"red"}).empty());
}

TEST_F(ArtCacheTest, AFolderThatCannotBeMadeOnlyLosesTheCache) {
    std::ofstream(folder.File("file")) << "in the way";
    const ArtCache blocked(std::filesystem::path(folder.File("file")) / "cache");
    const Testing::LogCapture log;
    EXPECT_FALSE(blocked.Store(Version, Key, {{redName, 2, 3, red.data()}}));
    EXPECT_TRUE(log.Contains("[ArtCache]"));
    // Nor can a set kept as it is painted: the pictures have nowhere to go
    // but memory of their own.
    const auto keeping = blocked.BeginKeeping(Version, Key, {{redName, 2, 3}});
    ASSERT_NE(keeping, nullptr);
    EXPECT_EQ(keeping->Place(0), nullptr);
    EXPECT_FALSE(keeping->Finish());
}

std::vector<char> Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files.push_back(entry.path().filename().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// A set written into its file picture by picture, in whatever order they
// are painted, is the very file Store writes, and loads back the same.
TEST_F(ArtCacheTest, ASetKeptAsItIsPaintedIsTheSetStored) {
    StoreBoth();
    const std::vector<char> stored = Contents(File());
    std::filesystem::remove(File());

    const auto keeping = cache.BeginKeeping(Version, Key, {{redName, 2, 3}, {blueName, 1, 1}});
    ASSERT_NE(keeping, nullptr);
    std::copy(blue.begin(), blue.end(), keeping->Place(1));
    const Engine::PixelBuffer bluePixels = keeping->Written(1);
    std::copy(red.begin(), red.end(), keeping->Place(0));
    const Engine::PixelBuffer redPixels = keeping->Written(0);
    EXPECT_FALSE(std::filesystem::exists(File())) << "nothing is in place before the last picture";
    ASSERT_TRUE(keeping->Finish());

    EXPECT_EQ(Contents(File()), stored);
    EXPECT_EQ(redPixels, red);
    EXPECT_EQ(bluePixels, blue);
    EXPECT_EQ(cache.Load(Version, Key, names).size(), 2u);
    EXPECT_EQ(FilesIn(folder.Path()).size(), 1u) << "no partial file is left behind";
}

// A set not finished (the game quit while painting, a picture came out of
// another size) leaves nothing behind, and neither does a copy of the game
// killed while painting; a copy still painting keeps its file.
TEST_F(ArtCacheTest, ASetNotFinishedLeavesNoFile) {
    {
        const auto keeping = cache.BeginKeeping(Version, Key, {{redName, 2, 3}});
        ASSERT_NE(keeping, nullptr);
        std::copy(red.begin(), red.end(), keeping->Place(0));
        EXPECT_EQ(FilesIn(folder.Path()).size(), 1u) << "the file being written";
    }
    EXPECT_TRUE(FilesIn(folder.Path()).empty());
    {
        const Testing::LogCapture log;
        const auto keeping = cache.BeginKeeping(Version, Key, {{redName, 2, 3}});
        ASSERT_NE(keeping, nullptr);
        keeping->Spoil("'red' is not of the size it was asked for");
        EXPECT_FALSE(keeping->Finish());
        EXPECT_TRUE(log.Contains("[ArtCache]"));
    }
    EXPECT_TRUE(FilesIn(folder.Path()).empty());

    const std::string killed = cache.FileOf(Version, Key + 1).filename().string() + ".part999999999";
    const std::string running =
        cache.FileOf(Version, Key + 2).filename().string() + ".part" + std::to_string(::getpid());
    std::ofstream(folder.File(killed)) << "half";
    std::ofstream(folder.File(running)) << "half";
    {
        const auto keeping = cache.BeginKeeping(Version, Key, {{redName, 2, 3}});
        ASSERT_NE(keeping, nullptr);
        EXPECT_NE(keeping->Place(0), nullptr);
    }
    EXPECT_EQ(FilesIn(folder.Path()), std::vector<std::string>{running});
}

// Kept while a window's first frame is drawn, before its painters begin:
// no file is made for the pictures that frame paints; they are held, and
// copied into their places once a picture painted after makes the file,
// which is then the very file Store writes. One let go before its painters
// begin leaves nothing behind.
TEST_F(ArtCacheTest, APostponedSetMakesNoFileUntilBegunAndKeepsWhatWasHeld) {
    StoreBoth();
    const std::vector<char> stored = Contents(File());
    std::filesystem::remove(File());
    {
        const auto keeping = cache.BeginKeeping(Version, Key, {{redName, 2, 3}});
        ASSERT_NE(keeping, nullptr);
        keeping->Postpone();
        EXPECT_EQ(keeping->Place(0), nullptr);
        keeping->Hold(0, red);
    }
    EXPECT_TRUE(FilesIn(folder.Path()).empty());

    const auto keeping = cache.BeginKeeping(Version, Key, {{redName, 2, 3}, {blueName, 1, 1}});
    ASSERT_NE(keeping, nullptr);
    keeping->Postpone();
    EXPECT_EQ(keeping->Place(0), nullptr);
    keeping->Hold(0, red);
    EXPECT_TRUE(FilesIn(folder.Path()).empty());
    keeping->Begin();
    std::copy(blue.begin(), blue.end(), keeping->Place(1));
    ASSERT_TRUE(keeping->Finish());
    EXPECT_EQ(Contents(File()), stored);
}

// Finishing a set hashes every page of its file, and reading each picture
// maps the pages around it again, the ends of pictures let go before among
// them: once it is in place none may stay in the game's memory.
TEST_F(ArtCacheTest, AFinishedSetHoldsNoneOfItsPages) {
    constexpr int Count = 60;
    const std::vector<std::uint8_t> pixels = Bytes(37 * 29 * 4, 3);
    std::vector<ArtCache::Entry> entries;
    for (int i = 0; i < Count; ++i) {
        entries.push_back({"picture" + std::to_string(i), 37, 29});
    }
    const auto keeping = cache.BeginKeeping(Version, Key, entries);
    ASSERT_NE(keeping, nullptr);
    std::vector<Engine::PixelBuffer> written;
    for (int i = 0; i < Count; ++i) {
        std::copy(pixels.begin(), pixels.end(), keeping->Place(static_cast<std::size_t>(i)));
        written.push_back(keeping->Written(static_cast<std::size_t>(i)));
    }
    ASSERT_TRUE(keeping->Finish());
    const std::uint8_t* first = written.front().data();
    const std::size_t span = static_cast<std::size_t>(written.back().data() - first) + pixels.size();
    EXPECT_EQ(Testing::ResidentPages(first, span), 0);
    EXPECT_EQ(written[Count / 2], pixels);
}

// The art and sounds one build gives, to compare builds.
struct Built {
    std::vector<std::string> Sprites;
    std::vector<Engine::PixelBuffer> Pixels;
    std::vector<std::vector<float>> Sounds;
};

AssetManifest SmallManifest() {
    AssetManifest manifest;
    manifest.Resolution = 0.5f;
    manifest.Buildings = {
        {"Building_A", "Building_A_Shadow", "Building_A_UI", "", Game::Assets::CityTheme::London, 0, 2}};
    manifest.Plots = {{"plot_free", AssetManifest::PlotLook::Free}};
    manifest.Boxes = {{"Box_Gold", AssetManifest::BoxLook::Gift}};
    manifest.Sounds = {{"Merge", "Sounds/merge_test"}, {"ButtonClick", "Sounds/click_test"}};
    return manifest;
}

Built Build(const AssetManifest& manifest, const ArtCache& cache) {
    Engine::TextureStore textures;
    Engine::Resources resources{std::filesystem::temp_directory_path()};
    const auto atlas = GeneratedAssets::Build(manifest, textures, resources, cache);
    Built built;
    built.Sprites = atlas->Names();
    for (const std::string& name : built.Sprites) {
        const Engine::TextureStore::Texture* texture = textures.Find(atlas->GetSprite(name)->Texture());
        built.Pixels.push_back(texture != nullptr ? texture->Pixels : Engine::PixelBuffer{});
    }
    for (const AssetManifest::Sound& sound : manifest.Sounds) {
        const auto clip = resources.Load<Engine::AudioClip>(sound.Resource);
        built.Sounds.push_back(clip != nullptr ? clip->Samples() : std::vector<float>{});
    }
    return built;
}

void ExpectSame(const Built& a, const Built& b, const char* what) {
    EXPECT_EQ(a.Sprites, b.Sprites) << what;
    EXPECT_TRUE(a.Pixels == b.Pixels) << what;
    EXPECT_TRUE(a.Sounds == b.Sounds) << what;
}

TEST_F(ArtCacheTest, ABuildGivesTheSameArtAndSoundsFromAnEmptyAFullOrADamagedCache) {
    const AssetManifest manifest = SmallManifest();
    const Built painted = Build(manifest, ArtCache());
    ASSERT_FALSE(painted.Sprites.empty());

    const Built first = Build(manifest, cache);
    ExpectSame(painted, first, "empty cache");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        files.push_back(entry.path());
    }
    ASSERT_EQ(files.size(), 2u) << "the pictures and the sounds are kept";

    {
        const Testing::LogCapture log;
        ExpectSame(painted, Build(manifest, cache), "full cache");
        EXPECT_TRUE(log.Contains("from the cache"));
    }
    for (const std::filesystem::path& file : files) {
        FlipByte(file, static_cast<std::streamoff>(std::filesystem::file_size(file) / 2));
    }
    {
        const Testing::LogCapture log;
        ExpectSame(painted, Build(manifest, cache), "damaged cache");
        EXPECT_TRUE(log.Contains("damaged"));
    }
    const Testing::LogCapture log;
    ExpectSame(painted, Build(manifest, cache), "cache written again");
    EXPECT_TRUE(log.Contains("from the cache"));
}

TEST_F(ArtCacheTest, OtherArtIsPaintedNotTakenFromTheCache) {
    AssetManifest manifest = SmallManifest();
    (void)Build(manifest, cache);
    // A picture that changes with the data under the same name, a new
    // picture, another resolution: each is painted afresh.
    const std::vector<std::function<void(AssetManifest&)>> changes = {
        [](AssetManifest& m) { m.Buildings[0].LevelInCity = 1; },
        [](AssetManifest& m) {
            m.Plots.push_back({"plot_locked", AssetManifest::PlotLook::Locked});
        },
        [](AssetManifest& m) { m.Resolution = 0.75f; },
    };
    for (const auto& change : changes) {
        AssetManifest changed = manifest;
        change(changed);
        const Built painted = Build(changed, ArtCache());
        const Testing::LogCapture log;
        ExpectSame(painted, Build(changed, cache), "changed");
        EXPECT_FALSE(log.Contains("took")) << "painted, not taken";
    }
}

// An output's played form, as simple as one can be: the synthesised mono
// floats at their own rate, as 16-bit samples on `channels` channels,
// handed over a few hundred bytes at a time.
class SixteenBitForm : public Engine::IPlayedForm {
public:
    explicit SixteenBitForm(int channels)
        : mFormat{Game::Assets::Synth::SampleRate, channels, Engine::AudioFormat::Sample::Signed16} {}
    const Engine::AudioFormat& Format() const override { return mFormat; }
    std::optional<std::vector<std::uint8_t>> FromFloats(std::span<const float> samples,
                                                        const Engine::AudioFormat& from) const override {
        std::vector<std::uint8_t> bytes;
        FromFloatsInPieces(samples, from, [&bytes](std::span<const std::uint8_t> piece) {
            bytes.insert(bytes.end(), piece.begin(), piece.end());
            return true;
        });
        return bytes;
    }
    bool FromFloatsInPieces(std::span<const float> samples, const Engine::AudioFormat& from,
                            const std::function<bool(std::span<const std::uint8_t>)>& take) const override {
        EXPECT_EQ(from.Channels, 1);
        constexpr std::size_t PieceSamples = 100;
        for (std::size_t at = 0; at < samples.size(); at += PieceSamples) {
            std::vector<std::uint8_t> piece;
            for (const float sample : samples.subspan(at, std::min(PieceSamples, samples.size() - at))) {
                const auto value = static_cast<std::int16_t>(std::lround(sample * 32767.0f));
                for (int c = 0; c < mFormat.Channels; ++c) {
                    piece.resize(piece.size() + sizeof value);
                    std::memcpy(piece.data() + piece.size() - sizeof value, &value, sizeof value);
                }
            }
            if (!take(piece)) {
                return false;
            }
        }
        return true;
    }

private:
    Engine::AudioFormat mFormat;
};

// A form whose `shortCall`th conversion (counted from 1) comes out one frame
// short, as a converter that is not the same twice would.
class UnsteadyForm : public SixteenBitForm {
public:
    UnsteadyForm(int channels, int shortCall) : SixteenBitForm(channels), mShortCall(shortCall) {}
    bool FromFloatsInPieces(std::span<const float> samples, const Engine::AudioFormat& from,
                            const std::function<bool(std::span<const std::uint8_t>)>& take) const override {
        const bool cut = ++mCalls == mShortCall && !samples.empty();
        return SixteenBitForm::FromFloatsInPieces(cut ? samples.first(samples.size() - 1) : samples, from,
                                                  take);
    }

private:
    int mShortCall;
    mutable std::atomic<int> mCalls{0};
};

struct Sounds {
    std::vector<std::shared_ptr<const Engine::AudioClip>> Clips;
};

Sounds BuildSounds(const AssetManifest& manifest, const ArtCache& cache,
                   const GeneratedAssets::SoundForm& form) {
    Engine::Resources resources{std::filesystem::temp_directory_path()};
    GeneratedAssets::BuildSounds(manifest, resources, cache, form);
    Sounds sounds;
    for (const AssetManifest::Sound& sound : manifest.Sounds) {
        sounds.Clips.push_back(resources.Load<Engine::AudioClip>(sound.Resource));
    }
    return sounds;
}

std::vector<std::uint8_t> BytesOf(const Engine::AudioClip& clip) {
    return {clip.Bytes().begin(), clip.Bytes().end()};
}

std::size_t FileCount(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// Kept in the form the output plays, a sound comes back byte for byte from
// the file, lasts what its floats last (all the headless recorder reads),
// and is made again for an output of another form or from a damaged file.
TEST_F(ArtCacheTest, SoundsAreKeptInTheFormTheyPlayInAndMadeAgainForAnother) {
    const AssetManifest manifest = SmallManifest();
    const Sounds floats = BuildSounds(manifest, ArtCache(), nullptr);
    const auto stereo = std::make_shared<const SixteenBitForm>(2);
    (void)BuildSounds(manifest, cache, stereo);
    ASSERT_EQ(FileCount(folder.Path()), 1u);
    const std::filesystem::path kept = std::filesystem::directory_iterator(folder.Path())->path();

    struct Case {
        const char* What;
        std::function<void()> Before;
        GeneratedAssets::SoundForm Form;
        std::size_t Files;
        const char* Logged;
    };
    const std::vector<Case> cases = {
        {"taken from the file", [] {}, stereo, 1, nullptr},
        {"made for another output", [] {}, std::make_shared<const SixteenBitForm>(4), 2, nullptr},
        {"a damaged file", [&kept] { FlipByte(kept, 200); }, stereo, 2, "[ArtCache]"},
        {"the file made again", [] {}, stereo, 2, nullptr},
    };
    for (const Case& c : cases) {
        c.Before();
        const Testing::LogCapture log;
        const Sounds later = BuildSounds(manifest, cache, c.Form);
        EXPECT_EQ(FileCount(folder.Path()), c.Files) << c.What;
        if (c.Logged != nullptr) {
            EXPECT_TRUE(log.Contains(c.Logged)) << c.What;
        }
        // Made afresh: the first build's clips play from the file damaged here.
        const Sounds expected = BuildSounds(manifest, ArtCache(), c.Form);
        for (std::size_t i = 0; i < later.Clips.size(); ++i) {
            ASSERT_TRUE(later.Clips[i] != nullptr && expected.Clips[i] != nullptr) << c.What;
            EXPECT_EQ(later.Clips[i]->Format(), c.Form->Format()) << c.What;
            EXPECT_TRUE(later.Clips[i]->Samples().empty()) << c.What << ": no floats held";
            EXPECT_EQ(BytesOf(*later.Clips[i]), BytesOf(*expected.Clips[i])) << c.What;
            EXPECT_EQ(later.Clips[i]->Duration(), floats.Clips[i]->Duration()) << c.What;
            EXPECT_EQ(later.Clips[i]->Bytes().size(),
                      floats.Clips[i]->Samples().size() * c.Form->Format().BytesPerFrame())
                << c.What;
        }
    }
}

// A first launch made for an output's form writes its sounds into the kept
// file as soon as the last is made and plays them from there, as a later
// launch does: none stays in memory of its own. With nowhere to keep them
// they play from memory, the same bytes either way.
TEST_F(ArtCacheTest, AStartPlaysItsSoundsFromTheFileItKeepsThemIn) {
    const AssetManifest manifest = SmallManifest();
    const auto form = std::make_shared<const SixteenBitForm>(2);
    const Sounds expected = BuildSounds(manifest, ArtCache(), form);
    std::ofstream(folder.File("file")) << "in the way";
    struct Case {
        const char* What;
        ArtCache Cache;
        bool InFile;
    };
    const std::vector<Case> cases = {
        {"no cache", ArtCache(), false},
        {"a folder that cannot be made", ArtCache(std::filesystem::path(folder.File("file")) / "cache"),
         false},
        {"a cache", ArtCache(folder.File("cache")), true},
    };
    for (const Case& c : cases) {
        Engine::TextureStore textures;
        Engine::Resources resources{std::filesystem::temp_directory_path()};
        const GeneratedAssets::Started started =
            GeneratedAssets::Start(manifest, textures, resources, c.Cache, form);
        std::vector<std::shared_ptr<const Engine::AudioClip>> clips;
        for (const AssetManifest::Sound& sound : manifest.Sounds) {
            clips.push_back(resources.Load<Engine::AudioClip>(sound.Resource));
            ASSERT_NE(clips.back(), nullptr) << c.What;
            EXPECT_EQ(clips.back()->LiesInFile(), c.InFile) << c.What;
        }
        for (const auto& clip : clips) {
            if (c.InFile) {
                EXPECT_EQ(Testing::ResidentPages(clip->Bytes().data(), clip->Bytes().size()), 0)
                    << c.What << ": nothing holds a page of the file until it plays";
            }
        }
        for (std::size_t i = 0; i < clips.size(); ++i) {
            EXPECT_EQ(BytesOf(*clips[i]), BytesOf(*expected.Clips[i])) << c.What;
        }
        started.Painting->AwaitAll();
    }
    EXPECT_EQ(FilesIn(folder.File("cache")).size(), 2u) << "the pictures and the sounds are kept";
    const Testing::LogCapture log;
    const Sounds later = BuildSounds(manifest, ArtCache(folder.File("cache")), form);
    EXPECT_FALSE(log.Contains("[ArtCache]")) << "the set kept is whole";
    for (std::size_t i = 0; i < later.Clips.size(); ++i) {
        EXPECT_TRUE(later.Clips[i]->LiesInFile());
        EXPECT_EQ(BytesOf(*later.Clips[i]), BytesOf(*expected.Clips[i]));
    }
}

// Each sound of a first launch is measured where it is made and made again
// straight into the kept file once all are: one that comes out another size
// the second time spoils the file, and every sound still plays as made,
// from memory, and is kept for the next launch all the same.
TEST_F(ArtCacheTest, ASoundMadeAnotherSizeIntoItsFilePlaysFromMemoryAndIsKeptAllTheSame) {
    const AssetManifest manifest = SmallManifest();
    const Sounds expected = BuildSounds(manifest, ArtCache(), std::make_shared<const SixteenBitForm>(2));
    const auto clips = static_cast<int>(expected.Clips.size());
    ASSERT_GT(clips, 1);
    // After one measure per clip, the first made into the file comes out short.
    const auto form = std::make_shared<const UnsteadyForm>(2, clips + 1);
    Engine::TextureStore textures;
    Engine::Resources resources{std::filesystem::temp_directory_path()};
    const Testing::LogCapture log;
    const GeneratedAssets::Started started =
        GeneratedAssets::Start(manifest, textures, resources, cache, form);
    for (std::size_t i = 0; i < expected.Clips.size(); ++i) {
        const auto clip = resources.Load<Engine::AudioClip>(manifest.Sounds[i].Resource);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(BytesOf(*clip), BytesOf(*expected.Clips[i])) << manifest.Sounds[i].Name;
    }
    started.Painting->AwaitAll();
    EXPECT_TRUE(log.Contains("came out another size"));

    const Testing::LogCapture later;
    const Sounds kept = BuildSounds(manifest, cache, std::make_shared<const SixteenBitForm>(2));
    EXPECT_FALSE(later.Contains("[ArtCache]"));
    for (std::size_t i = 0; i < kept.Clips.size(); ++i) {
        EXPECT_TRUE(kept.Clips[i]->LiesInFile());
        EXPECT_EQ(BytesOf(*kept.Clips[i]), BytesOf(*expected.Clips[i]));
    }
}

// A first launch writes its pictures into the cache as they are painted: a
// later launch takes them, the same pictures; one that quits first keeps
// nothing, and the launch after it paints again.
TEST_F(ArtCacheTest, AStartKeepsItsPicturesAsPaintedAndOneStoppedEarlyKeepsNothing) {
    const AssetManifest manifest = SmallManifest();
    const Built painted = Build(manifest, ArtCache());
    {
        Engine::TextureStore textures;
        Engine::Resources resources{std::filesystem::temp_directory_path()};
        const GeneratedAssets::Started started = GeneratedAssets::Start(manifest, textures, resources, cache);
        started.Painting->Stop();
    }
    EXPECT_TRUE(FilesIn(folder.Path()).empty());
    {
        Engine::TextureStore textures;
        Engine::Resources resources{std::filesystem::temp_directory_path()};
        const Testing::LogCapture log;
        const GeneratedAssets::Started started = GeneratedAssets::Start(manifest, textures, resources, cache);
        EXPECT_TRUE(log.Contains("as the game starts"));
        started.Painting->AwaitAll();
    }
    const Testing::LogCapture log;
    ExpectSame(painted, Build(manifest, cache), "kept as painted");
    EXPECT_TRUE(log.Contains("from the cache"));
}

// A window's start whose painters begin after its first frame: a picture
// that frame draws is painted there and then, making no file; once they
// begin, the set is kept whole, that picture with it.
TEST_F(ArtCacheTest, AStartWhosePaintersBeginLaterKeepsWhatWasDrawnBefore) {
    const AssetManifest manifest = SmallManifest();
    const Built painted = Build(manifest, ArtCache());
    {
        Engine::TextureStore textures;
        Engine::Resources resources{std::filesystem::temp_directory_path()};
        const GeneratedAssets::Started started = GeneratedAssets::Start(
            manifest, textures, resources, cache, {}, Game::Assets::Easel::Threads::Later);
        const auto drawn = started.Atlas->GetSprite("Box_Gold");
        ASSERT_NE(drawn, nullptr);
        ASSERT_NE(textures.Find(drawn->Texture()), nullptr);
        EXPECT_TRUE(FilesIn(folder.Path()).empty());
        started.Painting->Begin();
        started.Painting->AwaitAll();
    }
    const Testing::LogCapture log;
    ExpectSame(painted, Build(manifest, cache), "kept after the first frame");
    EXPECT_TRUE(log.Contains("from the cache"));
}

// A painting that comes out of another size than it was asked for cannot
// go in the place laid out for it: it is drawn as it came out, and the set
// is not kept, so the next launch paints it again.
TEST_F(ArtCacheTest, APictureOfAnotherSizeThanAskedIsDrawnButNotKept) {
    Engine::TextureStore textures;
    Engine::SpriteAtlas atlas("test");
    Engine::Resources resources{std::filesystem::temp_directory_path()};
    Game::Assets::Workshop workshop;
    Game::Assets::SpriteSink sink(textures, atlas, resources, workshop);
    sink.AddSprite(
        "grown",
        [] {
            Game::Assets::Bitmap bitmap(3, 2);
            bitmap.At(2, 1) = {0.5f, 0.0f, 0.0f, 0.5f};
            return bitmap;
        },
        {0.5f, 0.5f}, Game::Assets::SpriteSink::PixelsPerUnit, Game::Assets::SpriteSink::PaintedSize{2, 2});
    const auto keeping = cache.BeginKeeping(Version, Key, *sink.KeptEntries());
    ASSERT_NE(keeping, nullptr);
    sink.KeepInto(keeping);
    const Testing::LogCapture log;
    workshop.Run();
    EXPECT_FALSE(keeping->Finish());
    EXPECT_TRUE(log.Contains("not of the size it was asked for"));
    sink.Register();
    const auto* texture = textures.Find(atlas.GetSprite("grown")->Texture());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width, 3);
    ASSERT_EQ(texture->Pixels.size(), 3u * 2u * 4u);
    EXPECT_EQ(texture->Pixels[(1 * 3 + 2) * 4], 255);
    EXPECT_EQ(texture->Pixels[(1 * 3 + 2) * 4 + 3], 128);
    EXPECT_FALSE(std::filesystem::exists(File()));
}

} // namespace
