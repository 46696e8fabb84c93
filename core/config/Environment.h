#pragma once

#include <string_view>

namespace Game::Services {

// Which list of a configuration container the game reads.
enum class Environment { Production = 0, Development = 1 };

std::string_view EnumName(Environment environment);

} // namespace Game::Services
