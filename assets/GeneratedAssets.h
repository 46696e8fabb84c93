#pragma once

#include "assets/ArtCache.h"
#include "assets/ArtInProgress.h"
#include "assets/AssetManifest.h"
#include "assets/Easel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class IPlayedForm;
class Resources;
class SpriteAtlas;
class TextureStore;
} // namespace Engine

namespace Game::Assets {

// The one entry point of the generated art and sound, run once at start-up
// before anything takes a sprite or a clip:
// - every sprite the manifest names, and the fixed icons and frames of
//   SpriteNames, drawn into the texture store and gathered in the atlas
//   "AtlasMega" (returned);
// - the city backgrounds as sprites at "Sprites/" + their names and the box
//   materials at "Materials/" + their names, in the resources;
// - every sound of the table as an AudioClip at its resource path.
// Nothing binary ships with the game. With a cache, the finished pictures
// are kept there once painted and taken from it at later launches, keyed by
// ArtKey: a set painted by other art code, for other names or another
// resolution is never taken, and one that is missing or damaged is painted
// again (and kept again), so the pictures are the same either way.
// The sounds are made in `sounds`, the played form of the output they are
// for, when there is one (kept per form: another output's form makes them
// again), else in floats.
class GeneratedAssets {
public:
    using SoundForm = std::shared_ptr<const Engine::IPlayedForm>;

    static constexpr const char* AtlasName = "AtlasMega";

    static std::shared_ptr<Engine::SpriteAtlas>
    Build(const AssetManifest& manifest, Engine::TextureStore& textures, Engine::Resources& resources,
          const ArtCache& cache = {}, const SoundForm& sounds = {});
    // The same for a window's start: the pictures are taken from the cache,
    // or else painted on background threads while the game goes on, each
    // awaited where it is first drawn, and kept once all are painted. The
    // sounds are ready when it returns. With `painters` Later the threads
    // wait for ArtInProgress::Begin (a window begins them once its first
    // frame is shown); what is drawn before is painted where it is drawn.
    struct Started {
        std::shared_ptr<Engine::SpriteAtlas> Atlas;
        std::shared_ptr<ArtInProgress> Painting;
    };
    static Started Start(const AssetManifest& manifest, Engine::TextureStore& textures,
                         Engine::Resources& resources, const ArtCache& cache = {},
                         const SoundForm& sounds = {}, Easel::Threads painters = Easel::Threads::AtOnce);
    // The two halves, for start-ups and tests that need only one.
    static std::shared_ptr<Engine::SpriteAtlas> BuildArt(const AssetManifest& manifest,
                                                         Engine::TextureStore& textures,
                                                         Engine::Resources& resources,
                                                         const ArtCache& cache = {});
    static void BuildSounds(const AssetManifest& manifest, Engine::Resources& resources,
                            const ArtCache& cache = {}, const SoundForm& sounds = {});

    // The version of the art code this game was built with: a hash of the
    // sources in assets/, so any change to how a picture is painted makes
    // every kept picture stale.
    static std::string ArtVersion();
    // What the pictures of `manifest` are painted from besides the code:
    // every field of the manifest but its sounds.
    static std::uint64_t ArtKey(const AssetManifest& manifest);
};

} // namespace Game::Assets
