#pragma once

// What the window tests hold a screenshot against: the game's own generated
// art, drawn again here, and the places on the window that the scene's
// reference pixels map to, the way the board camera and the HUD's canvas map
// them: both keep the whole portrait reference on the window at one scale.

#include "engine/Color.h"
#include "engine/Resources.h"
#include "engine/TextureStore.h"
#include "engine/Vector2.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

struct SDL_Surface;

namespace Engine {
class Sprite;
class SpriteAtlas;
} // namespace Engine

namespace ScreenCheck {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

Rgb FromColor(Engine::Color c);
// `top` drawn with its alpha over `under`.
Rgb Over(Engine::Color top, Engine::Color under);
int Distance(Rgb a, Rgb b);
std::string Text(Rgb c);

// The art the game draws, drawn again: what a sprite shows at a spot.
class GameArt {
public:
    // The city a new game shows.
    static constexpr const char* NewGameBackground = "Sprites/Back/newyork_back";

    explicit GameArt(const std::string& sourceDir);

    std::shared_ptr<const Engine::Sprite> Atlas(std::string_view name) const;
    std::shared_ptr<const Engine::Sprite> Resource(const std::string& path) const;
    // The sprite's colour at (u, v), 0..1 from its lower-left corner, over
    // `under` by its alpha; none off the sprite.
    std::optional<Engine::Color> At(const Engine::Sprite& sprite, float u, float v,
                                    Engine::Color under) const;
    // The sprite's own alpha there, 0 off the sprite.
    float AlphaAt(const Engine::Sprite& sprite, float u, float v) const;
    // Where a point falls on a sprite drawn with its pivot at `at`, as (u, v);
    // both in reference pixels from the screen's centre.
    static Engine::Vector2 OnSprite(const Engine::Sprite& sprite, Engine::Vector2 at, Engine::Vector2 point);
    // The new game's city background at a point, over the camera's backdrop.
    Engine::Color Background(Engine::Vector2 point) const;

private:
    Engine::Resources mResources;
    Engine::TextureStore mTextures;
    std::shared_ptr<Engine::SpriteAtlas> mAtlas;
    std::shared_ptr<const Engine::Sprite> mBackground;
};

// A PNG read back, as RGBA.
class Picture {
public:
    // None, with the reason in `error`, when the file does not read.
    static std::unique_ptr<Picture> Load(const std::string& path, std::string& error);
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    ~Picture();

    int Width() const;
    int Height() const;
    // x from the left, y from the top.
    Rgb At(int x, int y) const;

private:
    explicit Picture(SDL_Surface* surface) : mSurface(surface) {}
    SDL_Surface* mSurface;
};

// Window pixels for the scene's reference pixels. The board camera and the
// HUD's canvas scale alike: a reference pixel is the smaller of width/1280
// and height/2272 window pixels, so the whole portrait layout is on the
// window, centred, with room to spare on the longer side. The HUD's bars
// keep the reference width in the middle and sit at the window's top and
// bottom edges.
class ScreenPlaces {
public:
    ScreenPlaces(int width, int height);
    // Window pixels per reference pixel.
    float Scale() const { return mScale; }
    // A board point, reference pixels from the screen's centre, y up.
    std::pair<int, int> Board(Engine::Vector2 at) const;
    // The board point under a window pixel.
    Engine::Vector2 BoardAt(std::pair<int, int> pixel) const;
    // A HUD point, reference pixels from the left of the HUD's column and
    // from the window's top edge, or from its bottom edge (y down either way).
    std::pair<int, int> FromTop(float x, float y) const;
    std::pair<int, int> FromBottom(float x, float y) const;

private:
    float mWidth;
    float mHeight;
    float mScale;
    // Where the HUD's column starts, in window pixels.
    float mColumnLeft;
};

} // namespace ScreenCheck
