#pragma once

#include "platform/haptics/IVibration.h"

#include <memory>
#include <utility>

namespace Platform {

// The game's three haptic effects. It keeps no state of its own and no
// setting switches it off: it only forwards to the device's haptics, and
// with none given every call does nothing (a build with no haptics at all).
class VibrationService {
public:
    explicit VibrationService(std::shared_ptr<IVibration> vibration = nullptr)
        : mVibration(std::move(vibration)) {}

    // Every merge.
    void Vibrate() const;
    // The selection pattern: the HUD's tourist-unload button.
    void RunShortVibro() const;
    // The success pattern: the city-completed window as it opens.
    void RunCityCompleteVibro() const;

private:
    std::shared_ptr<IVibration> mVibration;
};

} // namespace Platform
