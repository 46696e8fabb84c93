#include "engine/backends/sdl2/SceneRenderer.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/MappedFile.h"
#include "engine/Material.h"
#include "engine/ParticleEmitter.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/TempFolder.h"
#include "engine/TextMesh.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/backends/sdl2/ScreenMapping.h"
#include "support/ResidentPages.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Rect;
using Engine::TextureCache;
using Engine::Vector2;

struct Rgb {
    int r;
    int g;
    int b;
    bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// The scene renderer drawing into a 200×100 software surface, no window: a
// headless runtime of that size, its camera showing one world unit from
// bottom to top (100 pixels a unit), and a canvas of screen pixels.
class SceneRendererTest : public ::testing::Test {
protected:
    static constexpr int Width = 200;
    static constexpr int Height = 100;

    // RGBA32 by default; a window's surface is ARGB8888.
    explicit SceneRendererTest(std::uint32_t format = SDL_PIXELFORMAT_RGBA32) {
        mSurface = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, format);
        mRenderer = SDL_CreateSoftwareRenderer(mSurface);
        GameObject& cameraObject = Scene().CreateGameObject("Camera");
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        Engine::Camera& camera = cameraObject.AddComponent<Engine::Camera>(Runtime().GetScreen());
        camera.SetOrthographicSize(0.5f);
        camera.SetBackgroundColor(Color::Black());
        GameObject& canvasObject = Scene().CreateUIObject("Canvas");
        canvasObject.AddComponent<Engine::Canvas>(Runtime().GetScreen());
        mCanvas = &canvasObject;
        mDrawer = std::make_unique<Engine::SceneRenderer>(mRenderer, Runtime());
    }

    ~SceneRendererTest() override {
        mDrawer.reset();
        SDL_DestroyRenderer(mRenderer);
        SDL_FreeSurface(mSurface);
    }

    Engine::Runtime& Runtime() { return mBackend.GetRuntime(); }
    Engine::Scene& Scene() { return mBackend.GetScene(); }

    // A sprite `pixels` in size at a world point, `ppu` pixels a unit.
    Engine::SpriteRenderer& AddSprite(const std::string& name, Engine::TextureId texture, Vector2 pixels,
                                      Engine::Vector3 at, float ppu = 100.0f) {
        GameObject& object = Scene().CreateGameObject(name);
        object.GetTransform().SetPosition(at);
        return object.AddComponent<Engine::SpriteRenderer>(
            std::make_shared<Engine::Sprite>(name, texture, Rect{0.0f, 0.0f, pixels.x, pixels.y}, ppu));
    }

    // A UI object covering `rect` in screen pixels (origin bottom-left).
    GameObject& AddBox(GameObject& parent, const std::string& name, Rect rect) {
        GameObject& object = Scene().CreateUIObject(name, &parent);
        Engine::RectTransform& t = *object.GetRectTransform();
        t.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        t.SetPivot({0.0f, 0.0f});
        t.SetAnchoredPosition(rect.Min());
        t.SetSizeDelta(rect.Size());
        return object;
    }

    void Draw() {
        mBackend.Step();
        mDrawer->Draw();
    }

    // Leaves the frame as a PNG in the test's temporary folder, for a person
    // to look at what the checks describe.
    void Save(const std::string& name) const {
        const std::string path = ::testing::TempDir() + name + ".png";
        EXPECT_EQ(IMG_SavePNG(mSurface, path.c_str()), 0) << SDL_GetError();
    }

    // x from the left, y from the top, as the surface stores rows.
    Rgb At(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(mSurface->pixels) + y * mSurface->pitch;
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        SDL_GetRGB(reinterpret_cast<const std::uint32_t*>(row)[x], mSurface->format, &r, &g, &b);
        return {r, g, b};
    }

    int CountBright(int left, int top, int right, int bottom) const {
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const Rgb c = At(x, y);
                count += c.r + c.g + c.b > 300 ? 1 : 0;
            }
        }
        return count;
    }

    Engine::HeadlessBackend mBackend{Width, Height};
    SDL_Surface* mSurface = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    GameObject* mCanvas = nullptr;
    std::unique_ptr<Engine::SceneRenderer> mDrawer;
};

TEST_F(SceneRendererTest, ClearsToTheMainCameraColour) {
    Scene().FindComponent<Engine::Camera>()->SetBackgroundColor({0.0f, 0.5f, 1.0f, 1.0f});
    Draw();
    EXPECT_EQ(At(0, 0), (Rgb{0, 128, 255}));
    EXPECT_EQ(At(Width - 1, Height - 1), (Rgb{0, 128, 255}));
}

TEST_F(SceneRendererTest, SpritesShowTheirTextureTheRightWayUpFarFirstAndTinted) {
    // Two rows: red on top, blue below, as an image file stores them.
    const Engine::TextureId stripes =
        Runtime().Textures().Register("Stripes", 1, 2, {255, 0, 0, 255, /* bottom row */ 0, 0, 255, 255});
    // 10×20 pixels around the screen's centre (100, 50).
    AddSprite("Stripes", stripes, {1.0f, 2.0f}, {0.0f, 0.0f, 1.0f}, 10.0f);
    // Nearer, and so drawn over it: a plain green square, 6 pixels, at the
    // centre, then a half-red tinted stripe sprite to the right.
    AddSprite("Plain", {}, {6.0f, 6.0f}, {0.0f, 0.0f, 0.0f}).SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    AddSprite("Tinted", stripes, {1.0f, 2.0f}, {0.5f, 0.0f, 1.0f}, 10.0f).SetColor({0.5f, 1.0f, 1.0f, 1.0f});
    Draw();

    EXPECT_EQ(At(100, 44), (Rgb{255, 0, 0})) << "the texture's top row is the sprite's top";
    EXPECT_EQ(At(100, 56), (Rgb{0, 0, 255}));
    EXPECT_EQ(At(100, 50), (Rgb{0, 255, 0})) << "the nearer sprite is drawn over the farther";
    EXPECT_EQ(At(150, 44), (Rgb{128, 0, 0})) << "tinted by its colour";
    EXPECT_EQ(At(100, 30), (Rgb{0, 0, 0}));
}

TEST_F(SceneRendererTest, MirroredAndTurnedSpritesKeepTheirShape) {
    // Red on the left, blue on the right; mirrored, blue shows on the left.
    const Engine::TextureId pair =
        Runtime().Textures().Register("Pair", 2, 1, {255, 0, 0, 255, 0, 0, 255, 255});
    AddSprite("Mirrored", pair, {2.0f, 1.0f}, {-0.5f, 0.0f, 0.0f}, 10.0f)
        .GetTransform()
        .SetLocalScale({-1.0f, 1.0f, 1.0f});
    // A flat bar 40×4 turned upright: 4 wide, 40 tall.
    Engine::SpriteRenderer& bar = AddSprite("Bar", {}, {40.0f, 4.0f}, {0.0f, 0.0f, 0.0f});
    bar.SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    bar.GetTransform().SetLocalEulerZ(90.0f);
    Draw();

    EXPECT_EQ(At(45, 50), (Rgb{0, 0, 255}));
    EXPECT_EQ(At(55, 50), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(100, 35), (Rgb{0, 255, 0}));
    EXPECT_EQ(At(100, 65), (Rgb{0, 255, 0}));
    EXPECT_EQ(At(110, 50), (Rgb{0, 0, 0}));
}

TEST_F(SceneRendererTest, CanvasImagesAreFlippedToTheTopAndBlendByTheirAlpha) {
    // The bottom-left 50×20 pixels, white at half alpha over black.
    AddBox(*mCanvas, "Shade", {0.0f, 0.0f, 50.0f, 20.0f})
        .AddComponent<Engine::Image>()
        .SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    Draw();
    const Rgb shade = At(10, 90);
    EXPECT_NEAR(shade.r, 128, 1);
    EXPECT_EQ(shade.r, shade.b);
    EXPECT_EQ(At(10, 70), (Rgb{0, 0, 0}));
    EXPECT_EQ(At(60, 90), (Rgb{0, 0, 0}));
}

TEST_F(SceneRendererTest, AScrollViewCutsOffWhatLiesOutsideItsViewport) {
    // A viewport over the right quarter's lower half, holding an image far
    // larger than itself.
    GameObject& viewport = AddBox(*mCanvas, "Viewport", {150.0f, 0.0f, 50.0f, 50.0f});
    viewport.AddComponent<Engine::ScrollRect>();
    AddBox(viewport, "Content", {-100.0f, 0.0f, 150.0f, 100.0f})
        .AddComponent<Engine::Image>()
        .SetColor({1.0f, 1.0f, 0.0f, 1.0f});
    Draw();
    EXPECT_EQ(At(175, 75), (Rgb{255, 255, 0}));
    EXPECT_EQ(At(140, 75), (Rgb{0, 0, 0})) << "left of the viewport";
    EXPECT_EQ(At(175, 25), (Rgb{0, 0, 0})) << "above the viewport";
}

TEST_F(SceneRendererTest, LabelsDrawTheirTextInsideTheirBoxInTheRunColours) {
    // The top-left quarter, "Hi" in white then "!!" in pure red.
    Engine::Label& label = AddBox(*mCanvas, "Title", {0.0f, 50.0f, 100.0f, 50.0f})
                               .AddComponent<Engine::Label>("Hi<color=#ff0000>!!</color>");
    label.SetFontSize(40.0f);
    label.SetAlignment(Engine::TextAlignment::UpperLeft);
    Draw();
    EXPECT_GT(CountBright(0, 0, 100, 50), 30);
    EXPECT_EQ(CountBright(0, 50, Width, Height), 0) << "nothing below the box";
    EXPECT_EQ(CountBright(100, 0, Width, 50), 0) << "nothing right of the box";
    int red = 0;
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 100; ++x) {
            const Rgb c = At(x, y);
            red += c.r > 200 && c.g < 40 && c.b < 40 ? 1 : 0;
        }
    }
    EXPECT_GT(red, 10);

    // Fading the label out draws nothing at all.
    label.SetAlpha(0.0f);
    Draw();
    EXPECT_EQ(CountBright(0, 0, Width, Height), 0);
}

// Pixels of a part of the surface that are white glyph (fill) or dark
// outline, over a mid-grey clear colour; and how many dark pixels have no
// white pixel near them (an outline that is not round any glyph).
struct Ink {
    int White = 0;
    int Dark = 0;
    int StrayDark = 0;
};

class OutlinedTextTest : public SceneRendererTest {
protected:
    OutlinedTextTest() {
        Scene().FindComponent<Engine::Camera>()->SetBackgroundColor({0.5f, 0.5f, 0.5f, 1.0f});
    }

    Engine::Label& AddText(Rect rect) {
        Engine::Label& label = AddBox(*mCanvas, "Text", rect).AddComponent<Engine::Label>("88");
        label.SetFontSize(40.0f);
        label.SetColor(Color::White());
        return label;
    }

    Ink InkIn(int left, int top, int right, int bottom, int reach) const {
        const auto white = [this](int x, int y) {
            const Rgb c = At(x, y);
            return c.r > 230 && c.g > 230 && c.b > 230;
        };
        Ink ink;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const Rgb c = At(x, y);
                if (white(x, y)) {
                    ++ink.White;
                } else if (c.r + c.g + c.b < 160) {
                    ++ink.Dark;
                    bool near = false;
                    for (int dy = -reach; dy <= reach && !near; ++dy) {
                        for (int dx = -reach; dx <= reach && !near; ++dx) {
                            const int nx = x + dx;
                            const int ny = y + dy;
                            near = nx >= 0 && ny >= 0 && nx < Width && ny < Height && white(nx, ny);
                        }
                    }
                    ink.StrayDark += near ? 0 : 1;
                }
            }
        }
        return ink;
    }
};

TEST_F(OutlinedTextTest, AnOutlinedLabelHasDarkPixelsRoundItsWhiteGlyphsAndAPlainOneNone) {
    // The same text, size and colour twice in one frame: plain on the left,
    // outlined on the right, so a cache that mixed them up would show.
    AddText({0.0f, 0.0f, 100.0f, 100.0f});
    AddText({100.0f, 0.0f, 100.0f, 100.0f}).SetOutline({Color::Black(), 3.0f});
    Draw();

    const Ink plain = InkIn(0, 0, 100, Height, 4);
    const Ink outlined = InkIn(100, 0, Width, Height, 4);
    EXPECT_GT(plain.White, 50);
    EXPECT_EQ(plain.Dark, 0) << "no outline unless asked for";
    EXPECT_GT(outlined.Dark, outlined.White / 2) << "a band round every glyph";
    EXPECT_EQ(outlined.StrayDark, 0) << "the outline hugs the glyphs";
    // Drawn under the fill: the glyphs keep (nearly) all their white.
    EXPECT_GT(outlined.White, plain.White * 8 / 10);
    EXPECT_EQ(mDrawer->Text().CachedTextures(), 2u);
}

TEST_F(OutlinedTextTest, TheOutlineScalesWithTheCanvasAndFadesWithTheLabel) {
    Engine::Label& label = AddText({0.0f, 0.0f, Width, Height});
    label.SetOutline({Color::Black(), 1.0f});
    Draw();
    const Ink thin = InkIn(0, 0, Width, Height, 2);
    // Twice the size: the text and its outline both grow.
    mCanvas->GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    Draw();
    const Ink thick = InkIn(0, 0, Width, Height, 4);
    EXPECT_GT(thin.Dark, 0);
    EXPECT_GT(thick.Dark, thin.Dark * 3);

    label.SetAlpha(0.0f);
    Draw();
    EXPECT_EQ(InkIn(0, 0, Width, Height, 1).Dark, 0) << "the outline goes with its text";
}

TEST_F(OutlinedTextTest, WorldTextIsOutlinedUnlessToldOtherwise) {
    GameObject& object = Scene().CreateGameObject("Badge");
    // 40 pixels a line at 100 pixels a world unit.
    Engine::TextMesh& text = object.AddComponent<Engine::TextMesh>("88");
    text.SetCharacterSize(0.4f);
    text.SetColor(Color::White());
    EXPECT_EQ(text.Outline(), Engine::TextMesh::DefaultOutline);
    Draw();
    const Ink outlined = InkIn(0, 0, Width, Height, 4);
    EXPECT_GT(outlined.White, 50);
    EXPECT_GT(outlined.Dark, 20);
    EXPECT_EQ(outlined.StrayDark, 0);

    text.SetOutline(Engine::TextOutline::None());
    Draw();
    EXPECT_EQ(InkIn(0, 0, Width, Height, 4).Dark, 0);
}

TEST_F(SceneRendererTest, ATextureReplacedInTheStoreIsUploadedAgain) {
    Engine::TextureStore& store = Runtime().Textures();
    const Engine::TextureId id = store.Register("Swatch", 1, 1, {255, 0, 0, 255});
    AddSprite("Swatch", id, {1.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, 5.0f);
    Draw();
    EXPECT_EQ(At(100, 50), (Rgb{255, 0, 0}));
    Draw();
    // Drawn larger than its pixels: the software renderer draws it from a
    // scaled copy, made once, and never uploads the texture itself.
    EXPECT_EQ(mDrawer->Textures().ScaledCount(), 1u) << "an unchanged texture is scaled once";
    EXPECT_EQ(mDrawer->Textures().UploadCount(), 0u);

    ASSERT_TRUE(store.Replace(id, 1, 1, {0, 255, 0, 255}));
    Draw();
    EXPECT_EQ(At(100, 50), (Rgb{0, 255, 0}));
}

TEST_F(SceneRendererTest, ScaledCopiesOfATweenedSpriteAreFreedOnceItSettles) {
    // The software renderer draws sprites from copies scaled once.
    const Engine::TextureId id = Runtime().Textures().Register("Dot", 1, 1, {255, 255, 255, 255});
    Engine::SpriteRenderer& dot = AddSprite("Dot", id, {1.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, 10.0f);
    for (int i = 1; i <= 10; ++i) {
        dot.GetTransform().SetLocalScale({1.0f + 0.1f * static_cast<float>(i), 1.0f, 1.0f});
        Draw();
    }
    // The sizes of earlier frames do not pile up while it moves.
    EXPECT_LE(mDrawer->Textures().ScaledCount(), 3u);
    for (int i = 0; i < 10; ++i) {
        mDrawer->Draw();
    }
    EXPECT_EQ(mDrawer->Textures().ScaledCount(), 1u);
    EXPECT_EQ(At(109, 50), (Rgb{255, 255, 255}));
    EXPECT_EQ(At(111, 50), (Rgb{0, 0, 0}));
}

// While a sprite's scale is tweened every frame brings a new size: the size
// it left is freed at once, while another sprite of the same picture keeps
// the copy it draws every frame.
TEST_F(SceneRendererTest, ASizeATweenLeavesIsFreedAtOnceAndOneStillDrawnStays) {
    const Engine::TextureId id = Runtime().Textures().Register("Dot", 1, 1, {255, 255, 255, 255});
    AddSprite("Still", id, {1.0f, 1.0f}, {-0.5f, 0.0f, 0.0f}, 10.0f);
    Engine::SpriteRenderer& moving = AddSprite("Moving", id, {1.0f, 1.0f}, {0.5f, 0.0f, 0.0f}, 10.0f);
    for (int i = 1; i <= 6; ++i) {
        moving.GetTransform().SetLocalScale({1.0f + 0.1f * static_cast<float>(i), 1.0f, 1.0f});
        Draw();
        EXPECT_EQ(mDrawer->Textures().ScaledCount(), 2u) << "frame " << i;
    }
    EXPECT_EQ(At(50, 50), (Rgb{255, 255, 255}));
    EXPECT_EQ(At(157, 50), (Rgb{255, 255, 255}));
}

// A window's entrance scales every part of it each frame: the size a part
// leaves goes as soon as its next size is made, so the two are never both
// held; a part that two drawers draw at two sizes keeps both.
TEST_F(SceneRendererTest, ThePartATweenLeavesGoesWhenItsNextSizeIsMade) {
    Engine::TextureCache& cache = mDrawer->Textures();
    const Engine::TextureId id = Runtime().Textures().Register("Dot", 1, 1, {255, 255, 255, 255});
    const Engine::TextureCache::Part whole{0, 0, 1, 1};
    ASSERT_NE(cache.GetScaled(id, whole, 10, 10), nullptr);
    cache.EndFrame();
    ASSERT_NE(cache.GetScaled(id, whole, 11, 11), nullptr);
    EXPECT_EQ(cache.ScaledCount(), 1u) << "the size the last frame drew went when the next was made";

    // Two sizes in one frame: the next frame's new size frees neither.
    ASSERT_NE(cache.GetScaled(id, whole, 30, 30), nullptr);
    cache.EndFrame();
    ASSERT_EQ(cache.ScaledCount(), 2u);
    ASSERT_NE(cache.GetScaled(id, whole, 12, 12), nullptr);
    EXPECT_EQ(cache.ScaledCount(), 3u);
    const Engine::TextureCache::Entry* still = cache.GetScaled(id, whole, 30, 30);
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->Width, 30);
    cache.EndFrame();
    EXPECT_EQ(cache.ScaledCount(), 2u) << "the tween's old size, once the frame is over";
}

// A window that closes, or hides for a few frames before it opens, leaves
// megabytes of copies nothing draws: they are not kept past a budget, while
// a small one not drawn for a frame is, in case it comes back.
TEST_F(SceneRendererTest, CopiesNoLongerDrawnAreKeptOnlyUnderABudget) {
    const Engine::TextureId id = Runtime().Textures().Register("Dot", 1, 1, {255, 255, 255, 255});
    // 1,000 × 500 pixels (2 MB), far past the screen, and 20 × 20.
    Engine::SpriteRenderer& large = AddSprite("Large", id, {1.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, 0.1f);
    large.GetTransform().SetLocalScale({1.0f, 0.5f, 1.0f});
    Engine::SpriteRenderer& small = AddSprite("Small", id, {1.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, 5.0f);
    Draw();
    ASSERT_EQ(mDrawer->Textures().ScaledCount(), 2u);

    large.GetGameObject().SetActive(false);
    small.GetGameObject().SetActive(false);
    Draw();
    EXPECT_EQ(mDrawer->Textures().ScaledCount(), 1u) << "the small copy is kept for now";
    for (int i = 0; i < 3; ++i) {
        Draw();
    }
    EXPECT_EQ(mDrawer->Textures().ScaledCount(), 0u);
}

// A picture mapped from its file is read to make its texture or a copy of
// it, and then lets its pages go: the file holds it, and gives it back for
// another size.
TEST_F(SceneRendererTest, APictureMappedFromAFileHoldsNoPagesOnceDrawn) {
    constexpr int Side = 128;
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < Side * Side; ++i) {
        pixels.insert(pixels.end(), {0, 0, 255, 255});
    }
    Testing::TempFolder folder;
    const std::string path = folder.File("art");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
    const std::shared_ptr<const Engine::MappedFile> file = Engine::MappedFile::Open(path);
    ASSERT_NE(file, nullptr);
    const Engine::TextureId id = Runtime().Textures().Register(
        "Blue", Side, Side, Engine::PixelBuffer(file, file->Data(), file->Size()));
    // At its size (uploaded) across the screen's middle, then scaled twice.
    Engine::SpriteRenderer& sprite = AddSprite("Blue", id, {Side, Side}, {0.0f, 0.0f, 0.0f});
    for (const float scale : {1.0f, 0.5f, 0.25f}) {
        SCOPED_TRACE(scale);
        sprite.GetTransform().SetLocalScale({scale, scale, 1.0f});
        Draw();
        EXPECT_EQ(Testing::ResidentPages(file->Data(), file->Size()), 0);
        EXPECT_EQ(At(100, 50), (Rgb{0, 0, 255}));
        const int half = static_cast<int>(static_cast<float>(Side) * scale / 2.0f);
        EXPECT_EQ(At(100 + half + 1, 50), (Rgb{0, 0, 0}));
    }
    EXPECT_EQ(mDrawer->Textures().UploadCount(), 1u);
}

TEST_F(SceneRendererTest, ASpriteWhoseTextureIsMissingDrawsAsAPlainRectangle) {
    AddSprite("Lost", {42}, {20.0f, 20.0f}, {0.0f, 0.0f, 0.0f}).SetColor({0.0f, 0.0f, 1.0f, 1.0f});
    Draw();
    EXPECT_EQ(At(100, 50), (Rgb{0, 0, 255}));
}

TEST_F(SceneRendererTest, ATextureDrawnAtItsSizeKeepsEveryPixelsColour) {
    // Wide enough that it is uploaded in several bands of rows; every pixel
    // tells its place, red across, green down, blue the other way.
    constexpr int W = 1000;
    constexpr int H = 100;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            pixels.insert(pixels.end(), {static_cast<std::uint8_t>(x % 256), static_cast<std::uint8_t>(y),
                                         static_cast<std::uint8_t>(255 - y), 255});
        }
    }
    const Engine::TextureId id = Runtime().Textures().Register("Ramp", W, H, std::move(pixels));
    AddSprite("Ramp", id, {W, H}, {0.0f, 0.0f, 0.0f});
    Draw();
    ASSERT_EQ(mDrawer->Textures().UploadCount(), 1u) << "drawn at its size, from the texture itself";
    int wrong = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // The screen shows the texture's middle 200 columns.
            const Rgb expected{(x + (W - Width) / 2) % 256, y, 255 - y};
            wrong += At(x, y) == expected ? 0 : 1;
        }
    }
    EXPECT_EQ(wrong, 0);
}

// The same drawing into a surface of the window's pixel format, where the
// software renderer takes its fastest blitters.
class WindowFormatTest : public SceneRendererTest {
protected:
    WindowFormatTest() : SceneRendererTest(SDL_PIXELFORMAT_ARGB8888) {}

    std::vector<Rgb> Pixels() const {
        std::vector<Rgb> all;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                all.push_back(At(x, y));
            }
        }
        return all;
    }
};

TEST_F(WindowFormatTest, APlainRectangleCoversWhatSdlsFillCoversInItsColourWithinRounding) {
    // Over several backgrounds, an image with no sprite on fractional edges,
    // taller than one band of its texture, against SDL's own blended fill of
    // the same rectangle.
    const Rect box{10.25f, 20.5f, 150.5f, 60.25f};
    const SDL_FRect fill{box.x, static_cast<float>(Height) - (box.y + box.height), box.width, box.height};
    GameObject& object = AddBox(*mCanvas, "Bar", box);
    Engine::Image& image = object.AddComponent<Engine::Image>();
    struct Case {
        Color Background;
        Color Bar;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.5f}},
        {{1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 0.5f}},
        {{0.2f, 0.6f, 0.9f, 1.0f}, {0.15f, 0.1f, 0.35f, 235.0f / 255.0f}},
        {{0.9f, 0.5f, 0.1f, 1.0f}, {0.3f, 0.7f, 0.2f, 0.1f}},
        {{0.4f, 0.4f, 0.4f, 1.0f}, {0.8f, 0.2f, 0.6f, 1.0f}},
    };
    for (const Case& c : cases) {
        Scene().FindComponent<Engine::Camera>()->SetBackgroundColor(c.Background);
        image.SetColor(c.Bar);
        Draw();
        const std::vector<Rgb> drawn = Pixels();
        const Engine::ScreenMapping::Bytes bg = Engine::ScreenMapping::ToBytes(c.Background);
        const Engine::ScreenMapping::Bytes bar = Engine::ScreenMapping::ToBytes(c.Bar);
        SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(mRenderer, bg.r, bg.g, bg.b, 255);
        SDL_RenderClear(mRenderer);
        SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(mRenderer, bar.r, bar.g, bar.b, bar.a);
        SDL_RenderFillRectF(mRenderer, &fill);
        SDL_RenderFlush(mRenderer);
        const std::vector<Rgb> filled = Pixels();
        const Rgb background = At(0, 0);
        int uncovered = 0;
        int worst = 0;
        for (std::size_t i = 0; i < filled.size(); ++i) {
            uncovered += (filled[i] == background) != (drawn[i] == background) ? 1 : 0;
            worst = std::max({worst, std::abs(filled[i].r - drawn[i].r), std::abs(filled[i].g - drawn[i].g),
                              std::abs(filled[i].b - drawn[i].b)});
        }
        EXPECT_EQ(uncovered, 0) << "over " << background;
        // The fill rounds its colour's share and the background's down
        // apart, the blitter their sum once: two levels apart at most.
        EXPECT_LE(worst, 2) << "over " << background;
    }
}

TEST_F(WindowFormatTest, AnOpaqueMiddleCopiedApartGivesTheSamePixelsAsOneBlendedCopy) {
    // A picture the same mirrored: a red opaque middle in a blue ring one
    // pixel wide at half alpha, its corners clear, scaled up far enough
    // (400×200, past the screen) to copy its middle apart.
    constexpr int Side = 8;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const int edges = (x == 0 || x == Side - 1 ? 1 : 0) + (y == 0 || y == Side - 1 ? 1 : 0);
            pixels.insert(pixels.end(), edges == 0   ? std::initializer_list<std::uint8_t>{255, 0, 0, 255}
                                        : edges == 1 ? std::initializer_list<std::uint8_t>{0, 0, 255, 128}
                                                     : std::initializer_list<std::uint8_t>{0, 0, 255, 0});
        }
    }
    const Engine::TextureId id = Runtime().Textures().Register("Ring", Side, Side, std::move(pixels));
    Scene().FindComponent<Engine::Camera>()->SetBackgroundColor({0.2f, 0.6f, 0.4f, 1.0f});
    Engine::SpriteRenderer& ring = AddSprite("Ring", id, {Side, Side}, {0.0f, 0.0f, 0.0f}, 1.0f);
    ring.GetTransform().SetLocalScale({400.0f / 800.0f, 200.0f / 800.0f, 1.0f});
    Draw();
    const TextureCache::Entry* copy = mDrawer->Textures().GetScaled(id, {0, 0, Side, Side}, 400, 200);
    ASSERT_NE(copy, nullptr);
    EXPECT_GE(copy->OpaqueWidth * copy->OpaqueHeight, 300 * 150) << "the whole red middle";
    const std::vector<Rgb> apart = Pixels();
    EXPECT_EQ(At(100, 50), (Rgb{255, 0, 0}));

    // Mirrored, the same picture is copied whole, blended.
    ring.GetTransform().SetLocalScale({-400.0f / 800.0f, 200.0f / 800.0f, 1.0f});
    Draw();
    EXPECT_EQ(Pixels(), apart);
}

TEST_F(WindowFormatTest, PlainRectanglesShareTheirBandsAndFreeThemWhenNoLongerDrawn) {
    GameObject& object = AddBox(*mCanvas, "Bar", {0.0f, 0.0f, 100.0f, 80.0f});
    Engine::Image& image = object.AddComponent<Engine::Image>();
    image.SetColor({0.0f, 0.0f, 1.0f, 0.5f});
    AddBox(*mCanvas, "Strip", {100.0f, 0.0f, 100.0f, 40.0f})
        .AddComponent<Engine::Image>()
        .SetColor({0.0f, 0.0f, 1.0f, 0.5f});
    Draw();
    EXPECT_EQ(mDrawer->Textures().SolidCount(), 1u) << "one width, one colour, both taller than a band";
    EXPECT_EQ(At(50, 99), At(150, 99));

    // Another size, and the first one's colour changes: the old bands go.
    object.GetRectTransform()->SetSizeDelta({50.0f, 10.0f});
    image.SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    for (int i = 0; i < 5; ++i) {
        Draw();
    }
    EXPECT_EQ(mDrawer->Textures().SolidCount(), 2u);
    EXPECT_EQ(At(25, 95), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(75, 95), (Rgb{0, 0, 0}));

    object.SetActive(false);
    for (int i = 0; i < 5; ++i) {
        Draw();
    }
    EXPECT_EQ(mDrawer->Textures().SolidCount(), 1u);
}

TEST_F(SceneRendererTest, ParticlesAreDrawnAsTintedSquaresInTheWorldsOrder) {
    // Still particles, 20 pixels a side: the coin rain's and the box's.
    const auto emitter = [this](const char* name, Engine::Vector3 at,
                                int sortOrder) -> Engine::ParticleEmitter& {
        GameObject& object = Scene().CreateGameObject(name);
        object.GetTransform().SetPosition(at);
        Engine::ParticleEmitter& fx = object.AddComponent<Engine::ParticleEmitter>(Engine::ParticleSettings{
            .EmissionRate = 0.0f, .Burst = 1, .Lifetime = 10.0f, .StartSpeed = 0.0f, .StartSize = 0.2f});
        fx.SetSortOrder(sortOrder);
        fx.Play();
        return fx;
    };
    // On the left a plain red spark over a green 40-pixel sprite at its z.
    Engine::SpriteRenderer& tile = AddSprite("Tile", {}, {40.0f, 40.0f}, {-0.5f, 0.0f, 0.0f});
    tile.SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    tile.SetSortOrder(1);
    emitter("Sparks", {-0.5f, 0.0f, 0.0f}, 2).SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    // On the right coins from their material's texture, under a white badge
    // of a higher sort order, and a far spark under nearer sprites.
    const Engine::TextureId coin = Runtime().Textures().Register("Coin", 1, 1, {0, 0, 255, 255});
    emitter("Coins", {0.5f, 0.0f, 0.0f}, 0)
        .SetMaterial(std::make_shared<Engine::Material>("Materials/Coin", coin));
    AddSprite("Badge", {}, {6.0f, 6.0f}, {0.5f, 0.0f, 0.0f}).SetSortOrder(1);
    emitter("Far", {0.0f, 0.3f, 1.0f}, 5).SetColor({1.0f, 1.0f, 0.0f, 1.0f});
    AddSprite("Near", {}, {10.0f, 10.0f}, {0.0f, 0.3f, 0.5f}).SetColor({1.0f, 0.0f, 1.0f, 1.0f});
    Draw();
    Save("particles");

    EXPECT_EQ(At(50, 50), (Rgb{255, 0, 0})) << "the spark over the tile of a lower sort order";
    EXPECT_EQ(At(50, 35), (Rgb{0, 255, 0})) << "the tile round it";
    EXPECT_EQ(At(150, 50), (Rgb{255, 255, 255})) << "the badge over the coin";
    EXPECT_EQ(At(143, 50), (Rgb{0, 0, 255})) << "the coin's texture round it";
    EXPECT_EQ(At(165, 50), (Rgb{0, 0, 0})) << "nothing beyond the coin's 20 pixels";
    EXPECT_EQ(At(100, 20), (Rgb{255, 0, 255})) << "a nearer sprite over a far spark";
    EXPECT_EQ(At(100, 28), (Rgb{255, 255, 0}));

    // Stopped and cleared: nothing of the effect is left on screen.
    for (Engine::ParticleEmitter* fx : Scene().FindComponents<Engine::ParticleEmitter>()) {
        fx->Stop(Engine::ParticleStopBehavior::StopEmittingAndClear);
    }
    Draw();
    EXPECT_EQ(At(50, 50), (Rgb{0, 255, 0}));
    EXPECT_EQ(At(143, 50), (Rgb{0, 0, 0}));
}

// A 24×24 frame painted the way the game's frames are: a rounded panel, a
// dark outline 2 pixels thick and corners of radius 10 over transparency,
// with a 10-pixel border around a plain cream middle.
class SlicedFrameTest : public SceneRendererTest {
protected:
    static constexpr int Side = 24;
    static constexpr float Radius = 10.0f;

    SlicedFrameTest() {
        std::vector<std::uint8_t> pixels(Side * Side * 4, 0);
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                // Distance outside the rounded rectangle's inner corners.
                const float cx = std::clamp(static_cast<float>(x) + 0.5f, Radius, Side - Radius);
                const float cy = std::clamp(static_cast<float>(y) + 0.5f, Radius, Side - Radius);
                const float d =
                    std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
                std::uint8_t* p = &pixels[static_cast<std::size_t>((y * Side + x) * 4)];
                if (d > Radius) {
                    continue;
                }
                const bool outline = d > Radius - 2.0f;
                p[0] = outline ? 60 : 250;
                p[1] = outline ? 50 : 240;
                p[2] = outline ? 80 : 225;
                p[3] = 255;
            }
        }
        mTexture = Runtime().Textures().Register("Panel", Side, Side, pixels);
        Scene().FindComponent<Engine::Camera>()->SetBackgroundColor({0.2f, 0.4f, 0.8f, 1.0f});
    }

    Engine::Image& AddFrame(Rect rect, Engine::Image::Type type) {
        auto sprite =
            std::make_shared<Engine::Sprite>("Panel", mTexture, Rect{0.0f, 0.0f, Side, Side}, 100.0f,
                                             Vector2{0.5f, 0.5f}, Engine::SpriteBorder{10, 10, 10, 10});
        Engine::Image& image = AddBox(*mCanvas, "Frame", rect).AddComponent<Engine::Image>(std::move(sprite));
        image.SetImageType(type);
        return image;
    }

    // The outline's thickness where a scan from a point inward first meets
    // it: dark pixels in a row from (x, y) stepping by (dx, dy).
    int Outline(int x, int y, int dx, int dy) const {
        while (!Dark(At(x, y))) {
            x += dx;
            y += dy;
        }
        int thickness = 0;
        for (; Dark(At(x, y)); x += dx, y += dy) {
            ++thickness;
        }
        return thickness;
    }
    static bool Dark(Rgb c) { return c.r < 120 && c.g < 120 && c.b < 120; }
    static bool Backdrop(Rgb c) { return c == Rgb{51, 102, 204}; }

    Engine::TextureId mTexture;
};

// A window's middle is most of the screen: one of a single opaque colour is
// drawn as plain bands of that colour instead of a copy of its size, and one
// pixel of another colour makes it a copy again.
TEST_F(SlicedFrameTest, AMiddleOfOneColourIsDrawnInBandsAndAnyOtherAsACopy) {
    AddFrame({56.0f, 6.0f, 192.0f, 84.0f}, Engine::Image::Type::Sliced);
    Draw();
    Engine::TextureCache& cache = mDrawer->Textures();
    const std::size_t edges = cache.ScaledCount();
    EXPECT_EQ(cache.SolidCount(), 1u) << "the cream middle";
    for (const auto& [x, y] : {std::pair{67, 21}, std::pair{152, 52}, std::pair{190, 83}}) {
        EXPECT_EQ(At(x, y), (Rgb{250, 240, 225})) << x << ", " << y;
    }

    const Engine::PixelBuffer& painted = Runtime().Textures().Find(mTexture)->Pixels;
    std::vector<std::uint8_t> speckled(painted.begin(), painted.end());
    std::uint8_t* middle = &speckled[static_cast<std::size_t>((12 * Side + 12) * 4)];
    middle[0] = 200;
    ASSERT_TRUE(Runtime().Textures().Replace(mTexture, Side, Side, speckled));
    for (int i = 0; i < 4; ++i) {
        Draw();
    }
    EXPECT_EQ(cache.ScaledCount(), edges + 1) << "the middle scaled as a copy";
    EXPECT_EQ(cache.SolidCount(), 0u);
    EXPECT_NE(At(152, 52), (Rgb{250, 240, 225})) << "the odd pixel, scaled over the middle";
}

TEST_F(SlicedFrameTest, AFrameKeepsItsCornersAndOutlineAtAnySize) {
    // A small frame and a large one, at the left and the right; the large
    // one is 8 times the sprite across and 3.5 times up.
    Engine::Image& small = AddFrame({4.0f, 60.0f, 40.0f, 30.0f}, Engine::Image::Type::Sliced);
    Engine::Image& large = AddFrame({56.0f, 6.0f, 192.0f, 84.0f}, Engine::Image::Type::Sliced);
    Draw();
    Save("sliced-frame-two-sizes");

    // Top-left at (4, 10) and (56, 10) in rows from the top.
    for (const auto& [left, top, right, bottom] :
         {std::array<int, 4>{4, 10, 44, 40}, std::array<int, 4>{56, 10, 248, 94}}) {
        SCOPED_TRACE(left);
        EXPECT_TRUE(Backdrop(At(left, top))) << "the corner's cut shows what lies below";
        EXPECT_TRUE(Backdrop(At(right - 1, bottom - 1)));
        EXPECT_FALSE(Backdrop(At(left + 3, top + 3)));
        const int middleRow = (top + bottom) / 2;
        const int middleColumn = (left + right) / 2;
        EXPECT_EQ(Outline(left, middleRow, 1, 0), 2) << "the left edge's outline as painted";
        EXPECT_EQ(Outline(middleColumn, top, 0, 1), 2) << "the top edge's outline as painted";
        EXPECT_EQ(At(middleColumn, middleRow), (Rgb{250, 240, 225})) << "cream in the middle";
    }
    // The corner's curve is the same at both sizes: the same pixels from
    // each top-left corner are backdrop.
    for (int d = 0; d < 10; ++d) {
        EXPECT_EQ(Backdrop(At(4 + d, 10 + 1)), Backdrop(At(56 + d, 10 + 1))) << d;
    }

    // Stretched whole, the large one's outline and corners grow with it.
    small.SetEnabled(false);
    large.SetImageType(Engine::Image::Type::Simple);
    Draw();
    Save("simple-frame-stretched");
    EXPECT_GE(Outline(56, 52, 1, 0), 12);
    EXPECT_TRUE(Backdrop(At(56 + 8, 10 + 3))) << "the stretched corner's cut is far larger";
}

} // namespace
