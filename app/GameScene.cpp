#include "app/GameScene.h"

#include "app/PlaceholderScene.h"
#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace App {

GameScene::GameScene(Engine::Runtime& runtime) : mInput(runtime) {
    Game::MainReferences references;
    references.Device = &runtime.Device();
    references.UILoad = &PlaceholderScene::Build(runtime);
    mMain = &runtime.GetScene().CreateGameObject("Main").AddComponent<Game::Main>(references);
}

} // namespace App
