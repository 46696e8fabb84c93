#pragma once

#include "engine/UIInput.h"
#include "framework/scene/RuntimeBinding.h"
#include "scene/SceneContent.h"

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

namespace Platform::Analytics {
class AnalyticsService;
}

namespace App {

// The scene both runners play, made the one way: jobs and routines bound to
// the runtime, the engine's UI input, what the scene holds before start-up
// (the board, the HUD's frame, the windows, the loading window, the building
// template and the art: scene/SceneContent) and the composition root, handed
// what it needs, the way to quit included. Lives for the whole run, inside the lifetime of the runtime it was
// built in; `preferences` and `resources` outlive it.
class GameScene {
public:
    // Without an analytics service the game reports nothing and uses its
    // built-in configuration.
    GameScene(Engine::Runtime& runtime, Engine::IPreferenceStore& preferences, Engine::Resources& resources,
              std::weak_ptr<Engine::IAudioDevice> audio,
              std::shared_ptr<Platform::Analytics::AnalyticsService> analytics = nullptr,
              std::string attributionKey = {});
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
