/*
 * Names the timer's phases and tells whether a number is one of them.
 */
#include "core/models/ServiceTimerState.h"

namespace Game::Services::States {

std::string_view EnumName(ServiceTimerState state) {
    switch (state) {
    case ServiceTimerState::Idle:
        return "Idle";
    case ServiceTimerState::Counting:
        return "Counting";
    case ServiceTimerState::Cooldown:
        return "Cooldown";
    }
    // Reached when the enum holds an undeclared number, such as 3.
    return "?";
}

bool IsDefined(ServiceTimerState state) {
    const int n = static_cast<int>(state);
    return n >= 0 && n <= 2;
}

} // namespace Game::Services::States
