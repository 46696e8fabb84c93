#pragma once

#include "engine/Component.h"
#include "engine/Vector2.h"

#include <functional>
#include <vector>

namespace Engine {

class GameObject;
class Graphic;
class Screen;

// A screen-space layer of UI, drawn over the world. Its units are screen
// pixels: the world corners of any widget under it are pixel positions,
// origin bottom-left, y up, the same space as the pointer.
//
// A root canvas (one with no canvas above it) covers the screen: its
// RectTransform is sized and placed on the screen at Awake, at OnEnable and
// by UIInput at the start of every frame, so a resized window is followed. A
// canvas under another canvas is just a rectangle in its parent's layout, but
// it is its own layer: it sorts by its own sort order and its subtree is not
// drawn by the canvas above.
//
// Canvases are drawn in sort order, lower first (DrawOrder::Canvases); the
// widgets of one canvas in hierarchy order, parents before children, earlier
// siblings first, so what comes later is on top. Clicks go the other way.
//
// With a reference resolution the canvas scales its layout the way the game's
// art was laid out (1280×2272): the canvas rectangle is the screen divided by
// the scale factor and its scale is the factor, so layout numbers stay those
// of the reference screen while world corners stay in pixels.
class Canvas : public Component {
public:
    // How the scale factor follows a screen of another shape than the
    // reference.
    enum class ScaleMode {
        // A blend of the width's and the height's ratio (SetReferenceResolution's
        // `match`): one side of the reference may fall off the screen.
        MatchWidthOrHeight,
        // The smaller ratio: the whole reference layout is on the screen, and
        // the canvas grows past it on the screen's longer side.
        Expand,
    };

    // The screen belongs to the Runtime, which outlives the scene.
    explicit Canvas(const Screen& screen) : mScreen(screen) {}

    int SortOrder() const { return mSortOrder; }
    void SetSortOrder(int order) { mSortOrder = order; }

    // Zero (the default) turns scaling off: one layout unit is one pixel.
    // `match` 0 follows the width, 1 the height, in between a blend of the two
    // (on a log scale, so halving one and doubling the other cancel out).
    void SetReferenceResolution(Vector2 resolution, float match = 0.0f);
    Vector2 ReferenceResolution() const { return mReferenceResolution; }
    ScaleMode GetScaleMode() const { return mScaleMode; }
    void SetScaleMode(ScaleMode mode);
    float ScaleFactor() const;

    // No canvas above this one.
    bool IsRootCanvas() const;
    // Sizes a root canvas to the screen; nothing for a nested one.
    void FitToScreen();

    // Calls `visit` for each object this canvas draws, in drawing order: the
    // canvas's own object, then its descendants, skipping inactive objects and
    // the subtrees of nested canvases (their own layers).
    void ForEachObject(const std::function<void(GameObject&)>& visit) const;
    // The graphics to draw, in drawing order: active and enabled ones only.
    std::vector<Graphic*> Graphics() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    const Screen& mScreen;
    int mSortOrder = 0;
    Vector2 mReferenceResolution;
    float mMatch = 0.0f;
    ScaleMode mScaleMode = ScaleMode::MatchWidthOrHeight;
};

} // namespace Engine
