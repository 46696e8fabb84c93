#include "assets/Bitmap.h"

#include "assets/Interruption.h"
#include "framework/Log.h"

#include <algorithm>
#include <cmath>

namespace Game::Assets {

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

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

Bitmap::Bitmap(int width, int height, int rowFrom, int rowTo)
    : mWidth(std::max(width, 1)), mHeight(std::max(height, 1)), mRowFrom(std::clamp(rowFrom, 0, mHeight - 1)),
      mRowTo(std::clamp(rowTo, mRowFrom + 1, mHeight)),
      mPixels(static_cast<std::size_t>(mWidth) * static_cast<std::size_t>(mRowTo - mRowFrom)) {}

Bitmap::Pixel Bitmap::Premultiply(Engine::Color color) {
    const float a = Clamp01(color.a);
    return {color.r * a, color.g * a, color.b * a, a};
}

void Bitmap::BlendRun(int x0, int x1, int y, const Pixel& premultiplied) {
    Pixel* row = &mPixels[Index(0, y)];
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
    if (!(scale > 0.0f) || opacity <= 0.0f) {
        return;
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(x)));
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

void Bitmap::BlurChannel(std::vector<float>& values, int width, int height, int radius) {
    if (radius <= 0) {
        return;
    }
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    std::vector<float> line(static_cast<std::size_t>(width));
    std::vector<float> sums(static_cast<std::size_t>(width));
    std::vector<float> out(values.size());
    const auto at = [width](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    };
    for (int round = 0; round < 3; ++round) {
        // Along each row, a running sum over the window; outside is empty.
        for (int y = 0; y < height; ++y) {
            float sum = 0.0f;
            for (int x = 0; x <= std::min(radius, width - 1); ++x) {
                sum += values[at(x, y)];
            }
            for (int x = 0; x < width; ++x) {
                line[static_cast<std::size_t>(x)] = sum * scale;
                if (x + radius + 1 < width) {
                    sum += values[at(x + radius + 1, y)];
                }
                if (x - radius >= 0) {
                    sum -= values[at(x - radius, y)];
                }
            }
            std::copy(line.begin(), line.end(), values.begin() + static_cast<std::ptrdiff_t>(at(0, y)));
        }
        // Down the columns, all at once, row by row so memory is read in order.
        std::fill(sums.begin(), sums.end(), 0.0f);
        for (int y = 0; y <= std::min(radius, height - 1); ++y) {
            for (int x = 0; x < width; ++x) {
                sums[static_cast<std::size_t>(x)] += values[at(x, y)];
            }
        }
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                out[at(x, y)] = sums[static_cast<std::size_t>(x)] * scale;
            }
            if (y + radius + 1 < height) {
                for (int x = 0; x < width; ++x) {
                    sums[static_cast<std::size_t>(x)] += values[at(x, y + radius + 1)];
                }
            }
            if (y - radius >= 0) {
                for (int x = 0; x < width; ++x) {
                    sums[static_cast<std::size_t>(x)] -= values[at(x, y - radius)];
                }
            }
        }
        values.swap(out);
    }
}

void Bitmap::AddDropShadow(float dx, float dy, float blur, Engine::Color shadow) {
    Interruption::Check();
    if (IsBand()) {
        Utils::Log::Error("[Bitmap] a drop shadow needs the whole picture, not a band of it");
        return;
    }
    // A shadow is soft, so its silhouette is blurred at half resolution and
    // read back between samples: a quarter of the work, the same look.
    const int w = (mWidth + 1) / 2;
    const int h = (mHeight + 1) / 2;
    std::vector<float> alpha(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < mHeight; ++y) {
        for (int x = 0; x < mWidth; ++x) {
            alpha[static_cast<std::size_t>(y / 2) * static_cast<std::size_t>(w) +
                  static_cast<std::size_t>(x / 2)] += mPixels[Index(x, y)].a * 0.25f;
        }
    }
    // Three box passes of radius r spread about as far as a Gaussian of
    // sigma r, so a quarter of the requested blur (at half resolution) makes
    // the edge about `blur` wide.
    BlurChannel(alpha, w, h, static_cast<int>(std::lround(blur * 0.25f)));
    // Read back bilinearly, in half-resolution texels. Each column's pair of
    // texels and weight is the same on every row, so it is worked out once.
    const auto halfIndex = [](float full, int& first, float& weight) {
        const float f = full * 0.5f - 0.5f;
        const float floor = std::floor(f);
        first = static_cast<int>(floor);
        weight = f - floor;
    };
    std::vector<int> columns(static_cast<std::size_t>(mWidth));
    std::vector<float> columnWeights(static_cast<std::size_t>(mWidth));
    for (int x = 0; x < mWidth; ++x) {
        halfIndex(static_cast<float>(x) + 0.5f - dx, columns[static_cast<std::size_t>(x)],
                  columnWeights[static_cast<std::size_t>(x)]);
    }
    const auto texel = [&](int x, int y) {
        return x < 0 || y < 0 || x >= w || y >= h
                   ? 0.0f
                   : alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                           static_cast<std::size_t>(x)];
    };
    const Pixel tone = Premultiply(shadow);
    std::vector<float> upper(static_cast<std::size_t>(w) + 2);
    for (int y = 0; y < mHeight; ++y) {
        int row = 0;
        float ty = 0.0f;
        halfIndex(static_cast<float>(y) + 0.5f - dy, row, ty);
        if (row + 1 < 0 || row >= h) {
            continue;
        }
        // This row of the shadow, between the two texel rows, one texel of
        // border either side.
        for (int x = -1; x <= w; ++x) {
            upper[static_cast<std::size_t>(x + 1)] = texel(x, row) * (1.0f - ty) + texel(x, row + 1) * ty;
        }
        Pixel* pixels = &mPixels[Index(0, y)];
        for (int x = 0; x < mWidth; ++x) {
            Pixel& p = pixels[x];
            if (p.a >= 1.0f) {
                continue;
            }
            const int column = columns[static_cast<std::size_t>(x)];
            if (column + 1 < -1 || column > w) {
                continue;
            }
            const float tx = columnWeights[static_cast<std::size_t>(x)];
            const float a = column + 1 >= 0 ? upper[static_cast<std::size_t>(column + 1)] : 0.0f;
            const float b = column + 2 <= w + 1 ? upper[static_cast<std::size_t>(column + 2)] : 0.0f;
            const float s = a + (b - a) * tx;
            const float under = s * (1.0f - p.a);
            p.r += tone.r * under;
            p.g += tone.g * under;
            p.b += tone.b * under;
            p.a += tone.a * under;
        }
    }
}

void Bitmap::Grey(Engine::Color tone, float detail) {
    for (Pixel& p : mPixels) {
        if (p.a <= 0.0f) {
            continue;
        }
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

void Bitmap::ToRgba8(std::uint8_t* out) const {
    for (const Pixel& p : mPixels) {
        WriteRgba8(p, out);
        out += 4;
    }
}

int Bitmap::ReducedSize(int size, float scale) {
    return static_cast<int>(std::ceil(static_cast<float>(size) * scale));
}

std::pair<int, int> Bitmap::ReducedRows(int height, float scale, int keptFrom, int keptTo) {
    // As Draw finds a reduced pixel's footprint.
    const float inverse = 1.0f / scale;
    const float first = static_cast<float>(keptFrom) * inverse;
    const float last = static_cast<float>(keptTo - 1) * inverse + inverse;
    return {std::max(0, static_cast<int>(std::floor(first))),
            std::min(height, static_cast<int>(std::ceil(last)))};
}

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
            sum.a = a;
            WriteRgba8(sum, out);
        }
    }
}

} // namespace Game::Assets
