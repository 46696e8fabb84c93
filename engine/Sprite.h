#pragma once

#include "engine/Rect.h"
#include "engine/SpriteBorder.h"
#include "engine/TextureId.h"
#include "engine/Vector2.h"

#include <string>

namespace Engine {

// A piece of a texture that a renderer or an image draws: where it lies in the
// texture (pixels), how many of its pixels make one world unit, and its pivot
// (0..1 of its own size; the point that sits at the object's position). Sprites
// are immutable assets, shared by every renderer that shows them.
//
// A frame (a panel, a bubble, a button) also has a border: the pixels of its
// edges that a sliced Image keeps at their own size however large it is
// drawn, so rounded corners and outlines stay as they were painted while the
// middle stretches.
class Sprite {
public:
    using Border = SpriteBorder;

    // A border that does not fit the rectangle (negative, or edges that
    // overlap) is logged and dropped.
    Sprite(std::string name, TextureId texture, Rect pixelRect, float pixelsPerUnit = 100.0f,
           Vector2 pivot = {0.5f, 0.5f}, Border border = {});

    const std::string& Name() const { return mName; }
    TextureId Texture() const { return mTexture; }
    // Where the sprite lies in its texture, in pixels.
    const Rect& PixelRect() const { return mPixelRect; }
    float PixelsPerUnit() const { return mPixelsPerUnit; }
    Vector2 Pivot() const { return mPivot; }
    const Border& GetBorder() const { return mBorder; }

    // The sprite's size in world units at scale 1: pixels over pixels per unit.
    Vector2 WorldSize() const { return mPixelRect.Size() / mPixelsPerUnit; }
    // Its rectangle in the object's local space, the pivot at the origin.
    Rect LocalBounds() const;

private:
    std::string mName;
    TextureId mTexture;
    Rect mPixelRect;
    float mPixelsPerUnit;
    Vector2 mPivot;
    Border mBorder;
};

} // namespace Engine
