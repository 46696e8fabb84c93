#pragma once

#include "assets/Bitmap.h"
#include "assets/Shape.h"
#include "engine/Color.h"
#include "engine/Vector2.h"

namespace Game::Assets {

// Fills shapes into a bitmap with anti-aliased edges: each pixel's coverage
// comes from the shape's distance at its centre. Shapes are given in the
// painter's own units, mapped to pixels by one scale and offset, so the same
// drawing code makes a big field sprite and a small window icon.
//
// The house style is built in: FillOutlined puts the thin darker outline
// round a shape, with the same width in pixels at every scale.
class Painter {
public:
    // Pixel = unit × scale + offset.
    explicit Painter(Bitmap& target, float scale = 1.0f, Engine::Vector2 offset = {});

    Bitmap& Target() { return mTarget; }
    float Scale() const { return mScale; }
    // The outline width in pixels (default 3).
    float OutlineWidth() const { return mOutlineWidth; }
    void SetOutlineWidth(float pixels) { mOutlineWidth = pixels; }
    // One pixel in the painter's units.
    float Pixel() const { return 1.0f / mScale; }

    void Fill(const Shape& shape, Engine::Color color);
    // A soft-edged fill whose edge fades over `softness` pixels: shadows and glows.
    void FillSoft(const Shape& shape, Engine::Color color, float softness);
    // The shape in `fill` inside an outline in `outline`. Meant for opaque fills.
    void FillOutlined(const Shape& shape, Engine::Color fill, Engine::Color outline);
    void FillOutlined(const Shape& shape, Engine::Color fill);
    // A line of `width` pixels along the shape's edge, half inside, half outside.
    void Stroke(const Shape& shape, Engine::Color color, float width);
    // Keeps what is drawn inside the shape and fades out everything else, so
    // a scene can be cut to a card's rounded corners.
    void Mask(const Shape& shape);

private:
    // Coverage of the shape in `color`, with an edge ramp of `softness`
    // pixels (1 for a crisp anti-aliased edge); with an outline width, the
    // shape grown by that much goes under it in `outline`, both from one
    // distance per pixel.
    void Cover(const Shape& shape, Engine::Color color, Engine::Color outline, float outlineWidth,
               float softness);
    // The same for a plain rounded rectangle, row by row: its distance is
    // the larger of two straight-line ones except in its corners.
    void CoverBox(const Shape::BoxForm& box, Engine::Color color, Engine::Color outline, float outlineWidth);

    Bitmap& mTarget;
    float mScale;
    Engine::Vector2 mOffset;
    float mOutlineWidth = 3.0f;
};

} // namespace Game::Assets
