#include "assets/GeneratedAssets.h"

#include "assets/ArtVersion.h"
#include "assets/BackgroundArt.h"
#include "assets/BoxArt.h"
#include "assets/BuildingArt.h"
#include "assets/Easel.h"
#include "assets/FrameArt.h"
#include "assets/IconArt.h"
#include "assets/PlotArt.h"
#include "assets/ShipArt.h"
#include "assets/SoundArt.h"
#include "assets/SpriteSink.h"
#include "assets/Synth.h"
#include "assets/Workshop.h"
#include "engine/IPlayedForm.h"
#include "engine/SpriteAtlas.h"
#include "framework/Log.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <string>

namespace Game::Assets {

namespace {

constexpr unsigned BackgroundThreads = 3;

void QueueArt(const AssetManifest& manifest, SpriteSink& sink) {
    // The biggest pictures first, so the workshop's threads finish together.
    BackgroundArt::Draw(manifest.Cities, sink);
    BuildingArt::Draw(manifest.Buildings, sink);
    ShipArt::Draw(manifest.Ships, sink);
    PlotArt::Draw(manifest.Plots, sink);
    BoxArt::Draw(manifest.Boxes, sink);
    IconArt::Draw(sink);
    FrameArt::Draw(sink);
}

void Report(const Engine::SpriteAtlas& atlas, bool kept) {
    Utils::Log::Info(std::string("[GeneratedAssets] ") + (kept ? "took " : "drew ") +
                     std::to_string(atlas.SpriteCount()) + " sprites in '" + atlas.Name() + "'" +
                     (kept ? " from the cache" : ""));
}

// Every value a picture is painted from goes into the key, one field after
// another with a separator, so two manifests never run together.
class KeyWriter {
public:
    KeyWriter& operator<<(const std::string& text) {
        mHash = ArtCache::Hash(mHash, text);
        mHash = ArtCache::Hash(mHash, "|", 1);
        return *this;
    }
    KeyWriter& operator<<(int value) { return *this << std::to_string(value); }
    KeyWriter& operator<<(float value) { return *this << std::to_string(value); }
    std::uint64_t Hash() const { return mHash; }

private:
    std::uint64_t mHash = 0;
};

// The sets the cache holds for one build: the pictures and the sounds, each
// taken from the cache when it holds them intact and made (and kept) when
// not, so what the game gets is the same either way.
class KeptSets {
public:
    KeptSets(const ArtCache& cache, const AssetManifest& manifest, SoundArt::Form sounds = {})
        : mCache(cache), mManifest(manifest), mSoundForm(std::move(sounds)) {}

    // Jobs of `making` go into `workshop` unless the cache fills the set.
    void Pictures(SpriteSink& sink, Workshop& making, Workshop& workshop) {
        mPicturesKept = mCache.Enabled() &&
                        sink.Fill(mCache.Load(GeneratedAssets::ArtVersion(), PicturesKey(), sink.Names()));
        if (mPicturesKept) {
            return;
        }
        // Each picture goes into the file to keep as soon as it is painted,
        // so the finished ones are not all held until the last is done.
        if (mCache.Enabled()) {
            if (std::optional<std::vector<ArtCache::Entry>> entries = sink.KeptEntries()) {
                mKeeping =
                    mCache.BeginKeeping(GeneratedAssets::ArtVersion(), PicturesKey(), std::move(*entries));
                if (mKeeping != nullptr) {
                    sink.KeepInto(mKeeping);
                }
            }
        }
        workshop.Take(std::move(making));
    }
    void Sounds(SoundArt::Clips& clips, Workshop& making, Workshop& workshop) {
        mSoundsKept = mCache.Enabled() && SoundArt::Fill(clips,
                                                         mCache.Load(GeneratedAssets::ArtVersion(),
                                                                     SoundsKey(), SoundArt::Names(clips)),
                                                         mSoundForm);
        if (mSoundsKept) {
            return;
        }
        if (!mCache.Enabled() || !mSoundForm || clips.empty()) {
            workshop.Take(std::move(making));
            return;
        }
        // A clip's size is known only once it is made: each job makes its
        // clip in floats and measures it, and the last one lays the file
        // out, brings every clip into the played form straight into it and
        // keeps it; the clips play from there, so the made sounds are held
        // only in floats, and only until the last is made.
        mSoundsTogether = true;
        for (SoundArt::Clip& clip : clips) {
            clip.ShapeWhenPlaced = true;
        }
        const auto left = std::make_shared<std::atomic<std::size_t>>(making.Count());
        for (std::function<void()>& job : making.Release()) {
            workshop.Add([this, &clips, left, job = std::move(job)] {
                job();
                if (left->fetch_sub(1) == 1) {
                    mSoundsPlaced = SoundArt::PlaceKept(clips, mCache, GeneratedAssets::ArtVersion(),
                                                        SoundsKey(), mSoundForm);
                }
            });
        }
    }
    // After the workshop has run: what was made is kept for the next launch.
    void KeepMade(const SpriteSink* sink, const SoundArt::Clips* clips) const {
        if (!mCache.Enabled()) {
            return;
        }
        if (sink != nullptr && !mPicturesKept) {
            if (mKeeping != nullptr) {
                mKeeping->Finish();
            } else {
                mCache.Store(GeneratedAssets::ArtVersion(), PicturesKey(), sink->Pictures());
            }
        }
        if (clips != nullptr && !mSoundsKept && !mSoundsPlaced) {
            const std::vector<ArtCache::PictureView> sounds = SoundArt::Kept(*clips, mSoundForm);
            if (!sounds.empty() || clips->empty()) {
                mCache.Store(GeneratedAssets::ArtVersion(), SoundsKey(), sounds);
            }
        }
    }
    bool PicturesKept() const { return mPicturesKept; }
    const std::shared_ptr<ArtCache::Keeping>& Keeping() const { return mKeeping; }
    bool SoundsKept() const { return mSoundsKept; }
    // The made clips are placed in their kept file once all are made.
    bool SoundsTogether() const { return mSoundsTogether; }

private:
    std::uint64_t PicturesKey() const { return GeneratedAssets::ArtKey(mManifest); }
    std::uint64_t SoundsKey() const {
        KeyWriter key;
        key << "sounds" << Synth::SampleRate;
        if (mSoundForm) {
            // Kept in the form they play in: another output's makes them again.
            key << "played as" << mSoundForm->Format().Describe();
        }
        for (const AssetManifest::Sound& sound : mManifest.Sounds) {
            key << sound.Name << sound.Resource;
        }
        return key.Hash();
    }

    const ArtCache& mCache;
    const AssetManifest& mManifest;
    SoundArt::Form mSoundForm;
    bool mPicturesKept = false;
    bool mSoundsKept = false;
    bool mSoundsTogether = false;
    std::atomic<bool> mSoundsPlaced{false};
    // The file the pictures are written into as they are painted, if any.
    std::shared_ptr<ArtCache::Keeping> mKeeping;
};

} // namespace

std::shared_ptr<Engine::SpriteAtlas> GeneratedAssets::Build(const AssetManifest& manifest,
                                                            Engine::TextureStore& textures,
                                                            Engine::Resources& resources,
                                                            const ArtCache& cache, const SoundForm& sounds) {
    auto atlas = std::make_shared<Engine::SpriteAtlas>(AtlasName);
    KeptSets kept(cache, manifest, sounds);
    Workshop workshop;
    // The music is the longest single job: it goes in first.
    Workshop synthesis;
    SoundArt::Clips clips = SoundArt::Queue(manifest.Sounds, synthesis, sounds);
    kept.Sounds(clips, synthesis, workshop);
    Workshop painting;
    SpriteSink sink(textures, *atlas, resources, painting, manifest.PixelsPerUnit, manifest.Resolution);
    QueueArt(manifest, sink);
    kept.Pictures(sink, painting, workshop);
    workshop.Run();
    kept.KeepMade(&sink, &clips);
    sink.Register();
    SoundArt::Register(clips, resources, sounds);
    Report(*atlas, kept.PicturesKept());
    return atlas;
}

GeneratedAssets::Started GeneratedAssets::Start(const AssetManifest& manifest, Engine::TextureStore& textures,
                                                Engine::Resources& resources, const ArtCache& cache,
                                                const SoundForm& sounds, Easel::Threads painters) {
    Started started{std::make_shared<Engine::SpriteAtlas>(AtlasName),
                    std::make_shared<ArtInProgress>(manifest, cache)};
    ArtInProgress& art = *started.Painting;
    // The sounds' jobs first: the music is the longest single one.
    Workshop synthesis;
    art.mClips = std::make_unique<SoundArt::Clips>(SoundArt::Queue(manifest.Sounds, synthesis, sounds));
    Workshop painting;
    art.mSink = std::make_unique<SpriteSink>(textures, *started.Atlas, resources, painting,
                                             manifest.PixelsPerUnit, manifest.Resolution);
    QueueArt(manifest, *art.mSink);
    const auto keeping = std::make_shared<KeptSets>(art.mCache, art.mManifest, sounds);
    KeptSets& kept = *keeping;
    Workshop making;
    kept.Sounds(*art.mClips, synthesis, making);
    const std::size_t firstPicture = making.Count();
    kept.Pictures(*art.mSink, painting, making);
    if (painters == Easel::Threads::Later && kept.Keeping() != nullptr) {
        // Its file is made once the painters begin.
        art.mKeeping = kept.Keeping();
        art.mKeeping->Postpone();
    }
    if (making.Count() > 0) {
        // One core is left to the game's frames. Nothing waits for most of
        // the art, and each thread holds a picture being painted in floats,
        // so a few threads keep the peak down at little cost.
        const unsigned threads = std::clamp(Workshop::UsableCores() - 1, 1u, BackgroundThreads);
        art.mEasel = std::make_shared<Easel>(
            making.Release(), threads,
            [&art, keeping] { keeping->KeepMade(art.mSink.get(), art.mClips.get()); }, painters);
    }
    if (kept.SoundsKept()) {
        SoundArt::Register(*art.mClips, resources, sounds);
    } else {
        SoundArt::RegisterPainting(*art.mClips, resources, art.mEasel, 0, started.Painting, sounds,
                                   kept.SoundsTogether());
    }
    if (kept.PicturesKept()) {
        art.mSink->Register();
        Report(*started.Atlas, true);
    } else {
        art.mSink->RegisterPainting(art.mEasel, firstPicture, started.Painting);
        Utils::Log::Info("[GeneratedAssets] painting " + std::to_string(started.Atlas->SpriteCount()) +
                         " sprites in '" + started.Atlas->Name() + "' as the game starts");
    }
    return started;
}

std::shared_ptr<Engine::SpriteAtlas> GeneratedAssets::BuildArt(const AssetManifest& manifest,
                                                               Engine::TextureStore& textures,
                                                               Engine::Resources& resources,
                                                               const ArtCache& cache) {
    auto atlas = std::make_shared<Engine::SpriteAtlas>(AtlasName);
    KeptSets kept(cache, manifest);
    Workshop workshop;
    Workshop painting;
    SpriteSink sink(textures, *atlas, resources, painting, manifest.PixelsPerUnit, manifest.Resolution);
    QueueArt(manifest, sink);
    kept.Pictures(sink, painting, workshop);
    workshop.Run();
    kept.KeepMade(&sink, nullptr);
    sink.Register();
    Report(*atlas, kept.PicturesKept());
    return atlas;
}

void GeneratedAssets::BuildSounds(const AssetManifest& manifest, Engine::Resources& resources,
                                  const ArtCache& cache, const SoundForm& sounds) {
    KeptSets kept(cache, manifest, sounds);
    Workshop workshop;
    Workshop synthesis;
    SoundArt::Clips clips = SoundArt::Queue(manifest.Sounds, synthesis, sounds);
    kept.Sounds(clips, synthesis, workshop);
    workshop.Run();
    kept.KeepMade(nullptr, &clips);
    SoundArt::Register(clips, resources, sounds);
}

std::string GeneratedAssets::ArtVersion() {
    return QUAYVALE_ART_VERSION;
}

std::uint64_t GeneratedAssets::ArtKey(const AssetManifest& manifest) {
    KeyWriter key;
    key << manifest.PixelsPerUnit << manifest.Resolution;
    key << static_cast<int>(manifest.Buildings.size());
    for (const AssetManifest::Building& b : manifest.Buildings) {
        key << b.Sprite << b.ShadowSprite << b.UISprite << b.LockedSprite << static_cast<int>(b.City)
            << b.LevelInCity << b.CityLevels;
    }
    key << static_cast<int>(manifest.Plots.size());
    for (const AssetManifest::Plot& plot : manifest.Plots) {
        key << plot.Sprite << static_cast<int>(plot.Look);
    }
    key << static_cast<int>(manifest.Boxes.size());
    for (const AssetManifest::Box& box : manifest.Boxes) {
        key << box.Sprite << static_cast<int>(box.Look);
    }
    key << static_cast<int>(manifest.Ships.size());
    for (const AssetManifest::Ship& ship : manifest.Ships) {
        key << ship.UISprite << ship.GameSprite << ship.Rank << ship.Ranks;
    }
    key << static_cast<int>(manifest.Cities.size());
    for (const AssetManifest::City& city : manifest.Cities) {
        key << static_cast<int>(city.Theme) << city.MapSprite << city.LockedSprite << city.Background;
    }
    return key.Hash();
}

} // namespace Game::Assets
