#pragma once

namespace Engine {

// The drawable size in pixels, kept up to date by the backend.
class Screen {
public:
    Screen(int width, int height) { SetSize(width, height); }

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    void SetSize(int width, int height);

private:
    int mWidth = 1;
    int mHeight = 1;
};

} // namespace Engine
