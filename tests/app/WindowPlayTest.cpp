// Plays a merge in the game's window the way a player's mouse does: a new
// game in a real window, two boxes tapped open as they land and the second
// building dragged onto its twin, every press, move and release sent as an
// SDL mouse event at the plot's place on the window, so the clicks go through
// the window backend's own input path. It waits on what the game reports
// (a box landed, a box opened, the merge settled), never on a count of
// frames, and then writes the last frame as a PNG and looks at it against the
// game's own art: the next level's building stands on the plot it was dropped
// on, and the plot it came from shows its bare tile.
//
// The generator drops a box every few seconds on the first free plot, which
// is the one the merge has just freed; the drag follows a fresh box at once
// so the picture comes well before the next one, and should a box land there
// first after all, the merge is played again with the next pair.
//
// usage: window_playtest DATA_DIR FRAME.png
// Exits 0 when the merge shows; otherwise prints what went wrong and exits 1.
#include "ScreenArt.h"
#include "app/GameLauncher.h"
#include "app/GameScene.h"
#include "main/Main.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "engine/backends/sdl2/Sdl2Backend.h"
#include "field/DragDrop.h"
#include "field/ViewBuilding.h"
#include "field/ViewField.h"
#include "field/ViewLevel.h"
#include "scene/BuildingAnimatorController.h"
#include "scene/SceneLayout.h"
#include "ui/UIHud.h"
#include "ui/windows/Popups.h"
#include "ui/windows/WindowAnimated.h"

#include <SDL.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Game::Scenes::SceneLayout;
using Game::Views::ViewBuilding;
using Game::Views::ViewField;
using Clock = std::chrono::steady_clock;

// Generous: the sanitizer build draws in software, several times slower.
constexpr double StartUpSeconds = 90.0;
constexpr double StepSeconds = 20.0;
// A box lands every four to six seconds on a new game; a merge played again
// waits for two more.
constexpr double PlaySeconds = 150.0;
constexpr int Attempts = 4;
// Motion events between the press and the release of a drag.
constexpr int DragSteps = 8;

constexpr int FillTolerance = 24;
constexpr int MinSamples = 20;
// Reference pixels round a sampled point that must show the same colour.
constexpr float FlatReach = 6.0f;

void Say(const std::string& text) {
    std::printf("window_playtest: %s\n", text.c_str());
    std::fflush(stdout);
}

int Fail(const std::string& text) {
    std::fprintf(stderr, "window_playtest: %s\n", text.c_str());
    return 1;
}

// Drives the window's frames and sends it mouse and key events.
class Player {
public:
    Player(Engine::Sdl2Backend& backend, const App::GameScene& scene)
        : mBackend(backend), mScene(scene), mLevel(*scene.Content().Field.Level) {}

    Game::Views::ViewLevel& Level() const { return mLevel; }

    ViewField* Field(int plot) const {
        const Game::Views::FieldList fields = mLevel.ViewFields();
        return plot >= 0 && plot < static_cast<int>(fields.size()) ? fields[static_cast<std::size_t>(plot)]
                                                                   : nullptr;
    }
    ViewBuilding* Building(int plot) const {
        const ViewField* field = Field(plot);
        return field != nullptr ? field->Building() : nullptr;
    }
    int PlotCount() const { return static_cast<int>(mLevel.ViewFields().size()); }

    // The HUD on top, the board taking gestures, and no window still on its
    // way out over the board.
    bool BoardIsUp() const {
        const Game::UI::Windows::Popups* popups = mScene.GetMain().GetPopups();
        if (mScene.GetMain().State() != Game::Main::Lifecycle::Running || popups == nullptr ||
            popups->TopWindow() != mScene.Content().Hud.Window ||
            !mScene.Content().Field.DragDrop->IsEnabled()) {
            return false;
        }
        using Game::UI::Windows::WindowAnimated;
        for (const WindowAnimated* window :
             mBackend.GetScene().FindComponents<WindowAnimated>(Engine::FindInactive::Include)) {
            if (window->State() == Game::UI::Windows::WindowState::Closing) {
                return false;
            }
        }
        return true;
    }

    // Frames until `done`, or false after `seconds`. A window the game opens
    // over the board meanwhile (a new building, a level up, an offer) is
    // closed with the back key, as a player would.
    bool WaitFor(const std::function<bool()>& done, double seconds, const std::string& what) {
        const Clock::time_point until = Clock::now() + Seconds(seconds);
        while (!done()) {
            if (Clock::now() > until) {
                Fail("gave up after " + std::to_string(static_cast<int>(seconds)) + " s waiting for " + what);
                return false;
            }
            if (mBackend.QuitRequested()) {
                Fail("the window was closed while waiting for " + what);
                return false;
            }
            CloseWindowOverBoard();
            Frame();
        }
        return true;
    }

    void Tap(int plot) {
        const std::pair<int, int> at = WindowPoint(plot);
        PushButton(SDL_MOUSEBUTTONDOWN, at);
        Frame();
        PushButton(SDL_MOUSEBUTTONUP, at);
        Frame();
    }

    void Drag(int from, int to) {
        const std::pair<int, int> start = WindowPoint(from);
        const std::pair<int, int> end = WindowPoint(to);
        PushButton(SDL_MOUSEBUTTONDOWN, start);
        Frame();
        for (int i = 1; i <= DragSteps; ++i) {
            const float t = static_cast<float>(i) / DragSteps;
            PushMotion({static_cast<int>(std::lround(start.first + (end.first - start.first) * t)),
                        static_cast<int>(std::lround(start.second + (end.second - start.second) * t))});
            Frame();
        }
        PushButton(SDL_MOUSEBUTTONUP, end);
        Frame();
    }

    void Frame() { mBackend.Step(); }

private:
    static Clock::duration Seconds(double seconds) {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    }

    // The plot's centre, placed as the board camera places it, in the
    // window's points.
    std::pair<int, int> WindowPoint(int plot) const {
        const Engine::Vector2 drawable = mBackend.DrawableSize();
        const Engine::Vector2 window = mBackend.WindowSize();
        const ScreenCheck::ScreenPlaces places(static_cast<int>(drawable.x), static_cast<int>(drawable.y));
        const std::pair<int, int> pixel = places.Board(SceneLayout::PlotCenter(plot));
        return {static_cast<int>(static_cast<float>(pixel.first) * window.x / drawable.x),
                static_cast<int>(static_cast<float>(pixel.second) * window.y / drawable.y)};
    }

    static void PushButton(Uint32 type, std::pair<int, int> at) {
        SDL_Event event{};
        event.type = type;
        event.button.timestamp = SDL_GetTicks();
        event.button.which = 0;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = at.first;
        event.button.y = at.second;
        SDL_PushEvent(&event);
    }

    static void PushMotion(std::pair<int, int> at) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.timestamp = SDL_GetTicks();
        event.motion.which = 0;
        event.motion.state = SDL_BUTTON_LMASK;
        event.motion.x = at.first;
        event.motion.y = at.second;
        SDL_PushEvent(&event);
    }

    static void PushKey(Uint32 type, SDL_Keycode key) {
        SDL_Event event{};
        event.type = type;
        event.key.timestamp = SDL_GetTicks();
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        SDL_PushEvent(&event);
    }

    // One back key press per window that has finished coming up; the HUD
    // itself is left alone.
    void CloseWindowOverBoard() {
        const Game::UI::Windows::Popups* popups = mScene.GetMain().GetPopups();
        if (mScene.GetMain().State() != Game::Main::Lifecycle::Running || popups == nullptr) {
            return;
        }
        const Game::UI::Windows::IWindow* top = popups->TopWindow();
        if (top == nullptr || top == mScene.Content().Hud.Window) {
            mLastClosed = nullptr;
            return;
        }
        if (top == mLastClosed && Clock::now() < mRetryClose) {
            return;
        }
        Say("a window came up over the board; closing it with the back key");
        mLastClosed = top;
        mRetryClose = Clock::now() + Seconds(1.0);
        PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
        Frame();
        PushKey(SDL_KEYUP, SDLK_ESCAPE);
    }

    Engine::Sdl2Backend& mBackend;
    const App::GameScene& mScene;
    Game::Views::ViewLevel& mLevel;
    const Game::UI::Windows::IWindow* mLastClosed = nullptr;
    Clock::time_point mRetryClose;
};

bool IsIdle(const ViewBuilding& building) {
    const Engine::Animator* animator = building.GetAnimator();
    return animator != nullptr &&
           animator->CurrentStateName() == Game::Scenes::BuildingAnimatorController::StateIdle;
}

// Opened, idle and standing still on its plot: what a player can drag, and
// what the picture may be taken of.
bool IsSettled(const ViewBuilding& building) {
    const Engine::Transform& transform = building.GetTransform();
    const Engine::Vector3 at = transform.LocalPosition();
    const Engine::Vector3 scale = transform.LocalScale();
    return building.IsUnpacked() && IsIdle(building) && std::fabs(at.x) < 1e-4f && std::fabs(at.y) < 1e-4f &&
           std::fabs(scale.x - 1.0f) < 1e-4f && std::fabs(scale.y - 1.0f) < 1e-4f;
}

// What the merge left, to be found in the picture.
struct Merged {
    int From = -1;
    int To = -1;
    std::string SpriteBefore;
    std::string SpriteAfter;
    std::string TileFrom;
    int LevelAfter = 0;
};

// One merge, from a box landing to the picture's moment. None when it could
// not be played this time (no twin yet, or a box beat the picture to the
// freed plot); `broken` when waiting timed out.
std::optional<Merged> PlayOnce(Player& player, bool& broken) {
    // The next box to land; boxes already standing were handled before.
    int fresh = -1;
    const auto landed = [&] {
        for (int plot = 0; plot < player.PlotCount(); ++plot) {
            const ViewBuilding* building = player.Building(plot);
            if (building != nullptr && !building->IsUnpacked()) {
                fresh = plot;
                return true;
            }
        }
        return false;
    };
    if (!player.WaitFor(landed, StepSeconds, "a box to land")) {
        broken = true;
        return std::nullopt;
    }
    Say("a box landed on plot " + std::to_string(fresh) + "; tapping it");
    player.Tap(fresh);
    const auto opened = [&] {
        const ViewBuilding* building = player.Building(fresh);
        return building != nullptr && IsSettled(*building);
    };
    if (!player.WaitFor(opened, StepSeconds, "the box on plot " + std::to_string(fresh) + " to open")) {
        broken = true;
        return std::nullopt;
    }
    const ViewBuilding& opening = *player.Building(fresh);
    const int level = opening.Model().Level;
    int twin = -1;
    for (int plot = 0; plot < player.PlotCount() && twin < 0; ++plot) {
        const ViewBuilding* other = player.Building(plot);
        // A payout's bounce may be playing on it; that does not stop a drop.
        if (plot != fresh && other != nullptr && other->IsUnpacked() && other->Model().Level == level) {
            twin = plot;
        }
    }
    if (twin < 0) {
        Say("no twin for the level " + std::to_string(level + 1) + " building on plot " +
            std::to_string(fresh) + " yet");
        return std::nullopt;
    }

    Merged merged;
    merged.From = fresh;
    merged.To = twin;
    merged.SpriteBefore = opening.Model().SpriteBuilding;
    merged.LevelAfter = level + 1;
    if (const ViewField* field = player.Field(fresh); field != nullptr && field->Model()) {
        merged.TileFrom = field->Model()->SpriteAvailable;
    }
    Say("dragging plot " + std::to_string(fresh) + " onto its twin on plot " + std::to_string(twin));
    player.Drag(fresh, twin);
    const auto settled = [&] {
        const ViewBuilding* target = player.Building(twin);
        return target != nullptr && target->Model().Level == merged.LevelAfter && IsSettled(*target) &&
               player.BoardIsUp();
    };
    if (!player.WaitFor(settled, StepSeconds, "the merge on plot " + std::to_string(twin) + " to settle")) {
        broken = true;
        return std::nullopt;
    }
    if (player.Building(fresh) != nullptr) {
        Say("a box landed on the freed plot " + std::to_string(fresh) + " before the picture; once more");
        return std::nullopt;
    }
    merged.SpriteAfter = player.Building(twin)->Model().SpriteBuilding;
    return merged;
}

// Counts the sampled points of a plot's area that show what is expected.
struct Tally {
    int Seen = 0;
    int Matched = 0;
    std::string Worst;
    int WorstDistance = -1;

    void Add(const ScreenCheck::Picture& picture, std::pair<int, int> at, ScreenCheck::Rgb expected) {
        const ScreenCheck::Rgb seen = picture.At(at.first, at.second);
        const int distance = ScreenCheck::Distance(seen, expected);
        ++Seen;
        Matched += distance <= FillTolerance ? 1 : 0;
        if (distance > WorstDistance) {
            WorstDistance = distance;
            Worst = "(" + std::to_string(at.first) + "," + std::to_string(at.second) + ") is " +
                    ScreenCheck::Text(seen) + ", expected " + ScreenCheck::Text(expected);
        }
    }
    bool Holds(int percent) const { return Seen >= MinSamples && Matched * 100 >= Seen * percent; }
    std::string Report() const {
        return std::to_string(Matched) + " of " + std::to_string(Seen) + " points (worst " + Worst + ")";
    }
};

// The picture against the art: the merged building on the target plot, the
// bare tile where the dragged one stood.
int CheckPicture(const std::string& path, const Merged& merged) {
    std::string error;
    const std::unique_ptr<ScreenCheck::Picture> picture = ScreenCheck::Picture::Load(path, error);
    if (!picture) {
        return Fail(error);
    }
    const ScreenCheck::GameArt art(QUAYVALE_SOURCE_DIR);
    const std::shared_ptr<const Engine::Sprite> before = art.Atlas(merged.SpriteBefore);
    const std::shared_ptr<const Engine::Sprite> after = art.Atlas(merged.SpriteAfter);
    const std::shared_ptr<const Engine::Sprite> tile = art.Atlas(merged.TileFrom);
    if (before == nullptr || after == nullptr || tile == nullptr) {
        return Fail("the art lacks " + merged.SpriteBefore + ", " + merged.SpriteAfter + " or " +
                    merged.TileFrom);
    }
    const ScreenCheck::ScreenPlaces places(picture->Width(), picture->Height());
    using ScreenCheck::GameArt;
    // The sprite's colour at a point where it is solid and flat a few
    // reference pixels round it, so neither filtering nor a pixel's rounding
    // at an edge or a stroke plays a part; none elsewhere.
    const auto flat = [&](const Engine::Sprite& sprite, Engine::Vector2 at,
                          Engine::Vector2 point) -> std::optional<ScreenCheck::Rgb> {
        std::optional<ScreenCheck::Rgb> centre;
        for (const Engine::Vector2 d :
             {Engine::Vector2{0, 0}, Engine::Vector2{-FlatReach, 0}, Engine::Vector2{FlatReach, 0},
              Engine::Vector2{0, -FlatReach}, Engine::Vector2{0, FlatReach}}) {
            const Engine::Vector2 uv = GameArt::OnSprite(sprite, at, {point.x + d.x, point.y + d.y});
            const std::optional<Engine::Color> colour = art.At(sprite, uv.x, uv.y, Engine::Color::Black());
            if (!colour || art.AlphaAt(sprite, uv.x, uv.y) < 1.0f) {
                return std::nullopt;
            }
            const ScreenCheck::Rgb rgb = ScreenCheck::FromColor(*colour);
            if (!centre) {
                centre = rgb;
            } else if (ScreenCheck::Distance(*centre, rgb) > FillTolerance / 2) {
                return std::nullopt;
            }
        }
        return centre;
    };
    // A grid over where a building stands on a plot, the badge's corner and
    // the payout numbers above left out.
    const auto grid = [](Engine::Vector2 center, const std::function<void(Engine::Vector2)>& visit) {
        const Engine::Vector2 size = SceneLayout::PlotSize;
        for (float y = center.y - size.y * 0.2f; y <= center.y + size.y * 0.6f; y += 4.0f) {
            for (float x = center.x - size.x * 0.45f; x <= center.x + size.x * 0.45f; x += 4.0f) {
                const bool badge = x < center.x - size.x * 0.2f && y < center.y;
                if (!badge) {
                    visit({x, y});
                }
            }
        }
    };

    // The target: the next level's building wherever it is flat and would
    // read apart from the level it was made of.
    const Engine::Vector2 to = SceneLayout::PlotCenter(merged.To);
    Tally building;
    grid(to, [&](Engine::Vector2 point) {
        const std::optional<ScreenCheck::Rgb> expected = flat(*after, to, point);
        const std::optional<ScreenCheck::Rgb> old = flat(*before, to, point);
        if (expected && (!old || ScreenCheck::Distance(*expected, *old) > FillTolerance * 2)) {
            building.Add(*picture, places.Board(point), *expected);
        }
    });

    // The source: its bare tile wherever the building that left it would
    // have shown something else.
    const Engine::Vector2 from = SceneLayout::PlotCenter(merged.From);
    Tally bare;
    grid(from, [&](Engine::Vector2 point) {
        const std::optional<ScreenCheck::Rgb> expected = flat(*tile, from, point);
        const std::optional<ScreenCheck::Rgb> old = flat(*before, from, point);
        if (expected && old && ScreenCheck::Distance(*expected, *old) > FillTolerance * 2) {
            bare.Add(*picture, places.Board(point), *expected);
        }
    });

    int failures = 0;
    // Most of it: a payout's number may float over the building's top.
    if (!building.Holds(80)) {
        Fail("plot " + std::to_string(merged.To) + " does not show " + merged.SpriteAfter + ": " +
             building.Report());
        ++failures;
    }
    if (!bare.Holds(95)) {
        Fail("plot " + std::to_string(merged.From) + " is not bare: " + bare.Report());
        ++failures;
    }
    if (failures > 0) {
        return 1;
    }
    Say(path + ": " + merged.SpriteAfter + " on plot " + std::to_string(merged.To) + " (" +
        building.Report() + "), plot " + std::to_string(merged.From) + " bare (" + bare.Report() + ")");
    return 0;
}

int Play(Engine::Sdl2Backend& backend, App::GameLauncher& launcher, const std::string& screenshot) {
    // After the backend, so it goes first.
    const App::GameScene scene(backend.GetRuntime(), launcher.Preferences(), launcher.GameResources(),
                               launcher.ForScene(backend.Audio()));
    Player player(backend, scene);
    if (!player.WaitFor([&] { return player.BoardIsUp(); }, StartUpSeconds, "the board to come up")) {
        return 1;
    }
    Say("the board is up");

    const Clock::time_point until = Clock::now() + std::chrono::seconds(static_cast<int>(PlaySeconds));
    std::optional<Merged> merged;
    for (int attempt = 0; !merged && Clock::now() < until; ++attempt) {
        bool broken = false;
        merged = PlayOnce(player, broken);
        if (broken) {
            return 1;
        }
        if (!merged && attempt >= Attempts * 2) {
            return Fail("no merge could be pictured after " + std::to_string(attempt + 1) + " boxes");
        }
    }
    if (!merged) {
        return Fail("no merge within " + std::to_string(static_cast<int>(PlaySeconds)) + " s");
    }
    std::string error;
    if (!backend.WriteScreenshot(screenshot, error)) {
        return Fail(error);
    }
    // Leaving is a pause, which is when the game saves.
    backend.Close();
    return CheckPicture(screenshot, *merged);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_playtest DATA_DIR FRAME.png\n");
        return 2;
    }
    App::LaunchOptions options;
    options.DataDir = argv[1];
    App::GameLauncher launcher(options);
    if (!launcher.Prepare()) {
        return Fail(launcher.Error());
    }
    Engine::Sdl2Backend::OpenResult opened = Engine::Sdl2Backend::Open({});
    if (!opened.Backend) {
        return Fail(opened.Error);
    }
    return Play(*opened.Backend, launcher, argv[2]);
}
