#pragma once

#include "assets/ArtCache.h"
#include "engine/Resources.h"
#include "engine/UIInput.h"
#include "engine/Vector2.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "framework/BigInteger.h"
#include "framework/scene/RuntimeBinding.h"
#include "platform/Integration.h"
#include "scene/SceneContent.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {
class Button;
class IPreferenceStore;
} // namespace Engine

namespace Game {
class Main;
}

namespace Platform::LocalNotification {
class INotificationPackage;
}

namespace Game::Views {
class ViewField;
class ViewLevel;
} // namespace Game::Views

namespace Testing {

// The whole game headless, as both runners build their scene: the backend,
// the shipped resources, jobs and routines bound to the runtime, the engine's
// UI input (without it no HUD button takes a tap), the scene built in code
// and the composition root over a preference store the caller owns (it must outlive the rig). Destroying the
// rig ends the run, scene and all, so a second rig over the same store is a
// relaunch.
class GameRig {
public:
    // The box generator is seeded, so a scripted run gets the same boxes every time.
    static constexpr std::uint32_t DefaultSeed = 20261227;

    // Whose game it is: unless told otherwise a player past the first-play
    // tutorial (a store that says nothing about it is given "TutorialPassed"
    // and "TutorialFirstMergeDone", as the tutorial's end leaves them),
    // so the board is on top after start-up and boxes fall; AsStored leaves
    // the store as it is, an empty one being a new player's.
    enum class FirstPlay { Passed, AsStored };

    // With analytics SDKs, start-up waits for the hub's analytics over them
    // and the game reports to it. With a notification package, the reminders
    // go to it, as the launcher's desktop package takes them, instead of only
    // to the log. With an art cache, a launch after the first paints nothing,
    // as the game's own launches do.
    explicit GameRig(Engine::IPreferenceStore& store, std::uint32_t seed = DefaultSeed,
                     std::function<Platform::Integration::AnalyticsSdks()> analytics = {},
                     std::shared_ptr<Platform::LocalNotification::INotificationPackage> notifications = nullptr,
                     const Game::Assets::ArtCache& art = {}, FirstPlay firstPlay = FirstPlay::Passed);
    GameRig(Engine::IPreferenceStore& store, FirstPlay firstPlay)
        : GameRig(store, DefaultSeed, {}, nullptr, {}, firstPlay) {}
    GameRig(const GameRig&) = delete;
    GameRig& operator=(const GameRig&) = delete;
    ~GameRig();

    // Runs frames until the start-up is complete, the HUD is on top and the
    // loading window has gone, as a player waits to play; false when it
    // never got there.
    bool StartUp();

    Engine::HeadlessBackend& Backend() { return mBackend; }
    Game::Scenes::SceneContent& Content() { return mContent; }
    Game::Main& GetMain() { return *mMain; }
    // What a tap on the screen would hit.
    Engine::UIInput& Input() { return mInput; }
    Game::Views::ViewLevel& Level() { return *mContent.Field.Level; }

    // The jobs in the game's one running set, between frames: tweens,
    // countdowns and scripts. With the scene's object count, what a long run
    // must not pile up.
    std::size_t RunningJobs();

    // "UserRevenueCoins" as the board holds it.
    const Game::Utils::BigInteger& Coins() const;

    // Where a player touches a plot: its centre through the board's camera.
    Engine::Vector2 ScreenPointOf(const Game::Views::ViewField& field) const;
    // The centre of a widget on a screen-space canvas.
    static Engine::Vector2 ScreenPointOf(const Engine::Button& button);

private:
    Engine::HeadlessBackend mBackend;
    Engine::Resources mResources;
    Game::Utils::RuntimeBinding mBinding;
    Engine::UIInput mInput;
    Game::Scenes::SceneContent mContent;
    // Owned by the scene.
    Game::Main* mMain = nullptr;
};

} // namespace Testing
