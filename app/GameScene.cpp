#include "app/GameScene.h"

#include "main/Main.h"
#include "main/MainSceneReferences.h"
#include "engine/GameObject.h"
#include "engine/IAudioDevice.h"
#include "engine/Runtime.h"
#include "framework/Log.h"

#include <utility>

namespace App {

namespace {

// The sounds are made for the output they play on, ready to play as they lie.
std::shared_ptr<const Engine::IPlayedForm> PlayedForm(const std::weak_ptr<Engine::IAudioDevice>& audio) {
    const std::shared_ptr<Engine::IAudioDevice> device = audio.lock();
    return device ? device->PlayedForm() : nullptr;
}

} // namespace

GameScene::GameScene(Engine::Runtime& runtime, Engine::IPreferenceStore& preferences,
                     Engine::Resources& resources, ScenePlatform platform)
    : mBinding(runtime, &resources), mInput(runtime),
      mContent(Game::Scenes::SceneContent::Build(
          runtime, resources, Game::Assets::ArtCache(platform.ArtCache), PlayedForm(platform.Audio))) {
    Game::MainReferences references =
        Game::MainSceneReferences::Of(runtime, mContent, preferences, resources);
    // The scene read the built-in tables for its art; start-up need not again.
    references.BuiltInConf = std::move(mContent.BuiltInConf);
    references.AudioDevice = std::move(platform.Audio);
    references.Notifications = std::move(platform.Notifications);
    references.Analytics = std::move(platform.Analytics);
    references.AttributionKey = std::move(platform.AttributionKey);
    references.Quit = [this] {
        if (!mQuitRequested) {
            Game::Utils::Log::Info("[GameScene] The player chose to leave");
        }
        mQuitRequested = true;
    };
    mMain = &runtime.GetScene().CreateGameObject("Main").AddComponent<Game::Main>(references);
}

} // namespace App
