/*
 * Stores, composites, scales and exports premultiplied float pixels, either for a whole picture or
 * for a band of its rows. Painting comes first, through blended runs and through draws of other
 * bitmaps that are clipped to the rows held here. Shading, greying and the drop shadow then rework
 * what has been painted, and the export divides alpha back out as it writes bytes. A reduced copy
 * can be exported directly, without an intermediate bitmap, by repeating the arithmetic of the
 * ordinary reducing draw. Those two paths must stay in step, down to the order of their float
 * operations, or their bytes may differ.
 */
#include "assets/Bitmap.h"

#include "assets/DropShadow.h"
#include "assets/Interruption.h"
#include "framework/Log.h"

#include <algorithm>
#include <cmath>

namespace Game::Assets {

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Adding 0.5 before the cast rounds to nearest. Premultiplied red 0.25 at alpha 0.5 gives 0.25 *
// 510 = 127.5, stored as 128. The caps at 255 and 1 keep rounding overshoot from leaving the
// byte's range.
void WriteRgba8(const Bitmap::Pixel& p, std::uint8_t* out) {
    // Straight colour again; where nothing is drawn the bytes stay zero.
    const float inverse = p.a > 0.0f ? 255.0f / p.a : 0.0f;
    out[0] = static_cast<std::uint8_t>(std::min(p.r * inverse, 255.0f) + 0.5f);
    out[1] = static_cast<std::uint8_t>(std::min(p.g * inverse, 255.0f) + 0.5f);
    out[2] = static_cast<std::uint8_t>(std::min(p.b * inverse, 255.0f) + 0.5f);
    out[3] = static_cast<std::uint8_t>(std::min(p.a, 1.0f) * 255.0f + 0.5f);
}

} // namespace

Bitmap::Bitmap(int width, int height) : Bitmap(width, height, 0, std::max(height, 1)) {}

// Each initializer uses the ones before it, so the members must stay declared in this order. The
// clamps leave at least one row held: height 100 with rows [120, 130) becomes [99, 100).
Bitmap::Bitmap(int width, int height, int rowFrom, int rowTo)
    : mWidth(std::max(width, 1)), mHeight(std::max(height, 1)), mRowFrom(std::clamp(rowFrom, 0, mHeight - 1)),
      mRowTo(std::clamp(rowTo, mRowFrom + 1, mHeight)),
      mPixels(static_cast<std::size_t>(mWidth) * static_cast<std::size_t>(mRowTo - mRowFrom)) {}

// Only alpha is clamped; colour channels above 1 pass through, scaled by alpha.
Bitmap::Pixel Bitmap::Premultiply(Engine::Color color) {
    const float a = Clamp01(color.a);
    return {color.r * a, color.g * a, color.b * a, a};
}

// Covers columns [x0, x1) without clipping, so the caller must keep the run inside the width and y
// among the held rows.
void Bitmap::BlendRun(int x0, int x1, int y, const Pixel& premultiplied) {
    Pixel* row = &mPixels[Index(0, y)];
    // At full alpha nothing underneath would survive the blend, so the run is simply overwritten.
    if (premultiplied.a >= 1.0f) {
        std::fill(row + x0, row + x1, premultiplied);
        return;
    }
    const float keep = 1.0f - premultiplied.a;
    for (int x = x0; x < x1; ++x) {
        Pixel& p = row[x];
        p.r = premultiplied.r + p.r * keep;
        p.g = premultiplied.g + p.g * keep;
        p.b = premultiplied.b + p.b * keep;
        p.a = premultiplied.a + p.a * keep;
    }
}

Engine::Color Bitmap::ColorAt(int x, int y) const {
    const Pixel& p = At(x, y);
    if (p.a <= 0.0f) {
        return Engine::Color::Clear();
    }
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

void Bitmap::Draw(const Bitmap& source, float x, float y, float scale, float opacity) {
    Interruption::Check();
    // Written as a negated comparison so that a NaN scale is turned away along with zero and
    // negative ones.
    if (!(scale > 0.0f) || opacity <= 0.0f) {
        return;
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(x)));
    // Clipping to the held rows while keeping whole-picture coordinates is what makes a band
    // receive the same pixels as the full picture.
    const int y0 = std::max(mRowFrom, static_cast<int>(std::floor(y)));
    const int x1 = std::min(mWidth, static_cast<int>(std::ceil(x + source.mWidth * scale)));
    const int y1 = std::min(mRowTo, static_cast<int>(std::ceil(y + source.mHeight * scale)));
    const float inverse = 1.0f / scale;
    for (int dy = y0; dy < y1; ++dy) {
        for (int dx = x0; dx < x1; ++dx) {
            Pixel sum;
            if (scale >= 1.0f) {
                // Enlarged: bilinear between the four nearest source pixels.
                const float sx = (dx + 0.5f - x) * inverse - 0.5f;
                // The halves map pixel centre to pixel centre. At scale 2 and offset 0, target
                // pixel 0 lands at -0.25, so floor gives -1 and a fraction of 0.75; a plain cast
                // would give 0 and a negative fraction.
                const float sy = (dy + 0.5f - y) * inverse - 0.5f;
                const int ix = static_cast<int>(std::floor(sx));
                const int iy = static_cast<int>(std::floor(sy));
                const float fx = sx - ix;
                const float fy = sy - iy;
                for (int j = 0; j < 2; ++j) {
                    for (int i = 0; i < 2; ++i) {
                        const int px = ix + i;
                        const int py = iy + j;
                        if (px < 0 || py < 0 || px >= source.mWidth || py >= source.mHeight) {
                            // Neighbours outside the source count as transparent and their weight
                            // is not shared out, so an enlarged picture fades at its borders.
                            continue;
                        }
                        const float w = (i ? fx : 1.0f - fx) * (j ? fy : 1.0f - fy);
                        const Pixel& s = source.At(px, py);
                        sum.r += s.r * w;
                        sum.g += s.g * w;
                        sum.b += s.b * w;
                        sum.a += s.a * w;
                    }
                }
            } else {
                // Reduced: the average over the pixel's footprint in the source,
                // edge pixels weighted by how much of them it covers.
                const float sx0 = (dx - x) * inverse;
                // At scale 0.4 a target pixel spans 2.5 source pixels. Pixel 1 at offset 0 covers
                // 2.5 to 5: half of column 2 and all of columns 3 and 4.
                const float sx1 = sx0 + inverse;
                const float sy0 = (dy - y) * inverse;
                const float sy1 = sy0 + inverse;
                const int ix0 = std::max(0, static_cast<int>(std::floor(sx0)));
                const int ix1 = std::min(source.mWidth, static_cast<int>(std::ceil(sx1)));
                const int iy0 = std::max(0, static_cast<int>(std::floor(sy0)));
                const int iy1 = std::min(source.mHeight, static_cast<int>(std::ceil(sy1)));
                for (int py = iy0; py < iy1; ++py) {
                    const float wy = std::min(sy1, py + 1.0f) - std::max(sy0, static_cast<float>(py));
                    for (int px = ix0; px < ix1; ++px) {
                        const float wx = std::min(sx1, px + 1.0f) - std::max(sx0, static_cast<float>(px));
                        const float w = wx * wy;
                        const Pixel& s = source.At(px, py);
                        sum.r += s.r * w;
                        sum.g += s.g * w;
                        sum.b += s.b * w;
                        sum.a += s.a * w;
                    }
                }
                // The weights of a full footprint add up to 1 / scale², so this turns the sum into
                // an average. A footprint hanging over the source's edge still divides by its full
                // area and comes out partly transparent.
                const float area = scale * scale;
                sum.r *= area;
                sum.g *= area;
                sum.b *= area;
                sum.a *= area;
            }
            const float a = Clamp01(sum.a * opacity);
            if (a <= 0.0f) {
                continue;
            }
            Pixel& d = mPixels[Index(dx, dy)];
            const float keep = 1.0f - a;
            d.r = sum.r * opacity + d.r * keep;
            d.g = sum.g * opacity + d.g * keep;
            d.b = sum.b * opacity + d.b * keep;
            d.a = a + d.a * keep;
        }
    }
}

void Bitmap::AddDropShadow(float dx, float dy, float blur, Engine::Color shadow) {
    Interruption::Check();
    // A band is left unchanged, with only the log entry to show for it.
    if (IsBand()) {
        Utils::Log::Error("[Bitmap] a drop shadow needs the whole picture, not a band of it");
        return;
    }
    DropShadow cast(mWidth, mHeight, dx, dy, blur, shadow);
    cast.Gather(*this);
    cast.Cast(*this);
}

void Bitmap::Grey(Engine::Color tone, float detail) {
    for (Pixel& p : mPixels) {
        if (p.a <= 0.0f) {
            continue;
        }
        // Dividing by alpha gives the straight colour's luminance, so half-covered edge pixels get
        // the same tone as the inside. With detail 0.1, luminance 0.8 lifts the tone by 0.03.
        // Alpha is kept, and the tone's own alpha is not used.
        const float luminance = (0.30f * p.r + 0.59f * p.g + 0.11f * p.b) / p.a;
        const float lift = (luminance - 0.5f) * detail;
        p.r = Clamp01(tone.r + lift) * p.a;
        p.g = Clamp01(tone.g + lift) * p.a;
        p.b = Clamp01(tone.b + lift) * p.a;
    }
}

void Bitmap::ShadeRightOf(float x0, float factor) {
    const int first = std::clamp(static_cast<int>(std::floor(x0)), 0, mWidth);
    std::vector<float> factors(static_cast<std::size_t>(mWidth - first));
    for (int x = first; x < mWidth; ++x) {
        // For x0 = 10.25 and factor 0.8, column 10 is 0.75 inside and gets 0.85; later columns get
        // the full 0.8. An x0 at or past the width leaves no columns to shade.
        const float inside = Clamp01(static_cast<float>(x) + 1.0f - x0);
        factors[static_cast<std::size_t>(x - first)] = 1.0f + (factor - 1.0f) * inside;
    }
    for (int y = mRowFrom; y < mRowTo; ++y) {
        Pixel* row = &mPixels[Index(0, y)];
        for (int x = first; x < mWidth; ++x) {
            const float f = factors[static_cast<std::size_t>(x - first)];
            row[x].r *= f;
            row[x].g *= f;
            row[x].b *= f;
        }
    }
}

std::vector<std::uint8_t> Bitmap::ToRgba8() const {
    std::vector<std::uint8_t> bytes(mPixels.size() * 4);
    ToRgba8(bytes.data());
    return bytes;
}

// The caller provides four bytes for each held pixel.
void Bitmap::ToRgba8(std::uint8_t* out) const {
    for (const Pixel& p : mPixels) {
        WriteRgba8(p, out);
        out += 4;
    }
}

// Rounds up so a partly covered last pixel is kept: 5 at scale 0.5 gives 3, the last one averaging
// a single source pixel with empty space.
int Bitmap::ReducedSize(int size, float scale) {
    return static_cast<int>(std::ceil(static_cast<float>(size) * scale));
}

std::pair<int, int> Bitmap::ReducedRows(int height, float scale, int keptFrom, int keptTo) {
    // As Draw finds a reduced pixel's footprint.
    const float inverse = 1.0f / scale;
    const float first = static_cast<float>(keptFrom) * inverse;
    // Summed this way, not as keptTo * inverse, to round exactly as the reduction's own row ends
    // do. At scale 0.4, kept row 0 reads [0, 3) and kept rows [1, 3) read [2, 8), so neighbouring
    // bands both need source row 2.
    const float last = static_cast<float>(keptTo - 1) * inverse + inverse;
    return {std::max(0, static_cast<int>(std::floor(first))),
            std::min(height, static_cast<int>(std::ceil(last)))};
}

// The scale must be above zero, as it is not checked here, and `out` needs four bytes for each
// reduced pixel of the kept rows.
void Bitmap::ReduceToRgba8(float scale, int keptFrom, int keptTo, std::uint8_t* out) const {
    Interruption::Check();
    // Draw's reduction at (0, 0), full opacity, over transparent pixels:
    // the same sums in the same order, so the same bytes.
    const int keptWidth = ReducedSize(mWidth, scale);
    const float inverse = 1.0f / scale;
    const float area = scale * scale;
    for (int dy = keptFrom; dy < keptTo; ++dy) {
        const float sy0 = static_cast<float>(dy) * inverse;
        const float sy1 = sy0 + inverse;
        const int iy0 = std::max(0, static_cast<int>(std::floor(sy0)));
        const int iy1 = std::min(mHeight, static_cast<int>(std::ceil(sy1)));
        // The output pointer advances in the loop header so that the early continue for empty
        // pixels moves it too.
        for (int dx = 0; dx < keptWidth; ++dx, out += 4) {
            const float sx0 = static_cast<float>(dx) * inverse;
            const float sx1 = sx0 + inverse;
            const int ix0 = std::max(0, static_cast<int>(std::floor(sx0)));
            const int ix1 = std::min(mWidth, static_cast<int>(std::ceil(sx1)));
            Pixel sum;
            for (int py = iy0; py < iy1; ++py) {
                const float wy = std::min(sy1, py + 1.0f) - std::max(sy0, static_cast<float>(py));
                for (int px = ix0; px < ix1; ++px) {
                    const float wx = std::min(sx1, px + 1.0f) - std::max(sx0, static_cast<float>(px));
                    const float w = wx * wy;
                    const Pixel& s = At(px, py);
                    sum.r += s.r * w;
                    sum.g += s.g * w;
                    sum.b += s.b * w;
                    sum.a += s.a * w;
                }
            }
            sum.r *= area;
            sum.g *= area;
            sum.b *= area;
            sum.a *= area;
            const float a = Clamp01(sum.a);
            if (a <= 0.0f) {
                std::fill(out, out + 4, std::uint8_t{0});
                continue;
            }
            // Draw stores the clamped alpha, so the division back to straight colour has to use it
            // here as well.
            sum.a = a;
            WriteRgba8(sum, out);
        }
    }
}

} // namespace Game::Assets
