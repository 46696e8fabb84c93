#pragma once

#include "field/plugins/IPlugin.h"

#include <memory>

namespace Platform {
class VibrationService;
}

namespace Game::Plugins::ViewLevel {

// The default vibration on every merge. None given: nothing.
class VibrationPlugin final : public IPlugin {
public:
    explicit VibrationPlugin(std::shared_ptr<const Platform::VibrationService> vibrationService);

    void OnMerged(Views::ViewBuilding& from, Views::ViewBuilding& to) override;

private:
    std::shared_ptr<const Platform::VibrationService> mVibrationService;
};

} // namespace Game::Plugins::ViewLevel
