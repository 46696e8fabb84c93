#include "scene/SceneArt.h"

#include "assets/GeneratedAssets.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/TextureStore.h"
#include "framework/Log.h"
#include "scene/SceneLayout.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Game::Scenes {

SceneArt::SceneArt(Engine::Runtime& runtime, Assets::AssetManifest manifest, Assets::ArtCache cache,
                   std::shared_ptr<Assets::ArtInProgress> painting)
    : mRuntime(runtime), mManifest(std::move(manifest)), mCache(std::move(cache)),
      mPainting(std::move(painting)) {}

SceneArt::~SceneArt() {
    if (mPainting) {
        mPainting->Stop();
    }
}

void SceneArt::AwaitPainting() const {
    if (mPainting) {
        mPainting->AwaitAll();
    }
}

void SceneArt::Start() {
    SetUpdating(true);
}

void SceneArt::Update(float deltaTime) {
    (void)deltaTime;
    // The first Update is in the scene's first frame; by the next that
    // frame is on screen. Not in a paused frame: leaving is one, and a game
    // in the background paints nothing until the player is back.
    if (!mPaintingBegun && mPainting) {
        if (mFirstFrameUpdated && !mRuntime.IsPaused()) {
            mPainting->Begin();
            mPaintingBegun = true;
        }
        mFirstFrameUpdated = true;
    }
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

namespace {

// Buildings painted in one part: they are most of the art.
constexpr std::size_t BuildingsPerPart = 12;

// The manifest in parts, each painted and moved over before the next, so
// the painter's working memory is that of one part: the ships, plots and
// boxes, each city, then the buildings a dozen at a time. Every part also
// paints the few fixed icons and frames, which the art always draws.
std::vector<Assets::AssetManifest> Parts(const Assets::AssetManifest& whole) {
    Assets::AssetManifest empty = whole;
    empty.Buildings.clear();
    empty.Plots.clear();
    empty.Boxes.clear();
    empty.Ships.clear();
    empty.Cities.clear();
    empty.Sounds.clear();
    std::vector<Assets::AssetManifest> parts;
    Assets::AssetManifest& first = parts.emplace_back(empty);
    first.Plots = whole.Plots;
    first.Boxes = whole.Boxes;
    first.Ships = whole.Ships;
    // A city's background is the largest painting by far.
    for (const Assets::AssetManifest::City& city : whole.Cities) {
        parts.emplace_back(empty).Cities = {city};
    }
    for (std::size_t from = 0; from < whole.Buildings.size(); from += BuildingsPerPart) {
        Assets::AssetManifest& part = parts.emplace_back(empty);
        const auto begin = whole.Buildings.begin() + static_cast<std::ptrdiff_t>(from);
        part.Buildings.assign(begin, begin + static_cast<std::ptrdiff_t>(
                                                 std::min(BuildingsPerPart, whole.Buildings.size() - from)));
    }
    return parts;
}

} // namespace

void SceneArt::Redraw(float resolution) {
    if (resolution <= mManifest.Resolution) {
        return;
    }
    mManifest.Resolution = resolution;
    // Each part is painted into a store of its own and moved over picture by
    // picture before the next is painted, so the finer art never sits beside
    // the whole of the coarser one; the sprites, the atlas and the resources
    // the scene holds stay as they are.
    const std::vector<Assets::AssetManifest> parts = Parts(mManifest);
    for (const Assets::AssetManifest& part : parts) {
        Engine::TextureStore finer;
        Engine::Resources unused{std::filesystem::path()};
        Assets::GeneratedAssets::BuildArt(part, finer, unused, mCache);
        mRuntime.Textures().RefineFrom(std::move(finer));
    }
    Utils::Log::Info("[SceneArt] the art is drawn again at " + std::to_string(resolution) +
                     " of its pixels for a " + std::to_string(mSeenWidth) + "x" +
                     std::to_string(mSeenHeight) + " window, in " + std::to_string(parts.size()) + " parts");
}

} // namespace Game::Scenes
