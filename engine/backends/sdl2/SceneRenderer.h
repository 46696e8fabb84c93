#pragma once

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/TextureId.h"
#include "engine/Vector2.h"
#include "engine/backends/sdl2/TextRenderer.h"
#include "engine/backends/sdl2/TextureCache.h"

#include <array>
#include <optional>

struct SDL_Color;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;

namespace Engine {

class Camera;
class Image;
class Label;
class ParticleEmitter;
class Runtime;
class Sprite;
class SpriteRenderer;
class TextMesh;

// Draws a runtime's scene with an SDL renderer, the way docs/drawing.md lays
// out: clear to the main camera's colour, the world's renderers (sprites,
// particles, world text) far first,
// then the canvases in order with each one's graphics, cut to their clip
// rectangles. It draws at the runtime's screen size and does not present, so
// the same drawing serves the window, a screenshot and a benchmark on a
// software surface. Main thread only; must go before the SDL renderer.
class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, Runtime& runtime);
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void Draw();

    TextRenderer& Text() { return mText; }
    TextureCache& Textures() { return mTextures; }

private:
    // Corners in renderer pixels (top-left origin), in the engine's order:
    // bottom-left, top-left, top-right, bottom-right.
    using Quad = std::array<Vector2, 4>;

    void DrawSprite(const SpriteRenderer& renderer, const Camera& camera);
    void DrawParticles(const ParticleEmitter& emitter, const Camera& camera);
    void DrawTextMesh(const TextMesh& mesh, const Camera& camera);
    void DrawImage(const Image& image);
    void DrawLabel(const Label& label);
    // The sprite's part of its texture over the quad, tinted; a plain quad of
    // the tint when there is no sprite or no texture for it.
    void DrawQuad(const Quad& quad, const Sprite* sprite, Color tint);
    // How a part of one opaque colour may be drawn.
    enum class PlainParts { AsCopies, AsBands };
    // `pixels` of the texture (the engine's way, from its bottom; the whole
    // texture when none) over the quad, tinted; a plain quad of the tint
    // when the texture is not there. With AsBands (a frame's pieces), a part
    // of one opaque colour drawn untinted at another size is drawn as plain
    // bands of its colour: the same pixels as its scaled copy, without a
    // copy the size of a window's middle.
    void DrawQuad(const Quad& quad, TextureId texture, const std::optional<Rect>& pixels, Color tint,
                  PlainParts plainParts = PlainParts::AsCopies);

    // An untinted scaled copy at its size, whole pixels: its opaque core
    // copied without blending, the rest round it blended, the same pixels
    // as one blended copy in a fraction of the time.
    void CopyOpaqueCoreApart(const TextureCache::Entry& copy, const SDL_FRect& at);
    // A plain rectangle of the colour, blended. The software renderer draws
    // it as bands of a texture of that colour, which it blends several times
    // faster than it fills, within rounding: SDL's fill rounds the colour's
    // share and the background's down apart, the blitter their sum once, so
    // a channel may come out up to two levels (of 255) off the fill's.
    void FillRect(const SDL_FRect& target, SDL_Color color);
    // `at` covered with bands of one texture of the colour, blended or
    // copied as it is; false when the cache has no such texture.
    bool FillInBands(const SDL_Rect& at, SDL_Color color, bool blended);

    SDL_Renderer* mRenderer;
    // The software renderer: sprites are drawn from copies scaled once.
    bool mSoftware = false;
    Runtime& mRuntime;
    TextureCache mTextures;
    TextRenderer mText;
};

} // namespace Engine
