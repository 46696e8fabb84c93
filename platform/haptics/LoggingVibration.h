#pragma once

#include "platform/haptics/IVibration.h"

namespace Platform {

// The haptics stand-in for the desktop: each effect is a debug line
// ("[Haptics] Vibrate", "[Haptics] Selection", "[Haptics] Success"), so a run
// shows when the player would have felt one. Debug, because every merge
// vibrates.
class LoggingVibration : public IVibration {
public:
    void Vibrate() override;
    void Selection() override;
    void Success() override;
};

} // namespace Platform
