#pragma once

#include <stdexcept>
#include <string>

namespace Game::Services {

// A configuration text that cannot be read: malformed JSON, a member of the
// wrong type, or a row whose text does not convert. The message names the
// table, the row and the field.
class ConfigError : public std::runtime_error {
public:
    explicit ConfigError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Game::Services
