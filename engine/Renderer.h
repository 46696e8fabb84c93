#pragma once

#include "engine/Color.h"
#include "engine/Component.h"

namespace Engine {

// Something drawn in the world (not on a canvas): a sprite, a world-space
// label. Drawing order is by world z first, far first, where a larger z lies
// further from the camera, so a building dragged to z 0 is drawn over the
// board behind it at z 0.1 and up; renderers at the same z are drawn by sort
// order, lower first; ties keep creation order. DrawOrder::World lists them so.
class Renderer : public Component {
public:
    int SortOrder() const { return mSortOrder; }
    void SetSortOrder(int order) { mSortOrder = order; }

    Color GetColor() const { return mColor; }
    void SetColor(Color color) { mColor = color; }
    float Alpha() const { return mColor.a; }
    void SetAlpha(float alpha) { mColor.a = alpha; }

    // Active in the hierarchy, enabled, not being destroyed.
    bool IsVisible() const { return IsActiveAndEnabled(); }

private:
    int mSortOrder = 0;
    Color mColor;
};

} // namespace Engine
