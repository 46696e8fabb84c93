#pragma once

#include "assets/ArtCache.h"
#include "assets/AssetManifest.h"
#include "assets/SoundArt.h"

#include <memory>

namespace Game::Assets {

class Easel;
class SpriteSink;

// The art and sounds of a launch that found them not kept, still being made
// while the game runs (GeneratedAssets::Start): its sprites and clips are in
// the atlas and the resources already, over textures and samples awaited
// where they are first drawn or played. Once all is made it is kept in the
// cache.
// Stop (or the last holder letting go) ends the painting early: the
// pictures not begun are then painted when first drawn, and nothing is kept.
class ArtInProgress {
public:
    ArtInProgress(AssetManifest manifest, ArtCache cache);
    ArtInProgress(const ArtInProgress&) = delete;
    ArtInProgress& operator=(const ArtInProgress&) = delete;
    ~ArtInProgress();

    // Every picture is painted (and kept, with a cache).
    bool Finished() const;
    // Starts the painting threads of a start that asked for them later
    // (GeneratedAssets::Start); nothing when they run already.
    void Begin();
    // Waits until every picture is painted and kept.
    void AwaitAll() const;
    // Stops the painting threads; what is drawn later is still painted then.
    void Stop();

private:
    friend class GeneratedAssets;

    AssetManifest mManifest;
    ArtCache mCache;
    std::unique_ptr<SoundArt::Clips> mClips;
    std::unique_ptr<SpriteSink> mSink;
    // The file the pictures are kept in, postponed until Begin; if any.
    std::shared_ptr<ArtCache::Keeping> mKeeping;
    // Last, so it stops before the sink its jobs write into goes.
    std::shared_ptr<Easel> mEasel;
};

} // namespace Game::Assets
