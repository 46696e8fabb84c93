/*
 * Collects orders for sprites, has workshop jobs paint them, and registers the results as textures
 * with sprites in the atlas or among the resources. Each Add call records an order and queues a
 * job that writes its pixels into that order's slot, in memory or straight into a kept file.
 * KeepInto has to come before the jobs run; Fill can supply the pixels in their place. Register
 * then takes finished slots and empties the list, while RegisterPainting registers slots still
 * being painted and leaves them in place. Materials wait until their sprites have textures.
 */
#include "assets/SpriteSink.h"

#include "assets/DropShadow.h"
#include "assets/Easel.h"
#include "assets/Workshop.h"
#include "engine/Material.h"
#include "engine/PendingPixels.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/TextureStore.h"
#include "framework/Log.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Game::Assets {

// mUnitScale reads mResolution, so mResolution has to be initialised first. Scaling both the kept
// pixels and the pixels per unit by the resolution leaves a sprite's size in the scene unchanged.
SpriteSink::SpriteSink(Engine::TextureStore& textures, Engine::SpriteAtlas& atlas,
                       Engine::Resources& resources, Workshop& workshop, float scenePixelsPerUnit,
                       float resolution)
    : mTextures(textures), mAtlas(atlas), mResources(resources), mWorkshop(workshop),
      mResolution(std::clamp(resolution, MinResolution, 1.0f)),
      mUnitScale(scenePixelsPerUnit / PixelsPerUnit * mResolution) {}

// True from the moment a name is asked for, before anything is painted. Names given as resource
// paths count too.
bool SpriteSink::Has(std::string_view name) const {
    return mAtlas.Contains(name) || mAsked.count(name) > 0;
}

SpriteSink::PaintedSize SpriteSink::KeptSize(PaintedSize painted) const {
    return KeptSize(painted, mResolution);
}

// Each side is reduced by itself through Bitmap::ReducedSize. Sizes promised before painting and
// sizes written afterwards both come from here, which is what makes them agree.
SpriteSink::PaintedSize SpriteSink::KeptSize(PaintedSize painted, float resolution) {
    if (resolution >= 1.0f) {
        return painted;
    }
    return {Bitmap::ReducedSize(painted.Width, resolution), Bitmap::ReducedSize(painted.Height, resolution)};
}

std::vector<std::uint8_t> SpriteSink::KeepWhole(const Bitmap& picture, float resolution) {
    const PaintedSize kept = KeptSize({picture.Width(), picture.Height()}, resolution);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(kept.Width) *
                                    static_cast<std::size_t>(kept.Height) * ArtCache::BytesPerUnit);
    KeepWhole(picture, resolution, bytes.data());
    return bytes;
}

// `out` must have room for the kept size, not the painted one, at ArtCache::BytesPerUnit bytes a
// pixel.
void SpriteSink::KeepWhole(const Bitmap& picture, float resolution, std::uint8_t* out) {
    if (resolution >= 1.0f) {
        picture.ToRgba8(out);
        return;
    }
    // Averaged over each smaller pixel's footprint, so thin lines and soft
    // edges survive the reduction; straight into bytes, with no second
    // picture in floats.
    picture.ReduceToRgba8(resolution, 0, KeptSize({picture.Width(), picture.Height()}, resolution).Height,
                          out);
}

std::vector<std::uint8_t> SpriteSink::PaintInBands(const BandPainting& painting, PaintedSize size,
                                                   float resolution, int bandRows,
                                                   const std::optional<ShadowLook>& shadow) {
    const PaintedSize kept = KeptSize(size, resolution);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(kept.Width) *
                                    static_cast<std::size_t>(kept.Height) * ArtCache::BytesPerUnit);
    PaintInBands(painting, size, resolution, bandRows, shadow, bytes.data());
    return bytes;
}

// Paints a tall picture a strip at a time so that it never exists whole in floats. `painting` is
// called once a band, and once more a band when there is a shadow, so it must draw the same
// picture every time. For 1000 rows in bands of 256 at full resolution that is four calls, or
// eight with a shadow.
void SpriteSink::PaintInBands(const BandPainting& painting, PaintedSize size, float resolution, int bandRows,
                              const std::optional<ShadowLook>& shadow, std::uint8_t* out) {
    // With zero rows a band the shadow loop below would never advance.
    bandRows = std::max(bandRows, 1);
    if (size.Height <= bandRows) {
        // One band is the whole picture: painted once.
        Bitmap whole(size.Width, size.Height);
        painting(whole);
        if (shadow) {
            whole.AddDropShadow(shadow->Dx, shadow->Dy, shadow->Blur, shadow->Tone);
        }
        KeepWhole(whole, resolution, out);
        return;
    }
    // A shadow can fall on rows of another band than the one that casts it, so every band is
    // gathered before the first is finished. This first pass writes no output.
    std::optional<DropShadow> cast;
    if (shadow) {
        cast.emplace(size.Width, size.Height, shadow->Dx, shadow->Dy, shadow->Blur, shadow->Tone);
        for (int from = 0; from < size.Height; from += bandRows) {
            Bitmap band(size.Width, size.Height, from, std::min(size.Height, from + bandRows));
            painting(band);
            cast->Gather(band);
        }
    }
    const PaintedSize kept = KeptSize(size, resolution);
    const auto rowBytes = static_cast<std::size_t>(kept.Width) * ArtCache::BytesPerUnit;
    const bool reduced = resolution < 1.0f;
    // Kept rows a band: about `bandRows` painted rows each.
    const int step =
        std::max(1, reduced ? static_cast<int>(static_cast<float>(bandRows) * resolution) : bandRows);
    for (int from = 0; from < kept.Height; from += step) {
        const int to = std::min(kept.Height, from + step);
        // A reduced row averages the painted rows under it; a painted row
        // under two bands is painted in both.
        const auto [paintedFrom, paintedTo] =
            reduced ? Bitmap::ReducedRows(size.Height, resolution, from, to) : std::pair{from, to};
        Bitmap band(size.Width, size.Height, paintedFrom, paintedTo);
        painting(band);
        if (cast) {
            cast->Cast(band);
        }
        // `from` counts rows of the whole kept picture, so each band lands right after the one
        // before it.
        std::uint8_t* rows = out + rowBytes * static_cast<std::size_t>(from);
        if (reduced) {
            band.ReduceToRgba8(resolution, from, to, rows);
        } else {
            band.ToRgba8(rows);
        }
    }
}

// Runs inside a workshop job and settles where the slot's pixels live. `write` is called exactly
// once, with room for `kept`, whichever way is taken: into the kept file's own place, or into a
// fresh buffer that the slot then owns.
void SpriteSink::Deliver(Order& slot, PaintedSize kept, const std::function<void(std::uint8_t*)>& write) {
    slot.Width = kept.Width;
    slot.Height = kept.Height;
    bool held = false;
    if (slot.KeptIn != nullptr) {
        const ArtCache::Entry& laid = slot.KeptIn->Entries()[slot.KeptAt];
        if (laid.Width != kept.Width || laid.Height != kept.Height) {
            // Its place in the file is of the size it was asked with; it goes
            // to memory of its own and the set is painted again next time.
            slot.KeptIn->Spoil("'" + slot.Name + "' is not of the size it was asked for");
        } else if (std::uint8_t* place = slot.KeptIn->Place(slot.KeptAt)) {
            // The pixels go directly into the file, and the slot then refers to what Written
            // returns, so no second copy is made in memory.
            write(place);
            slot.Pixels = slot.KeptIn->Written(slot.KeptAt);
            return;
        } else {
            // No file yet (or none to be had): kept from memory of its own.
            held = true;
        }
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(kept.Width) *
                                    static_cast<std::size_t>(kept.Height) * ArtCache::BytesPerUnit);
    write(bytes.data());
    slot.Pixels = std::move(bytes);
    // Hold is given the slot's pixels, so it comes after they are set. A picture of the wrong size
    // is not held, since its set has been spoiled.
    if (held) {
        slot.KeptIn->Hold(slot.KeptAt, slot.Pixels);
    }
}

void SpriteSink::Keep(Order& slot, const Bitmap& picture, float resolution) {
    Deliver(slot, KeptSize({picture.Width(), picture.Height()}, resolution),
            [&](std::uint8_t* out) { KeepWhole(picture, resolution, out); });
}

// The job number is the workshop's count before Add, which makes it this job's own index. The job
// keeps a reference to the slot, so the slot must neither move nor go away until the job has run.
// The resolution is copied in, so the job does not need the sink itself.
void SpriteSink::Queue(Order order, Painting painting) {
    mAsked.insert(order.Name);
    order.Job = mWorkshop.Count();
    Order& slot = mOrders.emplace_back(std::move(order));
    mWorkshop.Add([&slot, painting = std::move(painting), resolution = mResolution] {
        Keep(slot, painting(), resolution);
    });
}

// Giving `size` lets the sprite be registered before it is painted. Without it, RegisterPainting
// waits for the job and KeptEntries gives nothing for the whole set.
void SpriteSink::AddSprite(const std::string& name, Painting painting, Engine::Vector2 pivot,
                           float pixelsPerUnit, Size size) {
    Order order(name, true, pivot, pixelsPerUnit);
    order.Painted = size;
    Queue(std::move(order), std::move(painting));
}

void SpriteSink::AddFrame(const std::string& name, Painting painting, Engine::SpriteBorder border,
                          Size size) {
    Order order(name, true, {0.5f, 0.5f}, PixelsPerUnit);
    order.Painted = size;
    order.Border = FrameBorder(border);
    Queue(std::move(order), std::move(painting));
}

// A border of 20 painted pixels at resolution 0.5 becomes 10 kept ones, and the resolution travels
// along as the fifth value.
Engine::SpriteBorder SpriteSink::FrameBorder(Engine::SpriteBorder border) const {
    // Kept pixels are a share of the painted ones, and so are the border's.
    return {border.Left * mResolution, border.Bottom * mResolution, border.Right * mResolution,
            border.Top * mResolution, mResolution};
}

// One painting yields several pictures, so all the slots carry the same job number: Add is called
// after the loop, and the count stays put during it. Awaiting one of them awaits them all.
void SpriteSink::AddSprites(std::vector<Request> requests, std::function<std::vector<Bitmap>()> painting) {
    std::vector<Order*> slots;
    for (Request& request : requests) {
        mAsked.insert(request.Name);
        Order& slot =
            mOrders.emplace_back(std::move(request.Name), true, request.Pivot, request.PixelsPerUnit);
        slot.Painted = request.Painted;
        slot.Job = mWorkshop.Count();
        slots.push_back(&slot);
    }
    mWorkshop.Add([slots = std::move(slots), painting = std::move(painting), resolution = mResolution] {
        const std::vector<Bitmap> pictures = painting();
        // Pictures are matched to requests by position, so the painting must return them in the
        // order asked. The loop stops at the shorter of the two lists.
        for (std::size_t i = 0; i < slots.size() && i < pictures.size(); ++i) {
            Keep(*slots[i], pictures[i], resolution);
        }
    });
}

// The false in the order sends the sprite to the resources under `path` instead of to the atlas.
void SpriteSink::AddResourceSprite(const std::string& path, Painting painting, float pixelsPerUnit,
                                   Size size) {
    Order order(path, false, {0.5f, 0.5f}, pixelsPerUnit);
    order.Painted = size;
    Queue(std::move(order), std::move(painting));
}

// A banded picture has its size given up front, so its order can be registered while it is still
// unpainted. The bands are written straight to wherever Deliver points, be it the kept file or
// memory.
void SpriteSink::QueueBanded(Order order, BandPainting painting, PaintedSize size,
                             std::optional<ShadowLook> shadow) {
    order.Painted = size;
    mAsked.insert(order.Name);
    order.Job = mWorkshop.Count();
    Order& slot = mOrders.emplace_back(std::move(order));
    mWorkshop.Add([&slot, painting = std::move(painting), size, shadow, resolution = mResolution] {
        Deliver(slot, KeptSize(size, resolution), [&](std::uint8_t* out) {
            PaintInBands(painting, size, resolution, BandRowsFor(size.Width), shadow, out);
        });
    });
}

// Narrow pictures get taller bands, about BandPixels pixels each, which means fewer repeated
// paintings; wide ones do not go below BandRows rows. The inner max guards the division against a
// width of zero.
int SpriteSink::BandRowsFor(int width) {
    return std::max(BandRows, BandPixels / std::max(width, 1));
}

void SpriteSink::AddBandedSprite(const std::string& name, BandPainting painting, Engine::Vector2 pivot,
                                 float pixelsPerUnit, PaintedSize size, std::optional<ShadowLook> shadow) {
    QueueBanded(Order(name, true, pivot, pixelsPerUnit), std::move(painting), size, shadow);
}

void SpriteSink::AddBandedResourceSprite(const std::string& path, BandPainting painting, float pixelsPerUnit,
                                         PaintedSize size) {
    QueueBanded(Order(path, false, {0.5f, 0.5f}, pixelsPerUnit), std::move(painting), size, std::nullopt);
}

void SpriteSink::AddBandedFrame(const std::string& name, BandPainting painting, Engine::SpriteBorder border,
                                PaintedSize size, std::optional<ShadowLook> shadow) {
    Order order(name, true, {0.5f, 0.5f}, PixelsPerUnit);
    order.Border = FrameBorder(border);
    QueueBanded(std::move(order), std::move(painting), size, shadow);
}

// Only noted here, because the material needs its sprite's texture id, which exists once the
// sprites are registered.
void SpriteSink::AddMaterial(const std::string& path, const std::string& spriteName) {
    mMaterials.push_back({path, spriteName});
}

std::vector<std::string> SpriteSink::Names() const {
    std::vector<std::string> names;
    names.reserve(mOrders.size());
    for (const Order& order : mOrders) {
        names.push_back(order.Name);
    }
    return names;
}

// All names are compared before anything is moved, so a refusal leaves the orders untouched. The
// order counts as well: the same names in another sequence are refused. Sizes are taken over from
// the pictures without being compared.
bool SpriteSink::Fill(std::vector<ArtCache::Picture> pictures) {
    if (pictures.size() != mOrders.size()) {
        return false;
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (pictures[i].Name != mOrders[i].Name) {
            return false;
        }
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        mOrders[i].Width = pictures[i].Width;
        mOrders[i].Height = pictures[i].Height;
        mOrders[i].Pixels = std::move(pictures[i].Pixels);
    }
    return true;
}

// The views point into the slots' own pixels, so they must be used before Register moves those
// pixels out and clears the orders.
std::vector<ArtCache::PictureView> SpriteSink::Pictures() const {
    std::vector<ArtCache::PictureView> pictures;
    pictures.reserve(mOrders.size());
    for (const Order& order : mOrders) {
        pictures.push_back({order.Name, order.Width, order.Height, order.Pixels.data()});
    }
    return pictures;
}

// A single order of unknown size makes the answer empty, since places in a file cannot be laid out
// without every size. Entry i describes order i, which KeepInto relies on.
std::optional<std::vector<ArtCache::Entry>> SpriteSink::KeptEntries() const {
    std::vector<ArtCache::Entry> entries;
    entries.reserve(mOrders.size());
    for (const Order& order : mOrders) {
        if (!order.Painted) {
            return std::nullopt;
        }
        const PaintedSize kept = KeptSize(*order.Painted);
        entries.push_back({order.Name, kept.Width, kept.Height});
    }
    return entries;
}

// Has to run before the jobs start, because Deliver reads these two fields from inside them. The
// pairing is by index, so no order may be added or removed between KeptEntries and this call.
void SpriteSink::KeepInto(const std::shared_ptr<ArtCache::Keeping>& keeping) {
    for (std::size_t i = 0; i < mOrders.size() && i < keeping->Entries().size(); ++i) {
        mOrders[i].KeptIn = keeping;
        mOrders[i].KeptAt = i;
    }
}

// The sprite covers its whole texture. With a scene scale of 100, resolution 0.5 and an order at
// the standard PixelsPerUnit, the result is 50 pixels per unit: a picture painted 200 wide is kept
// 100 wide and still spans 2 units.
Engine::TextureId SpriteSink::Place(const Order& order, Engine::TextureId texture, int width, int height) {
    const Engine::Rect rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    Engine::Sprite sprite(order.Name, texture, rect, order.PixelsPerUnit * mUnitScale, order.Pivot,
                          order.Border);
    if (order.InAtlas) {
        mAtlas.Add(std::move(sprite));
    } else {
        mResources.Register<Engine::Sprite>(order.Name,
                                            std::make_shared<const Engine::Sprite>(std::move(sprite)));
    }
    return texture;
}

// `textures` holds just the sprites of the current orders, so a material naming a sprite that was
// in the atlas before is logged and skipped too. The list is emptied at the end, so each material
// is handled once.
void SpriteSink::RegisterMaterials(const std::map<std::string, Engine::TextureId, std::less<>>& textures) {
    for (const MaterialOrder& material : mMaterials) {
        const auto found = textures.find(material.SpriteName);
        if (found == textures.end()) {
            Utils::Log::Error("[SpriteSink] material '" + material.Path + "' names no sprite drawn, '" +
                              material.SpriteName + "'");
            continue;
        }
        mResources.Register<Engine::Material>(
            material.Path, std::make_shared<const Engine::Material>(material.Path, found->second));
    }
    mMaterials.clear();
}

// For use once the jobs have run or Fill has succeeded. The pixels are moved into the texture
// store and the slots destroyed, so no job may still be going to write to them, and Pictures has
// nothing to give afterwards.
void SpriteSink::Register() {
    std::map<std::string, Engine::TextureId, std::less<>> textures;
    for (Order& order : mOrders) {
        const Engine::TextureId texture =
            mTextures.Register(order.Name, order.Width, order.Height, std::move(order.Pixels));
        textures[order.Name] = Place(order, texture, order.Width, order.Height);
    }
    RegisterMaterials(textures);
    mOrders.clear();
    mAsked.clear();
}

namespace {

// A slot's pixels once the easel has painted them.
class SlotPixels : public Engine::PendingPixels {
public:
    // Size and pixels are held by reference because the job fills them in later; copies taken here
    // would be of an unpainted slot. `owner` must therefore keep the slot alive.
    SlotPixels(std::shared_ptr<Easel> easel, std::size_t job, const int& width, const int& height,
               const Engine::PixelBuffer& pixels, std::shared_ptr<const void> owner)
        : mEasel(std::move(easel)), mJob(job), mWidth(width), mHeight(height), mPixels(pixels),
          mOwner(std::move(owner)) {}

    // The slot is read after the wait and not before, since until then the job may still be
    // writing to it.
    Finished Await() override {
        mEasel->Await(mJob);
        return {mWidth, mHeight, mPixels};
    }

private:
    std::shared_ptr<Easel> mEasel;
    std::size_t mJob;
    const int& mWidth;
    const int& mHeight;
    const Engine::PixelBuffer& mPixels;
    // Never read: it is held so that the slot behind the references lives as long as this object.
    std::shared_ptr<const void> mOwner;
};

} // namespace

// Unlike Register, it leaves the orders in place, because jobs may still be writing to them and
// their pixels may yet be kept. Job numbers count from the sink's own workshop, so `firstJob`
// shifts them to the easel's: with firstJob 10, order job 3 is easel job 13.
void SpriteSink::RegisterPainting(const std::shared_ptr<Easel>& easel, std::size_t firstJob,
                                  const std::shared_ptr<const void>& owner) {
    std::map<std::string, Engine::TextureId, std::less<>> textures;
    for (Order& order : mOrders) {
        if (order.Painted) {
            // Texture and sprite are set up with the size worked out from the asked one; the
            // slot's own width and height are not filled in yet.
            const PaintedSize kept = KeptSize(*order.Painted);
            const Engine::TextureId texture = mTextures.RegisterPending(
                order.Name, kept.Width, kept.Height,
                std::make_shared<SlotPixels>(easel, firstJob + order.Job, order.Width, order.Height,
                                             order.Pixels, owner));
            textures[order.Name] = Place(order, texture, kept.Width, kept.Height);
            continue;
        }
        // With no size given, the sprite's rectangle is unknown until the picture exists, so this
        // order blocks here until its job is done.
        easel->Await(firstJob + order.Job);
        // Shared, not moved: the slot keeps its pixels for the cache.
        const Engine::TextureId texture =
            mTextures.Register(order.Name, order.Width, order.Height, order.Pixels);
        textures[order.Name] = Place(order, texture, order.Width, order.Height);
    }
    RegisterMaterials(textures);
}

} // namespace Game::Assets
