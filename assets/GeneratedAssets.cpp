#include "assets/GeneratedAssets.h"

#include "assets/BackgroundArt.h"
#include "assets/BoxArt.h"
#include "assets/BuildingArt.h"
#include "assets/FrameArt.h"
#include "assets/IconArt.h"
#include "assets/PlotArt.h"
#include "assets/ShipArt.h"
#include "assets/SoundArt.h"
#include "assets/SpriteSink.h"
#include "assets/Workshop.h"
#include "engine/SpriteAtlas.h"
#include "framework/Log.h"

#include <string>

namespace Game::Assets {

namespace {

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

void Report(const Engine::SpriteAtlas& atlas) {
    Utils::Log::Info("[GeneratedAssets] drew " + std::to_string(atlas.SpriteCount()) + " sprites in '" +
                     atlas.Name() + "'");
}

} // namespace

std::shared_ptr<Engine::SpriteAtlas> GeneratedAssets::Build(const AssetManifest& manifest,
                                                            Engine::TextureStore& textures,
                                                            Engine::Resources& resources) {
    auto atlas = std::make_shared<Engine::SpriteAtlas>(AtlasName);
    Workshop workshop;
    // The music is the longest single job: it goes in first.
    SoundArt::Clips clips = SoundArt::Queue(manifest.Sounds, workshop);
    SpriteSink sink(textures, *atlas, resources, workshop, manifest.PixelsPerUnit, manifest.Resolution);
    QueueArt(manifest, sink);
    workshop.Run();
    sink.Register();
    SoundArt::Register(clips, resources);
    Report(*atlas);
    return atlas;
}

std::shared_ptr<Engine::SpriteAtlas> GeneratedAssets::BuildArt(const AssetManifest& manifest,
                                                               Engine::TextureStore& textures,
                                                               Engine::Resources& resources) {
    auto atlas = std::make_shared<Engine::SpriteAtlas>(AtlasName);
    Workshop workshop;
    SpriteSink sink(textures, *atlas, resources, workshop, manifest.PixelsPerUnit, manifest.Resolution);
    QueueArt(manifest, sink);
    workshop.Run();
    sink.Register();
    Report(*atlas);
    return atlas;
}

void GeneratedAssets::BuildSounds(const AssetManifest& manifest, Engine::Resources& resources) {
    Workshop workshop;
    SoundArt::Clips clips = SoundArt::Queue(manifest.Sounds, workshop);
    workshop.Run();
    SoundArt::Register(clips, resources);
}

} // namespace Game::Assets
