#pragma once

#include "assets/ArtCache.h"
#include "assets/ArtInProgress.h"
#include "assets/AssetManifest.h"
#include "engine/Component.h"

#include <memory>

namespace Engine {
class Runtime;
}

namespace Game::Scenes {

// Keeps the generated art sharp as the window grows. The art is painted for
// the window it starts in, at the share of its pixels that window's height
// needs (SceneLayout::ArtResolution); once the window has held a taller size
// for a few frames (a drag of its edge passes through many), every picture is
// painted again at the share the new height needs and refines its texture in
// place, so every sprite, image and material over it stays as it is. It never
// paints coarser: a window that shrinks again keeps the finer art.
class SceneArt : public Engine::Component {
public:
    // Frames a new size must hold before the art is painted for it.
    static constexpr int SettleFrames = 15;

    // `manifest` is what the art was painted from, at its Resolution; the
    // finer art is kept in `cache` as well, and taken from it when it is there.
    // `painting` is the start's art while it is still painted: its painters
    // begin in the first frame after the scene's first, unpaused, so nothing
    // paints beside that frame, and they stop with the scene, whatever is
    // not painted yet then painted as it is drawn.
    SceneArt(Engine::Runtime& runtime, Assets::AssetManifest manifest, Assets::ArtCache cache = {},
             std::shared_ptr<Assets::ArtInProgress> painting = nullptr);
    ~SceneArt() override;

    // The share of the reference pixels the art holds now.
    float Resolution() const { return mManifest.Resolution; }
    // Paints the art again at `resolution` if that is finer than it is now.
    void Redraw(float resolution);
    // Waits until the start's art is all painted and kept (at once when it
    // was taken from the cache).
    void AwaitPainting() const;

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    Engine::Runtime& mRuntime;
    Assets::AssetManifest mManifest;
    Assets::ArtCache mCache;
    std::shared_ptr<Assets::ArtInProgress> mPainting;
    int mSeenWidth = 0;
    int mSeenHeight = 0;
    int mHeldFrames = 0;
    bool mFirstFrameUpdated = false;
    bool mPaintingBegun = false;
};

} // namespace Game::Scenes
