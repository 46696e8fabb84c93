/*
 * Asks the service for one vibration per merge, whichever buildings took part; with a null service
 * the merge passes without one.
 */
#include "field/plugins/VibrationPlugin.h"

#include "platform/haptics/VibrationService.h"

#include <utility>

namespace Game::Plugins::ViewLevel {

VibrationPlugin::VibrationPlugin(std::shared_ptr<const Platform::VibrationService> vibrationService)
    : mVibrationService(std::move(vibrationService)) {}

void VibrationPlugin::OnMerged(Views::ViewBuilding& from, Views::ViewBuilding& to) {
    (void)from;
    (void)to;
    if (mVibrationService) {
        mVibrationService->Vibrate();
    }
}

} // namespace Game::Plugins::ViewLevel
