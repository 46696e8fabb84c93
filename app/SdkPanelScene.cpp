/*
 * Sets up the platform hub with this machine's services first, then builds the panel over it; the
 * order matters, since the hub is made at the first request.
 */
#include "app/SdkPanelScene.h"

#include "engine/Runtime.h"
#include "platform/Integration.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace App {

namespace {

std::optional<std::string> Setting(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

Game::UI::Dev::Configuration::AdKeys KeysFromEnvironment() {
    // An unset key becomes an empty string here, the same as one set to nothing.
    return {Setting("QUAYVALE_AD_KEY_ANDROID").value_or(""), Setting("QUAYVALE_AD_KEY_IOS").value_or(""),
            Setting("QUAYVALE_AD_KEY").value_or("")};
}

} // namespace

SdkPanelScene::SdkPanelScene(Engine::Runtime& runtime, Engine::Resources& resources, ScenePlatform platform)
    : mBinding(runtime, &resources), mInput(runtime) {
    // Made here, before the panel asks for it, so the services are this
    // machine's and not the hub's stand-ins.
    Platform::Integration::Instance(runtime.GetScene(), [&runtime, &platform] {
        Platform::Integration::Setup setup;
        setup.Device = runtime.Device().Platform();
        if (platform.Analytics) {
            setup.Analytics = platform.Analytics();
        }
        // The lambda moves out of the constructor's own parameter, held by reference, so it serves
        // one call, made before the constructor returns.
        setup.Notifications = std::move(platform.Notifications);
        setup.Audio = std::move(platform.Audio);
        return setup;
    });
    mWidgets = Game::Scenes::SdkPanelFrame::Build(runtime, KeysFromEnvironment());
}

} // namespace App
