#include "assets/DropShadow.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Game::Assets {

namespace {

// Blurs one channel in place with three box passes (close to a Gaussian).
void BlurChannel(std::vector<float>& values, int width, int height, int radius) {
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

} // namespace

DropShadow::DropShadow(int width, int height, float dx, float dy, float blur, Engine::Color shadow)
    : mWidth(width), mHeight(height), mHalfWidth((width + 1) / 2), mHalfHeight((height + 1) / 2), mDx(dx),
      mDy(dy), mBlur(blur), mTone(Bitmap::Premultiply(shadow)),
      mAlpha(static_cast<std::size_t>(mHalfWidth) * static_cast<std::size_t>(mHalfHeight)) {}

void DropShadow::Gather(const Bitmap& band) {
    // A shadow is soft, so its silhouette is blurred at half resolution and
    // read back between samples: a quarter of the work, the same look.
    for (int y = band.RowFrom(); y < band.RowTo(); ++y) {
        for (int x = 0; x < mWidth; ++x) {
            mAlpha[static_cast<std::size_t>(y / 2) * static_cast<std::size_t>(mHalfWidth) +
                   static_cast<std::size_t>(x / 2)] += band.At(x, y).a * 0.25f;
        }
    }
}

void DropShadow::Cast(Bitmap& band) {
    const int w = mHalfWidth;
    const int h = mHalfHeight;
    if (!mBlurred) {
        // Three box passes of radius r spread about as far as a Gaussian of
        // sigma r, so a quarter of the requested blur (at half resolution)
        // makes the edge about `blur` wide.
        BlurChannel(mAlpha, w, h, static_cast<int>(std::lround(mBlur * 0.25f)));
        mBlurred = true;
    }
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
        halfIndex(static_cast<float>(x) + 0.5f - mDx, columns[static_cast<std::size_t>(x)],
                  columnWeights[static_cast<std::size_t>(x)]);
    }
    const auto texel = [&](int x, int y) {
        return x < 0 || y < 0 || x >= w || y >= h
                   ? 0.0f
                   : mAlpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                            static_cast<std::size_t>(x)];
    };
    const Bitmap::Pixel& tone = mTone;
    std::vector<float> upper(static_cast<std::size_t>(w) + 2);
    for (int y = band.RowFrom(); y < band.RowTo(); ++y) {
        int row = 0;
        float ty = 0.0f;
        halfIndex(static_cast<float>(y) + 0.5f - mDy, row, ty);
        if (row + 1 < 0 || row >= h) {
            continue;
        }
        // This row of the shadow, between the two texel rows, one texel of
        // border either side.
        for (int x = -1; x <= w; ++x) {
            upper[static_cast<std::size_t>(x + 1)] = texel(x, row) * (1.0f - ty) + texel(x, row + 1) * ty;
        }
        Bitmap::Pixel* pixels = &band.At(0, y);
        for (int x = 0; x < mWidth; ++x) {
            Bitmap::Pixel& p = pixels[x];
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

} // namespace Game::Assets
