/*
 * Turns an Environment into fixed text, answering "?" for a value outside the declared ones.
 */
#include "core/config/Environment.h"

namespace Game::Services {

std::string_view EnumName(Environment environment) {
    switch (environment) {
    case Environment::Production:
        return "Production";
    case Environment::Development:
        return "Development";
    }
    return "?";
}

} // namespace Game::Services
