/*
 * Draws the game's art again and reads screenshots back, so that a test can compare a window pixel
 * with the colour the art gives there. ScreenPlaces maps between reference and window pixels,
 * OnSprite turns a reference point into a sprite's (u, v), and At samples the texel there and
 * blends it over a colour. Board points and sprites count y upward, while texture rows and
 * pictures count it downward, so Texel and ScreenPlaces flip it.
 */
#include "ScreenArt.h"

#include "assets/GeneratedAssets.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/TextAsset.h"
#include "scene/SceneContent.h"
#include "scene/SceneLayout.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace ScreenCheck {

using Game::Scenes::SceneLayout;

// Rounds to the nearest step instead of cutting off: 0.5 * 255 = 127.5 becomes 128.
Rgb FromColor(Engine::Color c) {
    return {static_cast<int>(std::lround(c.r * 255.0f)), static_cast<int>(std::lround(c.g * 255.0f)),
            static_cast<int>(std::lround(c.b * 255.0f))};
}

// The result is opaque and the alpha of `under` is ignored. White at alpha 0.25 over black gives
// 63.75, so 64 in each channel.
Rgb Over(Engine::Color top, Engine::Color under) {
    const float a = top.a;
    return FromColor(
        {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1.0f});
}

// The sum of the three channel differences: 0 for equal colours, 765 between black and white.
int Distance(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

std::string Text(Rgb c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

GameArt::GameArt(const std::string& sourceDir) : mResources(sourceDir + "/resources") {
    mAtlas = Game::Assets::GeneratedAssets::BuildArt(Game::Scenes::SceneContent::BuiltInManifest(mResources),
                                                     mTextures, mResources);
    mBackground = Resource(NewGameBackground);
}

std::shared_ptr<const Engine::Sprite> GameArt::Atlas(std::string_view name) const {
    return mAtlas->GetSprite(name);
}

std::shared_ptr<const Engine::Sprite> GameArt::Resource(const std::string& path) const {
    return mResources.Load<Engine::Sprite>(path);
}

namespace {

// Points into the store's own pixels, four bytes per texel. Null when the store lacks the sprite's
// texture or (u, v) is off the sprite.
const std::uint8_t* Texel(const Engine::TextureStore& textures, const Engine::Sprite& sprite, float u,
                          float v) {
    const Engine::TextureStore::Texture* texture = textures.Find(sprite.Texture());
    if (texture == nullptr || u < 0.0f || u > 1.0f || v < 0.0f || v > 1.0f) {
        return nullptr;
    }
    const Engine::Rect& rect = sprite.PixelRect();
    // The ends of 0..1 count as on the sprite. With a sprite that reaches the texture's right
    // edge, u = 1 gives x = Width, which the clamp brings back to the last column.
    const int x = std::clamp(static_cast<int>(rect.x + u * rect.width), 0, texture->Width - 1);
    // The rect is measured from the texture's bottom, but rows are stored from the top. With
    // height 100, rect.y 10, rect.height 20 and v 0.5, the row is 100 - 1 - 20 = 79.
    const int y =
        std::clamp(texture->Height - 1 - static_cast<int>(rect.y + v * rect.height), 0, texture->Height - 1);
    return &texture->Pixels[static_cast<std::size_t>((y * texture->Width + x) * 4)];
}

} // namespace

std::optional<Engine::Color> GameArt::At(const Engine::Sprite& sprite, float u, float v,
                                         Engine::Color under) const {
    const std::uint8_t* p = Texel(mTextures, sprite, u, v);
    if (p == nullptr) {
        return std::nullopt;
    }
    // The texel's colour is not premultiplied, so it is weighted by its alpha here. A channel of
    // 255 at alpha 51 (0.2) over 0.5 gives 0.2 + 0.4 = 0.6.
    const float a = static_cast<float>(p[3]) / 255.0f;
    const auto mix = [a](std::uint8_t c, float u0) {
        return static_cast<float>(c) / 255.0f * a + u0 * (1 - a);
    };
    return Engine::Color{mix(p[0], under.r), mix(p[1], under.g), mix(p[2], under.b), 1.0f};
}

float GameArt::AlphaAt(const Engine::Sprite& sprite, float u, float v) const {
    const std::uint8_t* p = Texel(mTextures, sprite, u, v);
    return p != nullptr ? static_cast<float>(p[3]) / 255.0f : 0.0f;
}

Engine::Vector2 GameArt::OnSprite(const Engine::Sprite& sprite, Engine::Vector2 at, Engine::Vector2 point) {
    // World units become reference pixels, the unit of both points. For a 200 by 100 sprite with a
    // central pivot at (0, 0), the point (50, 25) gives (0.75, 0.75). A point off the sprite falls
    // outside 0..1, which At answers with none.
    const Engine::Vector2 size = sprite.WorldSize() * SceneLayout::PixelsPerUnit;
    return {(point.x - at.x) / size.x + sprite.Pivot().x, (point.y - at.y) / size.y + sprite.Pivot().y};
}

Engine::Color GameArt::Background(Engine::Vector2 point) const {
    if (mBackground == nullptr) {
        return SceneLayout::Backdrop;
    }
    const Engine::Vector2 uv = OnSprite(*mBackground, {0.0f, 0.0f}, point);
    // The backdrop serves twice: blended under a translucent texel, and alone where the point lies
    // beyond the background.
    return At(*mBackground, uv.x, uv.y, SceneLayout::Backdrop).value_or(SceneLayout::Backdrop);
}

std::unique_ptr<Picture> Picture::Load(const std::string& path, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        error = "cannot read " + path + ": " + IMG_GetError();
        return nullptr;
    }
    // RGBA32 puts the bytes in r, g, b, a order on any machine, which At relies on. The conversion
    // makes a new surface, so the loaded one is freed whether or not it succeeds.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (surface == nullptr) {
        error = "cannot convert " + path + ": " + SDL_GetError();
        return nullptr;
    }
    // The constructor is private, so make_unique cannot call it. The picture now owns the surface
    // and frees it in its destructor.
    return std::unique_ptr<Picture>(new Picture(surface));
}

Picture::~Picture() {
    SDL_FreeSurface(mSurface);
}

int Picture::Width() const {
    return mSurface->w;
}

int Picture::Height() const {
    return mSurface->h;
}

Rgb Picture::At(int x, int y) const {
    // Coordinates outside the picture read the nearest edge pixel.
    x = std::clamp(x, 0, mSurface->w - 1);
    y = std::clamp(y, 0, mSurface->h - 1);
    // The pitch is a row's length in bytes and may exceed width * 4, so rows must be stepped by
    // it.
    const auto* row = static_cast<const Uint8*>(mSurface->pixels) + y * mSurface->pitch;
    const Uint8* p = row + x * 4;
    return {p[0], p[1], p[2]};
}

// A 1280 by 1136 window gives min(1, 0.5) = 0.5, so the column is 640 wide and starts at (1280 -
// 640) / 2 = 320. Each member is computed from those declared before it, so their order in the
// class matters.
ScreenPlaces::ScreenPlaces(int width, int height)
    : mWidth(static_cast<float>(width)), mHeight(static_cast<float>(height)),
      mScale(std::min(mWidth / SceneLayout::ReferenceResolution.x,
                      mHeight / SceneLayout::ReferenceResolution.y)),
      mColumnLeft((mWidth - SceneLayout::ReferenceResolution.x * mScale) * 0.5f) {}

std::pair<int, int> ScreenPlaces::Board(Engine::Vector2 at) const {
    return {static_cast<int>(mWidth * 0.5f + at.x * mScale),
            static_cast<int>(mHeight * 0.5f - at.y * mScale)};
}

// The added half takes the pixel's centre, so Board leads back to the same pixel. In a window 640
// wide at scale 0.5, pixel 320 gives x = 1, and Board turns that into 320.5, cut to 320.
Engine::Vector2 ScreenPlaces::BoardAt(std::pair<int, int> pixel) const {
    return {(static_cast<float>(pixel.first) + 0.5f - mWidth * 0.5f) / mScale,
            (mHeight * 0.5f - static_cast<float>(pixel.second) - 0.5f) / mScale};
}

std::pair<int, int> ScreenPlaces::FromTop(float x, float y) const {
    return {static_cast<int>(mColumnLeft + x * mScale), static_cast<int>(y * mScale)};
}

std::pair<int, int> ScreenPlaces::FromBottom(float x, float y) const {
    // A larger y lies higher on the window: at scale 0.5 and height 1136, y = 100 gives 1136 - 50
    // = 1086.
    return {static_cast<int>(mColumnLeft + x * mScale), static_cast<int>(mHeight - y * mScale)};
}

} // namespace ScreenCheck
