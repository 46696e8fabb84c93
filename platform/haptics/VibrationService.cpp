/*
 * Each effect tests the pointer before it forwards the call, because calling through a null one
 * would be undefined behaviour.
 */
#include "platform/haptics/VibrationService.h"

namespace Platform {

void VibrationService::Vibrate() const {
    if (mVibration) {
        mVibration->Vibrate();
    }
}

void VibrationService::RunShortVibro() const {
    if (mVibration) {
        mVibration->Selection();
    }
}

void VibrationService::RunCityCompleteVibro() const {
    if (mVibration) {
        mVibration->Success();
    }
}

} // namespace Platform
