#pragma once

#include "assets/AssetManifest.h"

#include <memory>

namespace Engine {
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
// Nothing is read from disk and nothing binary ships with the game.
class GeneratedAssets {
public:
    static constexpr const char* AtlasName = "AtlasMega";

    static std::shared_ptr<Engine::SpriteAtlas>
    Build(const AssetManifest& manifest, Engine::TextureStore& textures, Engine::Resources& resources);
    // The two halves, for start-ups and tests that need only one.
    static std::shared_ptr<Engine::SpriteAtlas>
    BuildArt(const AssetManifest& manifest, Engine::TextureStore& textures, Engine::Resources& resources);
    static void BuildSounds(const AssetManifest& manifest, Engine::Resources& resources);
};

} // namespace Game::Assets
