#pragma once

namespace Platform {

// The device's haptics, as the game uses them: the plain vibration and two
// patterns. A device without haptics does nothing for the patterns; they
// never fall back to a plain vibration. The SDL window has no motor, so the
// game runs with the logging stand-in (LoggingVibration), or with none at all
// (VibrationService then does nothing).
class IVibration {
public:
    virtual ~IVibration() = default;

    // The device's default vibration.
    virtual void Vibrate() = 0;
    // A light tick, as for picking something.
    virtual void Selection() = 0;
    // The pattern that says "well done".
    virtual void Success() = 0;
};

} // namespace Platform
