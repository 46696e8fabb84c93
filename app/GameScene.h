#pragma once

#include "engine/UIInput.h"

namespace Engine {
class Runtime;
}

namespace Game {
class Main;
}

namespace App {

// The scene both runners play, made the one way: the engine's UI input, what
// the scene holds before start-up (for now the placeholder loading screen)
// and the composition root, handed what it needs. Lives for the whole run,
// inside the lifetime of the runtime it was built in.
class GameScene {
public:
    explicit GameScene(Engine::Runtime& runtime);
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    Game::Main& GetMain() const { return *mMain; }

private:
    Engine::UIInput mInput;
    Game::Main* mMain = nullptr;
};

} // namespace App
