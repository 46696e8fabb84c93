#pragma once

#include "app/GameScene.h"
#include "engine/UIInput.h"
#include "framework/scene/RuntimeBinding.h"
#include "scene/SdkPanelFrame.h"

namespace Engine {
class Resources;
class Runtime;
} // namespace Engine

namespace App {

// The SDK test panel's own scene, in place of the game's: the platform hub
// made over what the launcher prepared for this machine, the panel's screen,
// and the UI input that reaches its buttons and fields. The ad keys come
// from the environment as the game's do (QUAYVALE_AD_KEY_ANDROID,
// QUAYVALE_AD_KEY_IOS, QUAYVALE_AD_KEY). Lives for the whole run, inside the
// lifetime of the runtime it was built in.
class SdkPanelScene {
public:
    SdkPanelScene(Engine::Runtime& runtime, Engine::Resources& resources, ScenePlatform platform);
    SdkPanelScene(const SdkPanelScene&) = delete;
    SdkPanelScene& operator=(const SdkPanelScene&) = delete;

    const Game::Scenes::SdkPanelFrame::Widgets& Widgets() const { return mWidgets; }

private:
    Game::Utils::RuntimeBinding mBinding;
    Engine::UIInput mInput;
    Game::Scenes::SdkPanelFrame::Widgets mWidgets;
};

} // namespace App
