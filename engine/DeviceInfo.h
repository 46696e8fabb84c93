#pragma once

#include <string_view>

namespace Engine {

class Screen;

enum class DevicePlatform { Android, IOS, Other };

std::string_view ToString(DevicePlatform platform);

// What the game asks about the device it runs on. Everything is settable, so a
// test can take the branch another platform would.
class DeviceInfo {
public:
    explicit DeviceInfo(const Screen& screen) : mScreen(screen) {}

    DevicePlatform Platform() const { return mPlatform; }
    void SetPlatform(DevicePlatform platform) { mPlatform = platform; }
    bool IsEditor() const { return mEditor; }
    void SetEditor(bool editor) { mEditor = editor; }
    // Frames per second the backend paces to; 0 or less means as fast as it can.
    int TargetFrameRate() const { return mTargetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { mTargetFrameRate = framesPerSecond; }
    // The screen's height over its width: about 1.78 on a 16:9 phone held
    // upright, larger on taller phones, smaller on tablets.
    float AspectRatio() const;

private:
    const Screen& mScreen;
    DevicePlatform mPlatform = DevicePlatform::Other;
    bool mEditor = false;
    int mTargetFrameRate = 60;
};

} // namespace Engine
