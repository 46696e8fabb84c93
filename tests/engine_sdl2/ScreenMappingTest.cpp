#include "engine/backends/sdl2/ScreenMapping.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using Engine::ScreenMapping;
using Engine::Vector2;

TEST(ScreenMappingTest, MouseLandsOnThePixelCentreCountedFromTheBottom) {
    struct Case {
        float X;
        float Y;
        Vector2 Window;
        Vector2 Drawable;
        Vector2 Expected;
    };
    const Case cases[] = {
        // The top-left pixel is the top row from the bottom.
        {0.0f, 0.0f, {576.0f, 1024.0f}, {576.0f, 1024.0f}, {0.5f, 1023.5f}},
        {575.0f, 1023.0f, {576.0f, 1024.0f}, {576.0f, 1024.0f}, {575.5f, 0.5f}},
        // HiDPI: one window point is two drawable pixels.
        {10.0f, 0.0f, {576.0f, 1024.0f}, {1152.0f, 2048.0f}, {21.0f, 2047.0f}},
        // A window reporting no size yet leaves the points as they are.
        {3.0f, 4.0f, {0.0f, 0.0f}, {100.0f, 100.0f}, {3.5f, 95.5f}},
    };
    for (const Case& c : cases) {
        const Vector2 p = ScreenMapping::MouseToPointer(c.X, c.Y, c.Window, c.Drawable);
        EXPECT_FLOAT_EQ(p.x, c.Expected.x) << c.X << "," << c.Y;
        EXPECT_FLOAT_EQ(p.y, c.Expected.y) << c.X << "," << c.Y;
    }
}

TEST(ScreenMappingTest, FingersSpanTheDrawableWithYUp) {
    const Vector2 drawable{1280.0f, 2272.0f};
    EXPECT_EQ(ScreenMapping::FingerToPointer(0.0f, 0.0f, drawable), Vector2(0.0f, 2272.0f));
    EXPECT_EQ(ScreenMapping::FingerToPointer(1.0f, 1.0f, drawable), Vector2(1280.0f, 0.0f));
    EXPECT_EQ(ScreenMapping::FingerToPointer(0.5f, 0.25f, drawable), Vector2(640.0f, 1704.0f));
}

TEST(ScreenMappingTest, ColoursBecomeClampedRoundedBytes) {
    using Bytes = ScreenMapping::Bytes;
    EXPECT_EQ(ScreenMapping::ToBytes(Engine::Color::White()), (Bytes{255, 255, 255, 255}));
    EXPECT_EQ(ScreenMapping::ToBytes(Engine::Color::Clear()), (Bytes{0, 0, 0, 0}));
    // 0.5 rounds up; 43/255 comes back as 43.
    EXPECT_EQ(ScreenMapping::ToBytes({0.5f, 43.0f / 255.0f, 0.2f, 1.0f}), (Bytes{128, 43, 51, 255}));
    // A tint may overshoot or go negative on purpose; NaN draws as nothing.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(ScreenMapping::ToBytes({1.7f, -0.3f, nan, 2.0f}), (Bytes{255, 0, 0, 255}));
}

} // namespace
