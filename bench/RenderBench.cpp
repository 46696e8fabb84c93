/*
 * Times SceneRenderer drawing one prepared scene into an SDL surface in memory. BusyBoard builds
 * the scene on a headless backend, steps it once, then creates a SceneRenderer on its runtime.
 * Both benchmarks redraw that scene: one leaves the label texts alone, the other changes some
 * before each draw. The backend is not stepped again after construction, so the timed loops hold
 * drawing and text changes without the engine's own frame update.
 */
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/backends/sdl2/SceneRenderer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One frame of a busy board in the default window: about 40 sprites (plots,
// buildings, boxes) and 20 labels (money, timers, badges) at 576×1024, drawn
// by SDL's software renderer, the slowest path a player can get. Target:
// under 4 ms a frame with the labels unchanged.

namespace {

constexpr int Width = 576;
constexpr int Height = 1024;
constexpr int Sprites = 40;
constexpr int Labels = 20;

// Returns size × size pixels of four bytes each, row by row. Alpha is 255 inside a centred circle
// and 0 outside it, so a sprite has both solid and see-through pixels. For size 64 the squared
// distance must stay below 4096 / 5 = 819, a radius of about 28 pixels.
std::vector<std::uint8_t> Pattern(int size) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size * size * 4));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            std::uint8_t* p = &pixels[static_cast<std::size_t>((y * size + x) * 4)];
            const bool inside =
                (x - size / 2) * (x - size / 2) + (y - size / 2) * (y - size / 2) < size * size / 5;
            p[0] = static_cast<std::uint8_t>(x * 4);
            p[1] = static_cast<std::uint8_t>(y * 4);
            p[2] = 160;
            p[3] = inside ? 255 : 0;
        }
    }
    return pixels;
}

class BusyBoard {
public:
    BusyBoard() {
        // As the window draws: filtered when scaled.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        mSurface = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_RGBA32);
        mRenderer = SDL_CreateSoftwareRenderer(mSurface);
        Engine::Runtime& runtime = mBackend.GetRuntime();
        Engine::Scene& scene = mBackend.GetScene();

        Engine::GameObject& cameraObject = scene.CreateGameObject("Camera");
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        cameraObject.AddComponent<Engine::Camera>(runtime.GetScreen())
            .SetBackgroundColor({0.9f, 0.6f, 0.4f, 1.0f});

        const Engine::TextureId texture = runtime.Textures().Register("Building", 64, 64, Pattern(64));
        const auto sprite = std::make_shared<Engine::Sprite>("Building", texture,
                                                             Engine::Rect{0.0f, 0.0f, 64.0f, 64.0f}, 64.0f);
        for (int i = 0; i < Sprites; ++i) {
            Engine::GameObject& object = scene.CreateGameObject("Sprite" + std::to_string(i));
            // Five columns by eight rows, with depth cycling through three values: sprite 7 is in
            // column 2, row 1, at about (0, -2.5, 0.1).
            object.GetTransform().SetPosition({-2.2f + static_cast<float>(i % 5) * 1.1f,
                                               -3.5f + static_cast<float>(i / 5) * 1.0f,
                                               static_cast<float>(i % 3) * 0.1f});
            object.AddComponent<Engine::SpriteRenderer>(sprite);
        }

        Engine::GameObject& canvasObject = scene.CreateUIObject("HUD");
        canvasObject.AddComponent<Engine::Canvas>(runtime.GetScreen())
            .SetReferenceResolution({1280.0f, 2272.0f}, 0.5f);
        for (int i = 0; i < Labels; ++i) {
            Engine::GameObject& object = scene.CreateUIObject("Label" + std::to_string(i), &canvasObject);
            Engine::RectTransform& rect = *object.GetRectTransform();
            rect.SetSize({500.0f, 90.0f});
            // Two columns by ten rows: label 5 is in column 1, row 2, at (300, -500).
            rect.SetAnchoredPosition(
                {static_cast<float>(i % 2) * 600.0f - 300.0f, static_cast<float>(i / 2) * 200.0f - 900.0f});
            Engine::Label& label = object.AddComponent<Engine::Label>(Text(i, 0));
            label.SetFontSize(56.0f);
            mLabels.push_back(&label);
        }
        mBackend.Step();
        mDrawer = std::make_unique<Engine::SceneRenderer>(mRenderer, runtime);
    }

    // The drawer uses the renderer and the renderer draws into the surface, so they go in that
    // order. Left to member destruction, the drawer would outlive its renderer.
    ~BusyBoard() {
        mDrawer.reset();
        SDL_DestroyRenderer(mRenderer);
        SDL_FreeSurface(mSurface);
    }

    // Labels 0, 4, 8, 12 and 16 show the frame, so frame 5 gives a coloured "1005" before "coins";
    // the others ignore it.
    static std::string Text(int label, int frame) {
        return label % 4 == 0 ? "<color=#ffd27a>" + std::to_string(1000 + frame) + "</color> coins"
                              : "Level " + std::to_string(label) + " tower";
    }

    // Every fourth label is a counter that changes each frame.
    void ChangeCounters(int frame) {
        // The stride must match the `label % 4` test in Text, or SetText would be given unchanged
        // text.
        for (int i = 0; i < Labels; i += 4) {
            mLabels[static_cast<std::size_t>(i)]->SetText(Text(i, frame));
        }
    }

    void Draw() { mDrawer->Draw(); }

private:
    Engine::HeadlessBackend mBackend{Width, Height};
    SDL_Surface* mSurface = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    std::unique_ptr<Engine::SceneRenderer> mDrawer;
    // Not owned: the labels are components of objects in mBackend's scene.
    std::vector<Engine::Label*> mLabels;
};

void FrameWithSteadyLabels(benchmark::State& state) {
    BusyBoard board;
    // An untimed draw keeps the cost of the first one out of the loop.
    board.Draw();
    for (auto _ : state) {
        board.Draw();
    }
}
BENCHMARK(FrameWithSteadyLabels)->Unit(benchmark::kMillisecond);

// Five counters rendered afresh every frame: the cost of a coin count-up.
void FrameWithCountingLabels(benchmark::State& state) {
    BusyBoard board;
    int frame = 0;
    for (auto _ : state) {
        // Counting starts at 1 because the constructor used frame 0, so even the first timed draw
        // has new text.
        board.ChangeCounters(++frame);
        board.Draw();
    }
}
BENCHMARK(FrameWithCountingLabels)->Unit(benchmark::kMillisecond);

} // namespace
