#include "app/GameScene.h"

#include "main/Main.h"
#include "main/MainSceneReferences.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "framework/Log.h"

#include <utility>

namespace App {

GameScene::GameScene(Engine::Runtime& runtime, Engine::IPreferenceStore& preferences,
                     Engine::Resources& resources, std::weak_ptr<Engine::IAudioDevice> audio,
                     std::shared_ptr<Platform::Analytics::AnalyticsService> analytics, std::string attributionKey)
    : mBinding(runtime, &resources), mInput(runtime),
      mContent(Game::Scenes::SceneContent::Build(runtime, resources)) {
    Game::MainReferences references =
        Game::MainSceneReferences::Of(runtime, mContent, preferences, resources);
    references.AudioDevice = std::move(audio);
    references.Analytics = std::move(analytics);
    references.AttributionKey = std::move(attributionKey);
    references.Quit = [this] {
        if (!mQuitRequested) {
            Game::Utils::Log::Info("[GameScene] The player chose to leave");
        }
        mQuitRequested = true;
    };
    mMain = &runtime.GetScene().CreateGameObject("Main").AddComponent<Game::Main>(references);
}

} // namespace App
