#pragma once

#include "assets/ArtCache.h"
#include "assets/Bitmap.h"
#include "engine/Color.h"
#include "engine/SpriteBorder.h"
#include "engine/TextureId.h"
#include "engine/Vector2.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Resources;
class SpriteAtlas;
class TextureStore;
} // namespace Engine

namespace Game::Assets {

class Easel;
class Workshop;

// Where the pictures go. A family asks for a sprite with the painting that
// makes it; the painting runs later in the workshop, with all the others,
// and Register then puts each finished picture in the texture store and its
// sprite in the atlas by name or in the resources by path, in the order
// they were asked for. Families size their pictures against 100 pixels per
// unit (PixelsPerUnit, or a multiple of it for pictures painted finer); the
// sink scales every sprite's figure by the scene's own pixels per unit over
// that, so a picture's size in reference screen pixels is its size on screen
// whatever the scene's camera shows. A resolution below 1 keeps that share
// of each picture's width and height (painted at full size, then averaged
// down), for windows much smaller than the reference screen. The biggest
// pictures are painted a band of rows at a time (BandPainting) and each band
// averaged down as it is done, so none is ever held whole in floats.
class SpriteSink {
public:
    static constexpr float PixelsPerUnit = 100.0f;
    // The smallest share of its pixels a picture keeps.
    static constexpr float MinResolution = 0.25f;
    using Painting = std::function<Bitmap()>;
    // Paints its picture, of the size it was asked for with, into the bitmap
    // it is given: a band of that picture (Bitmap::RowFrom, RowTo) or all of
    // it. Only for paintings that fill shapes and draw pictures, which a
    // band paints as the whole picture would (Bitmap).
    using BandPainting = std::function<void(Bitmap&)>;
    // Rows of the painted picture a band holds, about: a few hundred
    // kilobytes of floats for the widest picture.
    static constexpr int BandRows = 96;
    // Pixels a band holds, about (the widest picture's BandRows): a picture
    // painted in bands that is narrower takes more rows a band, and one of
    // no more pixels is painted whole, once.
    static constexpr int BandPixels = 640 * BandRows;
    // The rows a band of a picture `width` wide holds.
    static int BandRowsFor(int width);
    // The soft shadow a picture painted in bands casts under what it paints,
    // as Bitmap::AddDropShadow would put it under the whole picture.
    struct ShadowLook {
        float Dx = 0.0f;
        float Dy = 0.0f;
        float Blur = 0.0f;
        Engine::Color Tone;
    };
    // A picture's size as its painting makes it (before the resolution),
    // known without painting it: a sprite with one can be built over its
    // texture before the picture is painted (RegisterPainting).
    struct PaintedSize {
        int Width = 0;
        int Height = 0;
    };
    using Size = std::optional<PaintedSize>;

    SpriteSink(Engine::TextureStore& textures, Engine::SpriteAtlas& atlas, Engine::Resources& resources,
               Workshop& workshop, float scenePixelsPerUnit = PixelsPerUnit, float resolution = 1.0f);

    // True when the name is already in the atlas or asked for: families skip
    // names the data repeats (many plots share one sprite).
    bool Has(std::string_view name) const;

    // The pivot is measured the engine's way, from the lower-left corner.
    void AddSprite(const std::string& name, Painting painting, Engine::Vector2 pivot = {0.5f, 0.5f},
                   float pixelsPerUnit = PixelsPerUnit, Size size = {});
    // An atlas frame whose `border` (painted pixels) a sliced image keeps at
    // its size; the border follows the picture to its resolution.
    void AddFrame(const std::string& name, Painting painting, Engine::SpriteBorder border, Size size = {});
    // Several atlas sprites from one painting, which returns their pictures
    // in the order of the requests: pictures that share their drawing.
    struct Request {
        std::string Name;
        Engine::Vector2 Pivot{0.5f, 0.5f};
        float PixelsPerUnit = SpriteSink::PixelsPerUnit;
        Size Painted;
    };
    void AddSprites(std::vector<Request> requests, std::function<std::vector<Bitmap>()> painting);
    // A sprite loaded by resource path ("Sprites/Back/newyork_back").
    void AddResourceSprite(const std::string& path, Painting painting, float pixelsPerUnit = PixelsPerUnit,
                           Size size = {});
    // The same, painted in bands: its size must be known.
    void AddBandedResourceSprite(const std::string& path, BandPainting painting, float pixelsPerUnit,
                                 PaintedSize size);
    // An atlas sprite painted in bands, casting `shadow` if it has one: the
    // bigger pictures, so no thread holds one whole in floats.
    void AddBandedSprite(const std::string& name, BandPainting painting, Engine::Vector2 pivot,
                         float pixelsPerUnit, PaintedSize size,
                         std::optional<ShadowLook> shadow = std::nullopt);
    // A frame painted in bands, casting `shadow` if it has one.
    void AddBandedFrame(const std::string& name, BandPainting painting, Engine::SpriteBorder border,
                        PaintedSize size, std::optional<ShadowLook> shadow);
    // What a picture painted in bands keeps: the same bytes as the picture
    // painted whole (and its shadow added) and then kept, made a band at a
    // time. With a shadow every band is painted twice: once for the
    // silhouette the shadow is made from, once to cast it and keep the band.
    static std::vector<std::uint8_t> PaintInBands(const BandPainting& painting, PaintedSize size,
                                                  float resolution, int bandRows = BandRows,
                                                  const std::optional<ShadowLook>& shadow = std::nullopt);
    // What a picture painted whole keeps.
    static std::vector<std::uint8_t> KeepWhole(const Bitmap& picture, float resolution);
    // The size a picture of `painted` size is kept at.
    static PaintedSize KeptSize(PaintedSize painted, float resolution);
    // A material ("Materials/Packing_01") over the texture of a sprite asked
    // for earlier ("Packing_01").
    void AddMaterial(const std::string& path, const std::string& spriteName);

    // The names of every picture asked for, in order: what a kept set must hold.
    std::vector<std::string> Names() const;
    // Takes the finished pictures from a kept set (ArtCache::Load) in place of
    // painting them: one for each name, in order. False, taking none, when
    // they do not match what was asked for.
    bool Fill(std::vector<ArtCache::Picture> pictures);
    // After the workshop has run (or Fill): the finished pictures, in order, to keep.
    std::vector<ArtCache::PictureView> Pictures() const;
    // Every picture's name and kept size, in order, when all are known
    // before they are painted; nothing when one is not.
    std::optional<std::vector<ArtCache::Entry>> KeptEntries() const;
    // Before the workshop runs: each picture is written into `keeping`, laid
    // out for KeptEntries, as it is finished, and its pixels read from there.
    void KeepInto(const std::shared_ptr<ArtCache::Keeping>& keeping);

    // After the workshop has run (or Fill): registers everything, in order.
    void Register();
    // In place of running the workshop and Register: registers everything
    // while `easel` paints it, its jobs from `firstJob` on being those the
    // workshop was given, in order. A picture of known size becomes a
    // pending texture, awaited where it is first drawn; one of unknown size
    // is awaited here. The pending pixels hold `owner`, which must keep the
    // sink and `easel` alive; the sink takes no requests after this.
    void RegisterPainting(const std::shared_ptr<Easel>& easel, std::size_t firstJob,
                          const std::shared_ptr<const void>& owner);

private:
    struct Order;
    // Stores a finished picture in its slot, reduced to `resolution`.
    static void Keep(Order& slot, const Bitmap& picture, float resolution);
    // Gives `write` where the slot's `kept` bytes go (its place in the file
    // being kept, else memory of its own) and takes them as its pixels.
    static void Deliver(Order& slot, PaintedSize kept, const std::function<void(std::uint8_t*)>& write);
    static void KeepWhole(const Bitmap& picture, float resolution, std::uint8_t* out);
    static void PaintInBands(const BandPainting& painting, PaintedSize size, float resolution, int bandRows,
                             const std::optional<ShadowLook>& shadow, std::uint8_t* out);
    // Queues a banded painting's job for `slot`.
    void QueueBanded(Order order, BandPainting painting, PaintedSize size, std::optional<ShadowLook> shadow);

    struct Order {
        Order(std::string name, bool inAtlas, Engine::Vector2 pivot, float pixelsPerUnit)
            : Name(std::move(name)), InAtlas(inAtlas), Pivot(pivot), PixelsPerUnit(pixelsPerUnit) {}

        std::string Name;
        bool InAtlas;
        Engine::Vector2 Pivot;
        float PixelsPerUnit;
        Engine::SpriteBorder Border{};
        Size Painted;
        // The workshop's job that paints it.
        std::size_t Job = 0;
        // Filled by the painting's job.
        int Width = 0;
        int Height = 0;
        Engine::PixelBuffer Pixels;
        // The file the picture is written into as it is finished, if any.
        std::shared_ptr<ArtCache::Keeping> KeptIn;
        std::size_t KeptAt = 0;
    };
    struct MaterialOrder {
        std::string Path;
        std::string SpriteName;
    };

    void Queue(Order order, Painting painting);
    // The size a picture of `painted` size is kept at.
    PaintedSize KeptSize(PaintedSize painted) const;
    // A frame's border at the resolution kept.
    Engine::SpriteBorder FrameBorder(Engine::SpriteBorder border) const;
    // Puts a finished (or pending) texture in the atlas or the resources.
    Engine::TextureId Place(const Order& order, Engine::TextureId texture, int width, int height);
    void RegisterMaterials(const std::map<std::string, Engine::TextureId, std::less<>>& textures);

    Engine::TextureStore& mTextures;
    Engine::SpriteAtlas& mAtlas;
    Engine::Resources& mResources;
    Workshop& mWorkshop;
    // The share of its painted width and height each picture keeps.
    float mResolution;
    float mUnitScale;
    // A deque keeps each order where its job will write, however many follow.
    std::deque<Order> mOrders;
    std::vector<MaterialOrder> mMaterials;
    std::set<std::string, std::less<>> mAsked;
};

} // namespace Game::Assets
