/*
 * Each effect writes one fixed line to the debug log and keeps no state, so calls may come in any
 * order.
 */
#include "platform/haptics/LoggingVibration.h"

#include "framework/Log.h"

namespace Platform {

void LoggingVibration::Vibrate() {
    Game::Utils::Log::Debug("[Haptics] Vibrate");
}

void LoggingVibration::Selection() {
    Game::Utils::Log::Debug("[Haptics] Selection");
}

void LoggingVibration::Success() {
    Game::Utils::Log::Debug("[Haptics] Success");
}

} // namespace Platform
