#pragma once

#include "engine/Color.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Game::Assets {

// A picture being drawn: floats per channel with the colour premultiplied by
// alpha, so that coverage blending, blurring and scaling stay exact and edges
// never pick up a dark fringe. Rows run from the top down, x to the right,
// the way the texture store wants the finished pixels.
class Bitmap {
public:
    struct Pixel {
        float r = 0.0f;
        float g = 0.0f;
        float b = 0.0f;
        float a = 0.0f;
    };

    Bitmap() = default;
    // A transparent picture; sizes below 1 become 1.
    Bitmap(int width, int height);
    // A band of a taller picture: only its rows [rowFrom, rowTo) are held,
    // and only they are painted, at the coordinates they have in the whole
    // picture, so a big picture can be painted a few rows at a time with
    // the same pixels as whole. Pixels are read and written only inside the
    // band. Filling shapes, drawing other pictures onto it, Grey and
    // ShadeRightOf work on a band; AddDropShadow reaches across the whole
    // picture and needs it whole.
    Bitmap(int width, int height, int rowFrom, int rowTo);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    // The rows held: all of them unless the picture is a band.
    int RowFrom() const { return mRowFrom; }
    int RowTo() const { return mRowTo; }
    bool IsBand() const { return mRowFrom > 0 || mRowTo < mHeight; }
    Pixel& At(int x, int y) { return mPixels[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return mPixels[Index(x, y)]; }

    // Lays a premultiplied colour over one pixel with the given coverage (0..1).
    void Blend(int x, int y, const Pixel& premultiplied, float coverage) {
        Pixel& p = mPixels[Index(x, y)];
        const float keep = 1.0f - premultiplied.a * coverage;
        p.r = premultiplied.r * coverage + p.r * keep;
        p.g = premultiplied.g * coverage + p.g * keep;
        p.b = premultiplied.b * coverage + p.b * keep;
        p.a = premultiplied.a * coverage + p.a * keep;
    }
    // The same along a run of pixels in one row, fully covered.
    void BlendRun(int x0, int x1, int y, const Pixel& premultiplied);
    static Pixel Premultiply(Engine::Color color);
    // The straight colour of a pixel; transparent black where nothing is drawn.
    Engine::Color ColorAt(int x, int y) const;

    // Draws `source` with its top-left corner at (x, y), scaled, sampled
    // bilinearly when it is enlarged and averaged over its footprint when it
    // is reduced, so small copies of big pictures keep their thin lines.
    void Draw(const Bitmap& source, float x, float y, float scale, float opacity = 1.0f);

    // Puts a soft copy of the picture's silhouette under it, moved by
    // (dx, dy) pixels and blurred over about `blur` pixels: the one soft
    // shadow every sprite casts.
    void AddDropShadow(float dx, float dy, float blur, Engine::Color shadow);
    // Turns everything drawn into a flat silhouette of `tone`, keeping a faint
    // trace of the light and dark parts so the shape still reads.
    void Grey(Engine::Color tone, float detail);
    // Multiplies the colour of every pixel right of column x0 (and at it, by
    // the column's fraction) by `factor`: the one light-to-dark step.
    void ShadeRightOf(float x0, float factor);

    // The finished pixels: RGBA8, straight alpha, rows from the top (the
    // band's rows, for a band).
    std::vector<std::uint8_t> ToRgba8() const;
    void ToRgba8(std::uint8_t* out) const;
    // The size of this picture reduced to `scale` (below 1) of its width and height.
    static int ReducedSize(int size, float scale);
    // Rows [keptFrom, keptTo) of this picture reduced to `scale`, exactly as
    // Draw(*this, 0, 0, scale) lays them on a transparent picture of
    // ReducedSize, written as ToRgba8 writes them, a row of
    // ReducedSize(Width()) pixels after another. The picture (or band) must
    // hold the rows ReducedRows says those rows read.
    void ReduceToRgba8(float scale, int keptFrom, int keptTo, std::uint8_t* out) const;
    // The rows [from, to) of a picture `height` tall that its reduced rows
    // [keptFrom, keptTo) are averaged from.
    static std::pair<int, int> ReducedRows(int height, float scale, int keptFrom, int keptTo);

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y - mRowFrom) * static_cast<std::size_t>(mWidth) +
               static_cast<std::size_t>(x);
    }

    int mWidth = 0;
    int mHeight = 0;
    int mRowFrom = 0;
    int mRowTo = 0;
    std::vector<Pixel> mPixels;
};

} // namespace Game::Assets
