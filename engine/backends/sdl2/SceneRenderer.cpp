#include "engine/backends/sdl2/SceneRenderer.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/DrawOrder.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Material.h"
#include "engine/ParticleEmitter.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/backends/sdl2/ScreenMapping.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace Engine {

namespace {

SDL_Color ToSdl(Color color) {
    const ScreenMapping::Bytes b = ScreenMapping::ToBytes(color);
    return {b.r, b.g, b.b, b.a};
}

// The clip rectangle in renderer pixels, from a screen rectangle (y up).
// None when it covers nothing, so the graphic is skipped.
std::optional<SDL_Rect> ToClip(const Rect& clip, float screenHeight) {
    const int left = static_cast<int>(std::floor(clip.x));
    const int right = static_cast<int>(std::ceil(clip.x + clip.width));
    const int top = static_cast<int>(std::floor(ScreenMapping::FlipY(clip.y + clip.height, screenHeight)));
    const int bottom = static_cast<int>(std::ceil(ScreenMapping::FlipY(clip.y, screenHeight)));
    if (right <= left || bottom <= top) {
        return std::nullopt;
    }
    return SDL_Rect{left, top, right - left, bottom - top};
}

// Cuts drawing to a graphic's clip rectangle for as long as it lives.
class ClipScope {
public:
    ClipScope(SDL_Renderer* renderer, const std::optional<Rect>& clip, float screenHeight)
        : mRenderer(renderer), mActive(clip.has_value()) {
        if (mActive) {
            const std::optional<SDL_Rect> rect = ToClip(*clip, screenHeight);
            mEmpty = !rect;
            if (rect) {
                SDL_RenderSetClipRect(mRenderer, &*rect);
            }
        }
    }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;
    ~ClipScope() {
        if (mActive && !mEmpty) {
            SDL_RenderSetClipRect(mRenderer, nullptr);
        }
    }
    // Clipped away entirely: draw nothing.
    bool Empty() const { return mEmpty; }

private:
    SDL_Renderer* mRenderer;
    bool mActive;
    bool mEmpty = false;
};

// An outline measured in its text's own units, in pixels.
TextOutline InPixels(const TextOutline& outline, float pixelsPerUnit) {
    return {outline.Tint, outline.Width * pixelsPerUnit};
}

} // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Runtime& runtime)
    : mRenderer(renderer), mRuntime(runtime), mTextures(renderer, runtime.Textures()), mText(renderer) {
    SDL_RendererInfo info;
    mSoftware = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SceneRenderer::Draw() {
    Scene& scene = mRuntime.GetScene();
    const Camera* camera = Camera::Main(scene);
    const SDL_Color clear = ToSdl(camera != nullptr ? camera->BackgroundColor() : Color::Black());
    SDL_RenderSetClipRect(mRenderer, nullptr);
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(mRenderer, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(mRenderer);
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);

    // Without a camera there is no world to look at; the canvases still show.
    if (camera != nullptr) {
        for (Renderer* renderer : DrawOrder::World(scene)) {
            if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer)) {
                DrawSprite(*sprite, *camera);
            } else if (const auto* mesh = dynamic_cast<const TextMesh*>(renderer)) {
                DrawTextMesh(*mesh, *camera);
            } else if (const auto* emitter = dynamic_cast<const ParticleEmitter*>(renderer)) {
                DrawParticles(*emitter, *camera);
            }
        }
    }
    const float height = static_cast<float>(mRuntime.GetScreen().Height());
    for (const Canvas* canvas : DrawOrder::Canvases(scene)) {
        for (const Graphic* graphic : canvas->Graphics()) {
            const ClipScope clip(mRenderer, graphic->ClipRect(), height);
            if (clip.Empty()) {
                continue;
            }
            if (const auto* image = dynamic_cast<const Image*>(graphic)) {
                DrawImage(*image);
            } else if (const auto* label = dynamic_cast<const Label*>(graphic)) {
                DrawLabel(*label);
            }
        }
    }
    mText.EndFrame();
    mTextures.EndFrame();
}

void SceneRenderer::DrawSprite(const SpriteRenderer& renderer, const Camera& camera) {
    if (renderer.GetSprite() == nullptr) {
        return;
    }
    const float height = static_cast<float>(mRuntime.GetScreen().Height());
    const std::array<Vector3, 4> world = renderer.GetWorldCorners();
    Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Vector3 screen = camera.WorldToScreenPoint(world[i]);
        quad[i] = {screen.x, ScreenMapping::FlipY(screen.y, height)};
    }
    DrawQuad(quad, renderer.GetSprite().get(), renderer.GetColor());
}

void SceneRenderer::DrawParticles(const ParticleEmitter& emitter, const Camera& camera) {
    const float height = static_cast<float>(mRuntime.GetScreen().Height());
    const Transform& transform = emitter.GetTransform();
    const Material* material = emitter.GetMaterial().get();
    const TextureId texture = material != nullptr ? material->Texture() : TextureId{};
    // Squares of the emitter's units, kept upright whatever its turn, so
    // they are drawn as copies.
    const Vector3 scale = transform.LossyScale();
    const float pixelsPerUnit = 1.0f / camera.WorldUnitsPerPixel();
    for (const Particle& particle : emitter.Particles()) {
        const Vector3 at = camera.WorldToScreenPoint(transform.TransformPoint(particle.Position));
        const float size = emitter.SizeOf(particle) * pixelsPerUnit;
        const float halfWidth = 0.5f * size * std::fabs(scale.x);
        const float halfHeight = 0.5f * size * std::fabs(scale.y);
        const float y = ScreenMapping::FlipY(at.y, height);
        const Quad quad{Vector2{at.x - halfWidth, y + halfHeight}, Vector2{at.x - halfWidth, y - halfHeight},
                        Vector2{at.x + halfWidth, y - halfHeight}, Vector2{at.x + halfWidth, y + halfHeight}};
        DrawQuad(quad, texture, std::nullopt, emitter.ColorOf(particle));
    }
}

void SceneRenderer::DrawTextMesh(const TextMesh& mesh, const Camera& camera) {
    const float height = static_cast<float>(mRuntime.GetScreen().Height());
    const Transform& transform = mesh.GetTransform();
    const Vector3 at = camera.WorldToScreenPoint(transform.Position());
    const float pixelsPerSize = std::fabs(transform.LossyScale().y) / camera.WorldUnitsPerPixel();
    const float lineHeight = mesh.CharacterSize() * pixelsPerSize;
    const Color own = mesh.GetColor();
    std::vector<Color> colors;
    colors.reserve(mesh.Runs().size());
    for (const TextRun& run : mesh.Runs()) {
        colors.push_back(run.TagColor ? run.TagColor->WithAlpha(run.TagColor->a * own.a) : own);
    }
    // The alignment says which point of the text sits at the position: a box
    // of no size there places it so.
    mText.Draw(mesh.Runs(), colors, lineHeight, mesh.Alignment(),
               {at.x, ScreenMapping::FlipY(at.y, height), 0.0f, 0.0f}, false,
               InPixels(mesh.Outline(), pixelsPerSize));
}

void SceneRenderer::DrawImage(const Image& image) {
    const RectTransform* rect = image.GetRectTransform();
    if (rect == nullptr) {
        return;
    }
    const float height = static_cast<float>(mRuntime.GetScreen().Height());
    if (image.IsSliced()) {
        const TextureId texture = image.GetSprite()->Texture();
        const Color tint = image.EffectiveColor();
        for (const NineSlice::Piece& piece : image.Slices()) {
            // On whole pixels, so neighbouring pieces meet without a seam.
            const Rect& to = piece.Target;
            const float left = std::round(to.x);
            const float right = std::round(to.x + to.width);
            const float top = std::round(ScreenMapping::FlipY(to.y + to.height, height));
            const float bottom = std::round(ScreenMapping::FlipY(to.y, height));
            if (right <= left || bottom <= top) {
                continue;
            }
            const Quad quad{Vector2{left, bottom}, Vector2{left, top}, Vector2{right, top},
                            Vector2{right, bottom}};
            DrawQuad(quad, texture, piece.Source, tint, PlainParts::AsBands);
        }
        return;
    }
    const std::array<Vector3, 4> corners = rect->GetWorldCorners();
    Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i] = {corners[i].x, ScreenMapping::FlipY(corners[i].y, height)};
    }
    DrawQuad(quad, image.GetSprite().get(), image.EffectiveColor());
}

void SceneRenderer::DrawLabel(const Label& label) {
    const RectTransform* rect = label.GetRectTransform();
    if (rect == nullptr) {
        return;
    }
    const float height = static_cast<float>(mRuntime.GetScreen().Height());
    const Rect box = rect->GetWorldRect();
    const std::vector<TextRun> runs = label.VisibleRuns();
    std::vector<Color> colors;
    colors.reserve(runs.size());
    for (const TextRun& run : runs) {
        colors.push_back(label.RunColor(run));
    }
    // The label's world scale is the canvas's scale factor, and with it any
    // scale a window's animator tweens in.
    const float scale = std::fabs(rect->LossyScale().y);
    mText.Draw(runs, colors, label.FontSize() * scale, label.Alignment(),
               {box.x, ScreenMapping::FlipY(box.y + box.height, height), box.width, box.height},
               label.WordWrap(), InPixels(label.Outline(), scale));
}

void SceneRenderer::CopyOpaqueCoreApart(const TextureCache::Entry& copy, const SDL_FRect& at) {
    const int x = static_cast<int>(at.x);
    const int y = static_cast<int>(at.y);
    const int coreLeft = copy.OpaqueX;
    const int coreTop = copy.OpaqueY;
    const int coreRight = copy.OpaqueX + copy.OpaqueWidth;
    const int coreBottom = copy.OpaqueY + copy.OpaqueHeight;
    const auto copyPart = [&](int left, int top, int right, int bottom) {
        if (right > left && bottom > top) {
            const SDL_Rect from{left, top, right - left, bottom - top};
            const SDL_Rect to{x + left, y + top, right - left, bottom - top};
            SDL_RenderCopy(mRenderer, copy.Texture, &from, &to);
        }
    };
    // Above, below, left and right of the core, blended.
    copyPart(0, 0, copy.Width, coreTop);
    copyPart(0, coreBottom, copy.Width, copy.Height);
    copyPart(0, coreTop, coreLeft, coreBottom);
    copyPart(coreRight, coreTop, copy.Width, coreBottom);
    // Opaque pixels blend to themselves: the core is copied as it is.
    SDL_SetTextureBlendMode(copy.Texture, SDL_BLENDMODE_NONE);
    copyPart(coreLeft, coreTop, coreRight, coreBottom);
    SDL_SetTextureBlendMode(copy.Texture, SDL_BLENDMODE_BLEND);
}

void SceneRenderer::FillRect(const SDL_FRect& target, SDL_Color color) {
    // Far past any screen (or not a number), the cast to whole pixels would
    // not hold; SDL's fill takes it as it is.
    const auto sane = [](float v) { return std::fabs(v) < 1.0e6f; };
    if (mSoftware && sane(target.x) && sane(target.y) && sane(target.w) && sane(target.h)) {
        // The pixels SDL's fill would cover: cut to whole pixels, at least one.
        const SDL_Rect at{static_cast<int>(target.x), static_cast<int>(target.y),
                          std::max(static_cast<int>(target.w), 1), std::max(static_cast<int>(target.h), 1)};
        if (FillInBands(at, color, true)) {
            return;
        }
    }
    SDL_SetRenderDrawColor(mRenderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(mRenderer, &target);
}

bool SceneRenderer::FillInBands(const SDL_Rect& at, SDL_Color color, bool blended) {
    const int rows = std::min(at.h, TextureCache::SolidRows);
    const TextureCache::Entry* band = mTextures.GetSolid(at.w, rows, color.r, color.g, color.b, color.a);
    if (band == nullptr) {
        return false;
    }
    SDL_SetTextureBlendMode(band->Texture, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    for (int y = 0; y < at.h; y += rows) {
        const int count = std::min(rows, at.h - y);
        const SDL_Rect part{0, 0, at.w, count};
        const SDL_Rect to{at.x, at.y + y, at.w, count};
        SDL_RenderCopy(mRenderer, band->Texture, &part, &to);
    }
    SDL_SetTextureBlendMode(band->Texture, SDL_BLENDMODE_BLEND);
    return true;
}

void SceneRenderer::DrawQuad(const Quad& quad, const Sprite* sprite, Color tint) {
    if (sprite == nullptr) {
        DrawQuad(quad, TextureId{}, std::nullopt, tint);
    } else {
        DrawQuad(quad, sprite->Texture(), sprite->PixelRect(), tint);
    }
}

void SceneRenderer::DrawQuad(const Quad& quad, TextureId texture, const std::optional<Rect>& pixels,
                             Color tint, PlainParts plainParts) {
    const SDL_Color color = ToSdl(tint);
    if (color.a == 0) {
        return;
    }
    // Sized from the store: on the software renderer a scaled copy is drawn
    // instead, and the texture itself need not be uploaded at all.
    const std::optional<TextureCache::Size> size = mTextures.SizeOf(texture);
    // The sprite's rectangle is measured from the texture's bottom; SDL's
    // rows run from the top. A picture drawn again finer has more pixels
    // under the same rectangle.
    SDL_Rect source{};
    if (size) {
        // A rectangle is in the pixels the texture was first measured in;
        // the whole texture, when none is given, is taken as it is.
        const float dx = pixels ? size->DensityX : 1.0f;
        const float dy = pixels ? size->DensityY : 1.0f;
        const Rect r = pixels.value_or(
            Rect{0.0f, 0.0f, static_cast<float>(size->Width), static_cast<float>(size->Height)});
        source = {static_cast<int>(std::lround(r.x * dx)),
                  static_cast<int>(std::lround(static_cast<float>(size->Height) - (r.y + r.height) * dy)),
                  static_cast<int>(std::lround(r.width * dx)), static_cast<int>(std::lround(r.height * dy))};
    }

    // Nearly every quad is an upright rectangle, perhaps mirrored: drawn as
    // a copy, which samples the same on every renderer (the software
    // renderer's triangles read textures slightly off).
    const Vector2 bl = quad[0];
    const Vector2 tl = quad[1];
    const Vector2 tr = quad[2];
    const Vector2 br = quad[3];
    const auto same = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
    if (same(bl.x, tl.x) && same(br.x, tr.x) && same(tl.y, tr.y) && same(bl.y, br.y)) {
        const SDL_FRect target{std::min(bl.x, br.x), std::min(tl.y, bl.y), std::fabs(br.x - bl.x),
                               std::fabs(bl.y - tl.y)};
        const auto plain = [&] { FillRect(target, color); };
        if (!size) {
            // Reported once by the cache.
            if (texture.IsSet()) {
                mTextures.Get(texture);
            }
            plain();
            return;
        }
        int flip = SDL_FLIP_NONE;
        if (br.x < bl.x) {
            flip |= SDL_FLIP_HORIZONTAL;
        }
        if (bl.y < tl.y) {
            flip |= SDL_FLIP_VERTICAL;
        }
        const TextureCache::Entry* drawn = nullptr;
        const SDL_Rect* part = &source;
        SDL_FRect at = target;
        const bool untinted = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
        if (mSoftware) {
            // Whole pixels, so the copy is blended at its own size.
            const int width = static_cast<int>(std::lround(target.w));
            const int height = static_cast<int>(std::lround(target.h));
            if (plainParts == PlainParts::AsBands && (width != source.w || height != source.h) && untinted &&
                width > 0 && height > 0) {
                // A part of one opaque colour (a frame's middle) scales to
                // that colour: plain bands of it, with nothing to blend,
                // draw the same pixels as a copy the size of the part.
                if (const std::optional<std::uint32_t> colour =
                        mTextures.OpaqueColourOf(texture, {source.x, source.y, source.w, source.h})) {
                    const SDL_Rect whole{static_cast<int>(std::round(target.x)),
                                         static_cast<int>(std::round(target.y)), width, height};
                    const SDL_Color opaque{static_cast<std::uint8_t>(*colour >> 16),
                                           static_cast<std::uint8_t>(*colour >> 8),
                                           static_cast<std::uint8_t>(*colour), 255};
                    if (FillInBands(whole, opaque, false)) {
                        return;
                    }
                }
            }
            if (width != source.w || height != source.h) {
                const TextureCache::Entry* scaled =
                    mTextures.GetScaled(texture, {source.x, source.y, source.w, source.h}, width, height);
                if (scaled != nullptr) {
                    drawn = scaled;
                    part = nullptr;
                }
            }
            if (part == nullptr || (width == source.w && height == source.h)) {
                at = {std::round(target.x), std::round(target.y), static_cast<float>(width),
                      static_cast<float>(height)};
            }
        }
        if (drawn == nullptr) {
            drawn = mTextures.Get(texture);
        }
        if (drawn == nullptr) {
            plain();
            return;
        }
        SDL_SetTextureColorMod(drawn->Texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(drawn->Texture, color.a);
        if (part == nullptr && flip == SDL_FLIP_NONE && untinted && drawn->OpaqueWidth > 0) {
            CopyOpaqueCoreApart(*drawn, at);
        } else if (flip == SDL_FLIP_NONE) {
            SDL_RenderCopyF(mRenderer, drawn->Texture, part, &at);
        } else {
            SDL_RenderCopyExF(mRenderer, drawn->Texture, part, &at, 0.0, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
        }
        return;
    }

    const TextureCache::Entry* drawn = mTextures.Get(texture);

    // Turned: two triangles, the tint in the vertices.
    std::array<SDL_FPoint, 4> uv{};
    if (drawn != nullptr) {
        const float w = static_cast<float>(drawn->Width);
        const float h = static_cast<float>(drawn->Height);
        const float u0 = static_cast<float>(source.x) / w;
        const float u1 = static_cast<float>(source.x + source.w) / w;
        const float vTop = static_cast<float>(source.y) / h;
        const float vBottom = static_cast<float>(source.y + source.h) / h;
        uv = {SDL_FPoint{u0, vBottom}, SDL_FPoint{u0, vTop}, SDL_FPoint{u1, vTop}, SDL_FPoint{u1, vBottom}};
        SDL_SetTextureColorMod(drawn->Texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(drawn->Texture, 255);
    }
    std::array<SDL_Vertex, 4> vertices{};
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {SDL_FPoint{quad[i].x, quad[i].y}, color, uv[i]};
    }
    static constexpr int Indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(mRenderer, drawn != nullptr ? drawn->Texture : nullptr, vertices.data(),
                       static_cast<int>(vertices.size()), Indices, 6);
}

} // namespace Engine
