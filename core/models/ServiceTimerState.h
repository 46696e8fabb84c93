#pragma once

#include <optional>
#include <string_view>

namespace Game::Services::States {

// The speed-up timer's phase, saved as "XTimerWasEnabled".
enum class ServiceTimerState { Idle = 0, Counting = 1, Cooldown = 2 };

std::string_view EnumName(ServiceTimerState state);
bool IsDefined(ServiceTimerState state);

} // namespace Game::Services::States
