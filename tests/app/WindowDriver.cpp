// Plays the game in its window the way a player would reach a screen, then
// writes the frame as a PNG: the windows over the board can only be seen
// after some input, which the game's own command line does not script.
//
//   window_driver hud|shop|confirm|toast|tasks|achievements|bubble|quit OUT.png
//
// hud      the board and the HUD after start-up;
// shop     the shop opened with the HUD's button, with coins to spend and the
//          first levels reached, so every kind of row shows;
// confirm  the quit confirmation the back key opens;
// toast    the toast a purchase gets on a full board;
// tasks    the task window from the HUD's button: the day's quests, one of
//          them ready to claim, under the login track with day 1 claimed;
// achievements  the same window on its achievements tab;
// bubble   the HUD's bubble announcing a reached achievement step;
// quit     "Yes" on the quit confirmation: the game saves and the scene asks
//          the runner to stop (no picture then).
// Saves go to memory: nothing is written but the picture.
#include "app/GameScene.h"
#include "main/Main.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/backends/sdl2/Sdl2Backend.h"
#include "field/ViewLevel.h"
#include "framework/BigInteger.h"
#include "framework/Parameter.h"
#include "ui/UIConfirmClose.h"
#include "ui/UIHud.h"
#include "engine/Toggle.h"
#include "ui/UIShop.h"
#include "ui/UITask.h"
#include "services/tasks/ServiceTasks.h"
#include "core/Container.h"
#include "ui/windows/Popups.h"

#include <cstdio>
#include <string>

namespace {

void Frames(Engine::Sdl2Backend& backend, int count) {
    for (int i = 0; i < count && !backend.QuitRequested(); ++i) {
        backend.Step();
    }
}

// A press and a release on the widget's middle, as the pointer would bring them.
void Tap(Engine::Sdl2Backend& backend, const Engine::Component& widget) {
    const Engine::Vector2 at = widget.GetGameObject().GetRectTransform()->GetWorldRect().Center();
    backend.GetRuntime().Pointer().QueueDown(at);
    backend.GetRuntime().Pointer().QueueUp(at);
    Frames(backend, 3);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_driver hud|shop|confirm|toast|tasks|achievements|bubble|quit OUT.png\n");
        return 2;
    }
    const std::string scenario = argv[1];
    if (scenario != "hud" && scenario != "shop" && scenario != "confirm" && scenario != "toast" &&
        scenario != "tasks" && scenario != "achievements" && scenario != "bubble" &&
        scenario != "quit") {
        std::fprintf(stderr, "window_driver: no scenario '%s'\n", scenario.c_str());
        return 2;
    }
    Engine::Sdl2Backend::OpenResult opened = Engine::Sdl2Backend::Open({});
    if (!opened.Backend) {
        std::fprintf(stderr, "window_driver: %s\n", opened.Error.c_str());
        return 1;
    }
    Engine::Sdl2Backend& backend = *opened.Backend;
    Engine::MemoryPreferenceStore preferences;
    Engine::Resources resources(QUAYVALE_SOURCE_DIR "/resources");
    const App::GameScene scene(backend.GetRuntime(), preferences, resources, backend.Audio());
    const Game::Scenes::SceneContent& content = scene.Content();

    // Start-up and the HUD's entrance.
    Frames(backend, 60);
    if (scene.GetMain().State() != Game::Main::Lifecycle::Running) {
        std::fprintf(stderr, "window_driver: the game did not start\n");
        return 1;
    }
    Game::Views::ViewLevel& level = *content.Field.Level;
    if (scenario == "quit") {
        backend.GetRuntime().Back().QueuePress();
        Frames(backend, 40);
        Tap(backend, *content.ConfirmClose.Yes);
        const bool saved = preferences.HasKey("WorldState") && preferences.HasKey("StoreState");
        std::printf("window_driver: quit %s, game %s\n", scene.QuitRequested() ? "asked" : "not asked",
                    saved ? "saved" : "not saved");
        backend.Close();
        return scene.QuitRequested() && saved ? 0 : 1;
    }
    if (scenario == "shop") {
        level.UserRevenueCoins()->SetValue(Game::Utils::BigInteger(25'000));
        if (Game::Models::ModelCity* city = content.Hud.Window->City()) {
            city->UserBuildingLevelMax->SetValue(4);
        }
        Tap(backend, *content.Hud.Shop);
        Frames(backend, 40);
    } else if (scenario == "confirm") {
        backend.GetRuntime().Back().QueuePress();
        Frames(backend, 40);
    } else if (scenario == "tasks" || scenario == "achievements") {
        // A few merges, so the quests and chains that count them show progress.
        Game::Services::ServiceTasks& tasks = *scene.GetMain().GetContainer()->Resolve<Game::Services::ServiceTasks>();
        for (int i = 0; i < 12; ++i) {
            tasks.IncrementParameter("merge");
            tasks.IncrementParameter("video");
        }
        Tap(backend, *content.Hud.Tasks);
        // Long enough for day 1 to claim itself.
        Frames(backend, 150);
        if (scenario == "achievements") {
            Tap(backend, *content.Tasks.TabAchievements);
            Frames(backend, 20);
        }
    } else if (scenario == "bubble") {
        scene.GetMain().GetContainer()->Resolve<Game::Services::ServiceTasks>()->SetParameter(
            "merge", Game::Utils::BigInteger(500));
        Frames(backend, 40);
    } else if (scenario == "toast") {
        level.UserRevenueCoins()->SetValue(Game::Utils::BigInteger(1'000'000'000));
        for (int i = 0; i < 20 && level.FieldsAvailable(); ++i) {
            Tap(backend, *content.Hud.QuickBuild);
        }
        Frames(backend, 60);
        Tap(backend, *content.Hud.QuickBuild);
        Frames(backend, 30);
    }

    // The input reached the screen it was meant for.
    const Game::UI::Windows::IWindow* top = scene.GetMain().GetPopups()->TopWindow();
    const Game::UI::Windows::IWindow* expected = content.Hud.Window;
    if (scenario == "shop") {
        expected = content.Shop.Window;
    } else if (scenario == "confirm") {
        expected = content.ConfirmClose.Window;
    } else if (scenario == "tasks" || scenario == "achievements") {
        expected = content.Tasks.Window;
    }
    std::string error;
    int code = 0;
    if (top != expected) {
        std::fprintf(stderr, "window_driver: another window is on top after the input\n");
        code = 1;
    } else if (scenario == "toast" && !content.Toast.Toast->ActiveSelf()) {
        std::fprintf(stderr, "window_driver: no toast after a purchase on a full board\n");
        code = 1;
    } else if (backend.QuitRequested()) {
        std::fprintf(stderr, "window_driver: the window closed before the picture\n");
        code = 1;
    } else if (!backend.WriteScreenshot(argv[2], error)) {
        std::fprintf(stderr, "window_driver: %s\n", error.c_str());
        code = 1;
    } else {
        std::printf("window_driver: %s written (%s)\n", argv[2], scenario.c_str());
    }
    backend.Close();
    return code;
}
