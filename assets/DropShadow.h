#pragma once

#include "assets/Bitmap.h"
#include "engine/Color.h"

#include <vector>

namespace Game::Assets {

// The one soft shadow every sprite casts (Bitmap::AddDropShadow), made in
// two steps so that a picture painted a band at a time gets the very shadow
// it would get whole: Gather the picture's silhouette from every band in
// turn, top to bottom, each row once; then Cast the blurred silhouette under
// each band as it is painted again. The silhouette is kept at half
// resolution, a sixteenth of the picture's floats.
class DropShadow {
public:
    // For a picture `width` × `height`: moved by (dx, dy) pixels and blurred
    // over about `blur` pixels, in `shadow`.
    DropShadow(int width, int height, float dx, float dy, float blur, Engine::Color shadow);

    // Adds the rows `band` holds to the silhouette; every row once, in order.
    void Gather(const Bitmap& band);
    // Puts the shadow under the rows `band` holds. The first Cast blurs
    // the silhouette, so every row must be gathered by then.
    void Cast(Bitmap& band);

private:
    int mWidth;
    int mHeight;
    // The half-resolution silhouette's size.
    int mHalfWidth;
    int mHalfHeight;
    float mDx;
    float mDy;
    float mBlur;
    Bitmap::Pixel mTone;
    std::vector<float> mAlpha;
    bool mBlurred = false;
};

} // namespace Game::Assets
