#include "app/GameScene.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "field/DragDrop.h"
#include "field/IDragDropControl.h"
#include "framework/Log.h"

#include <utility>

namespace App {

GameScene::GameScene(Engine::Runtime& runtime, Engine::IPreferenceStore& preferences,
                     Engine::Resources& resources, std::weak_ptr<Engine::IAudioDevice> audio)
    : mBinding(runtime, &resources), mInput(runtime),
      mContent(Game::Scenes::SceneContent::Build(runtime, resources)) {
    Game::MainReferences references;
    references.Device = &runtime.Device();
    references.Clock = &runtime.GetClock();
    references.Preferences = &preferences;
    references.Resources = &resources;
    references.Frames = &runtime.Routines();
    references.AudioDevice = std::move(audio);
    references.UILoad = mContent.UILoad;
    references.LoadWindow = mContent.LoadWindow;
    references.Hud = mContent.Hud.Window;
    references.Shop = mContent.Shop.Window;
    references.ConfirmClose = mContent.ConfirmClose.Window;
    references.Messages = mContent.Toast.Messages;
    references.Quit = [this] {
        if (!mQuitRequested) {
            Game::Utils::Log::Info("[GameScene] The player chose to leave");
        }
        mQuitRequested = true;
    };
    references.ViewLevel = mContent.Field.Level;
    references.AtlasMega = mContent.AtlasMega;
    references.DragDrop = mContent.Field.DragDrop->Control();
    mMain = &runtime.GetScene().CreateGameObject("Main").AddComponent<Game::Main>(references);
}

} // namespace App
