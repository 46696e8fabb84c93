#include "scene/SceneArt.h"

#include "assets/GeneratedAssets.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/TextureStore.h"
#include "framework/Log.h"
#include "scene/SceneLayout.h"

#include <utility>

namespace Game::Scenes {

SceneArt::SceneArt(Engine::Runtime& runtime, Assets::AssetManifest manifest)
    : mRuntime(runtime), mManifest(std::move(manifest)) {}

void SceneArt::Start() {
    SetUpdating(true);
}

void SceneArt::Update(float deltaTime) {
    (void)deltaTime;
    const Engine::Screen& screen = mRuntime.GetScreen();
    if (screen.Width() != mSeenWidth || screen.Height() != mSeenHeight) {
        mSeenWidth = screen.Width();
        mSeenHeight = screen.Height();
        mHeldFrames = 0;
        return;
    }
    if (mHeldFrames < SettleFrames && ++mHeldFrames == SettleFrames) {
        Redraw(SceneLayout::ArtResolution(mSeenHeight));
    }
}

void SceneArt::Redraw(float resolution) {
    if (resolution <= mManifest.Resolution) {
        return;
    }
    mManifest.Resolution = resolution;
    // Painted into a store of its own, then moved over picture by picture:
    // the sprites, the atlas and the resources the scene holds stay.
    Engine::TextureStore finer;
    Engine::Resources unused{std::filesystem::path()};
    Assets::GeneratedAssets::BuildArt(mManifest, finer, unused);
    const std::size_t refined = mRuntime.Textures().RefineFrom(std::move(finer));
    Utils::Log::Info("[SceneArt] the art is drawn again at " + std::to_string(resolution) + " of its pixels for a " +
                     std::to_string(mSeenWidth) + "x" + std::to_string(mSeenHeight) + " window (" +
                     std::to_string(refined) + " pictures)");
}

} // namespace Game::Scenes
