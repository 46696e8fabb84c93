#pragma once

#include "engine/PendingPixels.h"
#include "engine/PixelBuffer.h"
#include "engine/TextureId.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// The game's pictures as plain pixels, in memory or mapped from a file
// (PixelBuffer), so a picture nothing draws need not be read. Registering an
// image gives the TextureId that sprites and materials carry; a backend looks the pixels up by that id
// and uploads them when it first draws them. Each image has a version that
// grows whenever its pixels are replaced, so a backend holding an old upload
// knows to redo it.
//
// Pixels are RGBA8, four bytes per pixel in the order red, green, blue, alpha,
// rows from the top of the picture down (the way image files and SDL store
// them). A sprite's PixelRect is measured the engine's way, from the lower-left
// corner, y up; the backend converts.
//
// A picture can be drawn again finer (or coarser) for a window that grew
// (Refine): its sprites keep measuring it in the units it was registered in,
// UnitWidth × UnitHeight, while its pixels are Width × Height; a backend
// scales a sprite's rectangle by the two ratios.
class TextureStore {
public:
    struct Texture {
        std::string Name;
        int Width = 0;
        int Height = 0;
        PixelBuffer Pixels;
        // 1 at registration, one more at every Replace or Refine.
        std::uint64_t Version = 0;
        // The size sprites measure the texture in; Width × Height until the
        // picture is refined.
        int UnitWidth = 0;
        int UnitHeight = 0;
        // Set while the pixels are still being made; Find waits for them.
        std::shared_ptr<PendingPixels> Pending;

        // Stored pixels per sprite pixel, across and down.
        float DensityX() const { return static_cast<float>(Width) / static_cast<float>(UnitWidth); }
        float DensityY() const { return static_cast<float>(Height) / static_cast<float>(UnitHeight); }
    };

    // Bytes per pixel.
    static constexpr int Channels = 4;

    // A new texture; the id is never reused. An image whose size is not
    // positive or whose pixels do not fill width × height × 4 bytes is refused
    // (logged) with id 0, which draws as a plain rectangle.
    TextureId Register(std::string name, int width, int height, PixelBuffer pixels);
    // A texture whose size is known before its pixels, which `pending` is
    // still making: sprites can be built over it at once, and the first Find
    // (a backend drawing it) waits for its pixels. Pixels that come out
    // another size than announced refine it, as Refine would.
    TextureId RegisterPending(std::string name, int width, int height,
                              std::shared_ptr<PendingPixels> pending);
    // New pixels, and perhaps a new size, for an existing texture. False (logged)
    // for an unknown id or a bad image; the old pixels then stay.
    bool Replace(TextureId id, int width, int height, PixelBuffer pixels);
    // The same picture at another resolution: the sprites over it keep their
    // rectangles, now covering width × height pixels. False (logged) as for
    // Replace.
    bool Refine(TextureId id, int width, int height, PixelBuffer pixels);

    // The pictures of `finer`, the same art drawn again, refine the textures
    // of the same names here, their pixels moved over (so the two sets are
    // never held twice); names this store lacks are skipped. Returns how
    // many were refined.
    std::size_t RefineFrom(TextureStore&& finer);

    // nullptr for id 0 or an id this store did not give out. A pending
    // texture's pixels are awaited first, so what is found is finished.
    const Texture* Find(TextureId id) const;
    // True while the texture's pixels are still being made.
    bool IsPending(TextureId id) const;
    // The first texture registered under `name`; id 0 when there is none.
    TextureId FindByName(const std::string& name) const;
    std::size_t Count() const { return mTextures.size(); }

private:
    static bool Fits(const std::string& name, int width, int height, const PixelBuffer& pixels);
    // The texture to change, or nullptr (logged) when the id is unknown or
    // the new pixels do not fit.
    Texture* Changing(TextureId id, int width, int height, const PixelBuffer& pixels);

    // Moves a pending texture's finished pixels in.
    static void Settle(Texture& texture);

    // Index i holds id i + 1. Mutable because finding a pending texture
    // settles its pixels, which changes nothing a caller can tell apart.
    mutable std::vector<Texture> mTextures;
};

} // namespace Engine
