#include "assets/SpriteSink.h"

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

SpriteSink::SpriteSink(Engine::TextureStore& textures, Engine::SpriteAtlas& atlas,
                       Engine::Resources& resources, Workshop& workshop, float scenePixelsPerUnit,
                       float resolution)
    : mTextures(textures), mAtlas(atlas), mResources(resources), mWorkshop(workshop),
      mResolution(std::clamp(resolution, MinResolution, 1.0f)),
      mUnitScale(scenePixelsPerUnit / PixelsPerUnit * mResolution) {}

bool SpriteSink::Has(std::string_view name) const {
    return mAtlas.Contains(name) || mAsked.count(name) > 0;
}

SpriteSink::PaintedSize SpriteSink::KeptSize(PaintedSize painted) const {
    if (mResolution >= 1.0f) {
        return painted;
    }
    // As Keep reduces a picture.
    return {static_cast<int>(std::ceil(static_cast<float>(painted.Width) * mResolution)),
            static_cast<int>(std::ceil(static_cast<float>(painted.Height) * mResolution))};
}

void SpriteSink::Keep(Order& slot, const Bitmap& picture, float resolution) {
    if (resolution >= 1.0f) {
        slot.Width = picture.Width();
        slot.Height = picture.Height();
        slot.Pixels = picture.ToRgba8();
        return;
    }
    // Averaged over each smaller pixel's footprint, so thin lines and soft
    // edges survive the reduction.
    Bitmap reduced(static_cast<int>(std::ceil(static_cast<float>(picture.Width()) * resolution)),
                   static_cast<int>(std::ceil(static_cast<float>(picture.Height()) * resolution)));
    reduced.Draw(picture, 0.0f, 0.0f, resolution);
    slot.Width = reduced.Width();
    slot.Height = reduced.Height();
    slot.Pixels = reduced.ToRgba8();
}

void SpriteSink::Queue(Order order, Painting painting) {
    mAsked.insert(order.Name);
    order.Job = mWorkshop.Count();
    Order& slot = mOrders.emplace_back(std::move(order));
    mWorkshop.Add([&slot, painting = std::move(painting), resolution = mResolution] {
        Keep(slot, painting(), resolution);
    });
}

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
    // Kept pixels are a share of the painted ones, and so are the border's.
    order.Border = {border.Left * mResolution, border.Bottom * mResolution, border.Right * mResolution,
                    border.Top * mResolution, mResolution};
    Queue(std::move(order), std::move(painting));
}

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
        for (std::size_t i = 0; i < slots.size() && i < pictures.size(); ++i) {
            Keep(*slots[i], pictures[i], resolution);
        }
    });
}

void SpriteSink::AddResourceSprite(const std::string& path, Painting painting, float pixelsPerUnit,
                                   Size size) {
    Order order(path, false, {0.5f, 0.5f}, pixelsPerUnit);
    order.Painted = size;
    Queue(std::move(order), std::move(painting));
}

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

std::vector<ArtCache::PictureView> SpriteSink::Pictures() const {
    std::vector<ArtCache::PictureView> pictures;
    pictures.reserve(mOrders.size());
    for (const Order& order : mOrders) {
        pictures.push_back({order.Name, order.Width, order.Height, order.Pixels.data()});
    }
    return pictures;
}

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
    SlotPixels(std::shared_ptr<Easel> easel, std::size_t job, const int& width, const int& height,
               const Engine::PixelBuffer& pixels, std::shared_ptr<const void> owner)
        : mEasel(std::move(easel)), mJob(job), mWidth(width), mHeight(height), mPixels(pixels),
          mOwner(std::move(owner)) {}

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
    std::shared_ptr<const void> mOwner;
};

} // namespace

void SpriteSink::RegisterPainting(const std::shared_ptr<Easel>& easel, std::size_t firstJob,
                                  const std::shared_ptr<const void>& owner) {
    std::map<std::string, Engine::TextureId, std::less<>> textures;
    for (Order& order : mOrders) {
        if (order.Painted) {
            const PaintedSize kept = KeptSize(*order.Painted);
            const Engine::TextureId texture = mTextures.RegisterPending(
                order.Name, kept.Width, kept.Height,
                std::make_shared<SlotPixels>(easel, firstJob + order.Job, order.Width, order.Height,
                                             order.Pixels, owner));
            textures[order.Name] = Place(order, texture, kept.Width, kept.Height);
            continue;
        }
        easel->Await(firstJob + order.Job);
        // Shared, not moved: the slot keeps its pixels for the cache.
        const Engine::TextureId texture =
            mTextures.Register(order.Name, order.Width, order.Height, order.Pixels);
        textures[order.Name] = Place(order, texture, order.Width, order.Height);
    }
    RegisterMaterials(textures);
}

} // namespace Game::Assets
