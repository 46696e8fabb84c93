#pragma once

#include "engine/PixelBuffer.h"

namespace Engine {

// A picture's pixels that are still being made when its texture is
// registered (TextureStore::RegisterPending). Await returns them once they
// are finished, making them there and then if nothing has begun to, so
// whoever first needs them never sees a picture half made. Called at most
// once, on the thread that draws.
class PendingPixels {
public:
    struct Finished {
        int Width = 0;
        int Height = 0;
        PixelBuffer Pixels;
    };

    virtual ~PendingPixels() = default;
    virtual Finished Await() = 0;
};

} // namespace Engine
