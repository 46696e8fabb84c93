// The game's window resized while it runs, the way a player drags its edge:
// a new game starts in the default window, the window grows taller (the art
// must be drawn again, finer, for it) and then turns wide and short. After
// each resize the frame is written as a PNG for screenshot_check, which holds
// the layout against the window's new shape.
//
//   window_resize GROWN.png WIDE.png
//
// The sizes are GrownSize and WideSize below; the test passes them on to
// screenshot_check. Saves go to memory: nothing is written but the pictures.
#include "app/GameScene.h"
#include "app/HeapPolicy.h"
#include "core/MainFields.h"
#include "ui/ViewBubbleQuest.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/TextureStore.h"
#include "engine/backends/sdl2/Sdl2Backend.h"
#include "main/Main.h"
#include "scene/SceneArt.h"
#include "scene/SceneLayout.h"

#include <cstdio>
#include <string>

namespace {

constexpr int GrownWidth = 900;
constexpr int GrownHeight = 1600;
constexpr int WideWidth = 1280;
constexpr int WideHeight = 720;

void Frames(Engine::Sdl2Backend& backend, int count) {
    for (int i = 0; i < count && !backend.QuitRequested(); ++i) {
        backend.Step();
    }
}

int Fail(const std::string& what) {
    std::fprintf(stderr, "window_resize: %s\n", what.c_str());
    return 1;
}

// Resizes, lets the window settle and the art catch up, and writes the frame.
bool ResizeAndShoot(Engine::Sdl2Backend& backend, int width, int height, const char* path) {
    backend.SetWindowSize(width, height);
    Frames(backend, Game::Scenes::SceneArt::SettleFrames + 30);
    const Engine::Screen& screen = backend.GetRuntime().GetScreen();
    if (screen.Width() != width || screen.Height() != height) {
        Fail("the screen is " + std::to_string(screen.Width()) + "x" + std::to_string(screen.Height()) +
             " after a resize to " + std::to_string(width) + "x" + std::to_string(height));
        return false;
    }
    std::string error;
    if (!backend.WriteScreenshot(path, error)) {
        Fail(error);
        return false;
    }
    std::printf("window_resize: %s written at %dx%d\n", path, width, height);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_resize GROWN.png WIDE.png\n");
        return 2;
    }
    // The game's own heap policy, as the launcher sets it, so the window's
    // memory is the game's.
    App::HeapPolicy::Apply();
    Engine::Sdl2Backend::OpenResult opened = Engine::Sdl2Backend::Open({});
    if (!opened.Backend) {
        return Fail(opened.Error);
    }
    Engine::Sdl2Backend& backend = *opened.Backend;
    Engine::MemoryPreferenceStore preferences;
    // Past the first-play tutorial: the board is on top.
    preferences.SetInt(Game::MainFields::TutorialPassedField, 1);
    preferences.SetInt(Game::MainFields::TutorialFirstMergeDoneField, 1);
    Engine::Resources resources(QUAYVALE_SOURCE_DIR "/resources");
    const App::GameScene scene(backend.GetRuntime(), preferences, resources, {.Audio = backend.Audio(), .ArtCache = {}, .Notifications = {}, .Analytics = {}, .AttributionKey = {}});
    Frames(backend, 60);
    if (scene.GetMain().State() != Game::Main::Lifecycle::Running) {
        return Fail("the game did not start");
    }
    // A returning player's session opens with the day's quests in a bubble
    // over the board; the pictures are taken once it has come and gone.
    const Engine::Component* quests = scene.Content().Hud.BubbleQuest;
    for (int i = 0; i < 900 && !quests->GetGameObject().ActiveInHierarchy(); ++i) {
        backend.Step();
    }
    for (int i = 0; i < 1200 && quests->GetGameObject().ActiveInHierarchy(); ++i) {
        backend.Step();
    }
    const Game::Scenes::SceneArt& art = *scene.Content().Art;
    const float started = art.Resolution();

    int code = 0;
    if (!ResizeAndShoot(backend, GrownWidth, GrownHeight, argv[1])) {
        code = 1;
    }
    // Drawn again for the taller window, in place: the sprites' textures
    // now hold more pixels than the units they are measured in.
    const float needed = Game::Scenes::SceneLayout::ArtResolution(GrownHeight);
    const Engine::TextureStore& textures = backend.GetRuntime().Textures();
    const Engine::TextureStore::Texture* sky =
        textures.Find(textures.FindByName("Sprites/Back/newyork_back"));
    if (art.Resolution() != needed || needed <= started) {
        code = Fail("the art holds " + std::to_string(art.Resolution()) + " of its pixels, started at " +
                    std::to_string(started) + ", the grown window needs " + std::to_string(needed));
    } else if (sky == nullptr || sky->DensityY() < needed / started - 0.05f) {
        code = Fail("the city's background was not drawn again finer");
    }
    if (!ResizeAndShoot(backend, WideWidth, WideHeight, argv[2])) {
        code = 1;
    }
    // Never coarser again: a window that shrinks keeps the finer art.
    if (art.Resolution() != needed) {
        code = Fail("the art went back to " + std::to_string(art.Resolution()) + " when the window shrank");
    }
    backend.Close();
    return code;
}
