#include "assets/Painter.h"

#include "assets/Colors.h"
#include "assets/Interruption.h"

#include <algorithm>
#include <cmath>

namespace Game::Assets {

namespace {

// Pixels are visited in square tiles, then in smaller blocks: a tile or block
// whose centre lies far enough from the edge is wholly inside or outside, so
// only blocks on the edge pay for a distance per pixel. This holds for any
// distance that grows no faster than the true one (the shapes' distances and
// their unions, intersections, cuts and turns all do); the ellipse's is only
// close away from its edge, hence the extra room in the margins.
constexpr int TileSize = 16;
constexpr int BlockSize = 4;
constexpr float Slack = 1.3f;

inline float EdgeCoverage(float distance, float softness) {
    if (softness <= 1.0f) {
        return std::clamp(0.5f - distance, 0.0f, 1.0f);
    }
    const float t = std::clamp(0.5f - distance / softness, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

} // namespace

Painter::Painter(Bitmap& target, float scale, Engine::Vector2 offset)
    : mTarget(target), mScale(scale > 0.0f ? scale : 1.0f), mOffset(offset) {}

void Painter::Fill(const Shape& shape, Engine::Color color) {
    Cover(shape, color, {}, 0.0f, 1.0f);
}

void Painter::FillSoft(const Shape& shape, Engine::Color color, float softness) {
    Cover(shape, color, {}, 0.0f, std::max(softness, 1.0f));
}

void Painter::FillOutlined(const Shape& shape, Engine::Color fill, Engine::Color outline) {
    Cover(shape, fill, outline, mOutlineWidth, 1.0f);
}

void Painter::FillOutlined(const Shape& shape, Engine::Color fill) {
    FillOutlined(shape, fill, Colors::OutlineOf(fill));
}

void Painter::Stroke(const Shape& shape, Engine::Color color, float width) {
    const float half = width * 0.5f / mScale;
    Cover(shape.Inflate(half).Minus(shape.Inflate(-half)), color, {}, 0.0f, 1.0f);
}

void Painter::Mask(const Shape& shape) {
    const float inverse = 1.0f / mScale;
    const auto distanceAt = [&](float px, float py) {
        return shape.Distance({(px - mOffset.x) * inverse, (py - mOffset.y) * inverse}) * mScale;
    };
    const float margin = static_cast<float>(BlockSize) * 0.7072f * Slack + 1.5f;
    // The blocks lie as they do on the whole picture, whatever band of it
    // is painted, so a band gets the very pixels the whole one would.
    const int rowFrom = mTarget.RowFrom();
    const int rowTo = mTarget.RowTo();
    for (int by = rowFrom / BlockSize * BlockSize; by < rowTo; by += BlockSize) {
        const int ey = std::min(by + BlockSize, mTarget.Height());
        for (int bx = 0; bx < mTarget.Width(); bx += BlockSize) {
            const int ex = std::min(bx + BlockSize, mTarget.Width());
            // Blocks well inside keep everything; blocks well outside lose it.
            const float centre =
                distanceAt(0.5f * static_cast<float>(bx + ex), 0.5f * static_cast<float>(by + ey));
            if (centre < -margin) {
                continue;
            }
            const bool gone = centre > margin;
            for (int y = std::max(by, rowFrom); y < std::min(ey, rowTo); ++y) {
                for (int x = bx; x < ex; ++x) {
                    const float keep = gone ? 0.0f
                                            : EdgeCoverage(distanceAt(static_cast<float>(x) + 0.5f,
                                                                      static_cast<float>(y) + 0.5f),
                                                           1.0f);
                    if (keep < 1.0f) {
                        Bitmap::Pixel& pixel = mTarget.At(x, y);
                        pixel.r *= keep;
                        pixel.g *= keep;
                        pixel.b *= keep;
                        pixel.a *= keep;
                    }
                }
            }
        }
    }
}

void Painter::Cover(const Shape& shape, Engine::Color color, Engine::Color outline, float outlineWidth,
                    float softness) {
    Interruption::Check();
    const bool outlined = outlineWidth > 0.0f && outline.a > 0.0f;
    if (color.a <= 0.0f && !outlined) {
        return;
    }
    if (softness <= 1.0f) {
        if (const std::optional<Shape::BoxForm> box = shape.AsBox()) {
            CoverBox(*box, color, outline, outlined ? outlineWidth : 0.0f);
            return;
        }
    }
    const Bitmap::Pixel fill = Bitmap::Premultiply(color);
    const Bitmap::Pixel ink = Bitmap::Premultiply(outline);
    const float grow = outlined ? outlineWidth : 0.0f;
    const Shape::Bounds& b = shape.GetBounds();
    const float reach = grow + softness + 1.0f;
    const int x0 = std::max(0, static_cast<int>(std::floor(b.MinX * mScale + mOffset.x - reach)));
    const int y0 = std::max(0, static_cast<int>(std::floor(b.MinY * mScale + mOffset.y - reach)));
    const int x1 =
        std::min(mTarget.Width(), static_cast<int>(std::ceil(b.MaxX * mScale + mOffset.x + reach)));
    const int y1 =
        std::min(mTarget.Height(), static_cast<int>(std::ceil(b.MaxY * mScale + mOffset.y + reach)));
    const float inverse = 1.0f / mScale;
    // The distance in pixels from a pixel-space point to the fill's edge.
    const auto distanceAt = [&](float px, float py) {
        const Engine::Vector2 p{(px - mOffset.x) * inverse, (py - mOffset.y) * inverse};
        return shape.Distance(p) * mScale;
    };
    // Inside the fill means inside the outline too; outside the outline means
    // outside the fill.
    const auto marginOf = [&](int size) {
        return static_cast<float>(size) * 0.7072f * Slack + softness + 0.5f;
    };
    const auto solid = [&](int bx, int ex, int by, int ey) {
        for (int y = by; y < ey; ++y) {
            mTarget.BlendRun(bx, ex, y, fill);
        }
    };
    const auto perPixel = [&](int bx, int ex, int by, int ey) {
        for (int y = by; y < ey; ++y) {
            for (int x = bx; x < ex; ++x) {
                const float d = distanceAt(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                if (outlined) {
                    const float around = EdgeCoverage(d - grow, 1.0f);
                    if (around > 0.0f) {
                        mTarget.Blend(x, y, ink, around);
                    }
                }
                const float coverage = EdgeCoverage(d, softness);
                if (coverage > 0.0f && color.a > 0.0f) {
                    mTarget.Blend(x, y, fill, coverage);
                }
            }
        }
    };
    // A band of the picture is covered by the same tiles and blocks as the
    // whole one, each only where it meets the band, so its pixels are the same.
    const int rowFrom = mTarget.RowFrom();
    const int rowTo = mTarget.RowTo();
    const auto block = [&](int bx, int ex, int by, int ey, int size, auto& self) -> void {
        if (ey <= rowFrom || by >= rowTo) {
            return;
        }
        const int ry0 = std::max(by, rowFrom);
        const int ry1 = std::min(ey, rowTo);
        const float centre =
            distanceAt(0.5f * static_cast<float>(bx + ex), 0.5f * static_cast<float>(by + ey));
        const float margin = marginOf(size);
        if (centre - grow > margin) {
            return;
        }
        if (centre < -margin) {
            // Wholly inside the fill. The outline under it is hidden when the
            // fill is opaque; otherwise it shows through, as it should.
            if (outlined && color.a < 1.0f) {
                for (int y = ry0; y < ry1; ++y) {
                    mTarget.BlendRun(bx, ex, y, ink);
                }
            }
            if (color.a > 0.0f) {
                solid(bx, ex, ry0, ry1);
            }
            return;
        }
        if (outlined && centre - grow < -margin && centre > margin) {
            // Wholly in the outline's ring.
            for (int y = ry0; y < ry1; ++y) {
                mTarget.BlendRun(bx, ex, y, ink);
            }
            return;
        }
        if (size <= BlockSize) {
            perPixel(bx, ex, ry0, ry1);
            return;
        }
        const int half = size / 4 >= BlockSize ? size / 4 : BlockSize;
        for (int sy = by; sy < ey; sy += half) {
            for (int sx = bx; sx < ex; sx += half) {
                self(sx, std::min(sx + half, ex), sy, std::min(sy + half, ey), half, self);
            }
        }
    };
    const int firstTile = rowFrom > y0 ? y0 + (rowFrom - y0) / TileSize * TileSize : y0;
    for (int ty = firstTile; ty < std::min(y1, rowTo); ty += TileSize) {
        for (int tx = x0; tx < x1; tx += TileSize) {
            block(tx, std::min(tx + TileSize, x1), ty, std::min(ty + TileSize, y1), TileSize, block);
        }
    }
}

void Painter::CoverBox(const Shape::BoxForm& box, Engine::Color color, Engine::Color outline,
                       float outlineWidth) {
    Interruption::Check();
    const Bitmap::Pixel fill = Bitmap::Premultiply(color);
    const Bitmap::Pixel ink = Bitmap::Premultiply(outline);
    const bool hasFill = color.a > 0.0f;
    const bool outlined = outlineWidth > 0.0f && outline.a > 0.0f;
    const float grow = outlined ? outlineWidth : 0.0f;
    // In pixels.
    const float cx = box.Centre.x * mScale + mOffset.x;
    const float cy = box.Centre.y * mScale + mOffset.y;
    const float hx = box.Half.x * mScale;
    const float hy = box.Half.y * mScale;
    const float r = std::clamp(box.Radius * mScale, 0.0f, std::min(hx, hy));
    const float reach = grow + 1.0f;
    const int x0 = std::max(0, static_cast<int>(std::floor(cx - hx - reach)));
    const int x1 = std::min(mTarget.Width(), static_cast<int>(std::ceil(cx + hx + reach)));
    const int y0 = std::max(0, static_cast<int>(std::floor(cy - hy - reach)));
    const int y1 = std::min(mTarget.Height(), static_cast<int>(std::ceil(cy + hy + reach)));
    // Growing the box keeps where its corners begin, so one test serves the
    // fill and its outline.
    const float straightX = hx - r;
    const float straightY = hy - r;
    // Each row on its own: a band paints only its rows.
    for (int y = std::max(y0, mTarget.RowFrom()); y < std::min(y1, mTarget.RowTo()); ++y) {
        const float dy = std::fabs(static_cast<float>(y) + 0.5f - cy);
        const bool straightRow = dy <= straightY;
        // The run of this row that the fill covers whole, if any.
        int runFrom = x1;
        int runTo = x1;
        if (hasFill && straightRow && dy - hy <= -0.5f) {
            runFrom = std::max(x0, static_cast<int>(std::ceil(cx - hx + 0.5f - 0.5f)));
            runTo = std::min(x1, static_cast<int>(std::floor(cx + hx - 0.5f - 0.5f)) + 1);
            if (runTo <= runFrom) {
                runFrom = runTo = x1;
            }
        }
        for (int x = x0; x < x1; ++x) {
            if (x == runFrom) {
                if (outlined && color.a < 1.0f) {
                    mTarget.BlendRun(runFrom, runTo, y, ink);
                }
                mTarget.BlendRun(runFrom, runTo, y, fill);
                x = runTo - 1;
                continue;
            }
            const float dx = std::fabs(static_cast<float>(x) + 0.5f - cx);
            float d;
            if (straightRow || dx <= straightX) {
                d = std::max(dx - hx, dy - hy);
            } else {
                const float ex = dx - straightX;
                const float ey = dy - straightY;
                d = std::sqrt(ex * ex + ey * ey) - r;
            }
            if (outlined) {
                const float around = EdgeCoverage(d - grow, 1.0f);
                if (around > 0.0f) {
                    mTarget.Blend(x, y, ink, around);
                }
            }
            if (hasFill) {
                const float coverage = EdgeCoverage(d, 1.0f);
                if (coverage > 0.0f) {
                    mTarget.Blend(x, y, fill, coverage);
                }
            }
        }
    }
}

} // namespace Game::Assets
