#pragma once

#include "engine/UIInput.h"
#include "framework/scene/RuntimeBinding.h"

#include <memory>

namespace Engine {
class IAudioDevice;
class IPreferenceStore;
class Resources;
class Runtime;
} // namespace Engine

namespace Game {
class Main;
}

namespace App {

// The scene both runners play, made the one way: jobs and routines bound to
// the runtime, the engine's UI input, what the scene holds before start-up
// (for now the placeholder loading screen) and the composition root, handed
// what it needs. Lives for the whole run, inside the lifetime of the runtime
// it was built in; `preferences` and `resources` outlive it.
class GameScene {
public:
    GameScene(Engine::Runtime& runtime, Engine::IPreferenceStore& preferences, const Engine::Resources& resources,
              std::weak_ptr<Engine::IAudioDevice> audio);
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    Game::Main& GetMain() const { return *mMain; }

private:
    Game::Utils::RuntimeBinding mBinding;
    Engine::UIInput mInput;
    Game::Main* mMain = nullptr;
};

} // namespace App
