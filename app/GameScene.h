#pragma once

#include "engine/UIInput.h"
#include "framework/scene/RuntimeBinding.h"
#include "platform/Integration.h"
#include "scene/SceneContent.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class IAudioDevice;
class IPreferenceStore;
class Resources;
class Runtime;
} // namespace Engine

namespace Game {
class Main;
}

namespace Platform::LocalNotification {
class INotificationPackage;
}

namespace App {

// What the launcher made for the scene beyond the store and the resources;
// any of it may be left empty.
struct ScenePlatform {
    // Where sounds and music play; none: silent.
    std::weak_ptr<Engine::IAudioDevice> Audio;
    // The folder the painted art is kept in between launches
    // (DataFolders::CachePath); none paints it at every start.
    std::filesystem::path ArtCache;
    // The desktop's reminders; none: they are only logged.
    std::shared_ptr<Platform::LocalNotification::INotificationPackage> Notifications;
    // The SDKs of the platform hub's analytics, made when the hub is; none:
    // the game reports nothing and uses its built-in configuration.
    std::function<Platform::Integration::AnalyticsSdks()> Analytics;
    // Empty: attribution is not started.
    std::string AttributionKey;
};

// The scene both runners play, made the one way: jobs and routines bound to
// the runtime, the engine's UI input, what the scene holds before start-up
// (the board, the HUD's frame, the windows, the loading window, the building
// template and the art: scene/SceneContent) and the composition root, handed
// what it needs, the way to quit included. Lives for the whole run, inside the lifetime of the runtime it was
// built in; `preferences` and `resources` outlive it.
class GameScene {
public:
    GameScene(Engine::Runtime& runtime, Engine::IPreferenceStore& preferences, Engine::Resources& resources,
              ScenePlatform platform = {});
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    Game::Main& GetMain() const { return *mMain; }
    const Game::Scenes::SceneContent& Content() const { return mContent; }
    // The player confirmed leaving (the game has saved); the runner ends its
    // loop. Never cleared.
    bool QuitRequested() const { return mQuitRequested; }

private:
    Game::Utils::RuntimeBinding mBinding;
    Engine::UIInput mInput;
    Game::Scenes::SceneContent mContent;
    Game::Main* mMain = nullptr;
    bool mQuitRequested = false;
};

} // namespace App
