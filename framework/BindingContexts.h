#pragma once

#include <string_view>

namespace Game::Utils {

// Why a binding's callback runs: once at once with the current value, then on
// every change.
enum class BindingContexts { Initialization = 0, Execution = 1 };

inline std::string_view EnumName(BindingContexts context) {
    switch (context) {
    case BindingContexts::Initialization:
        return "Initialization";
    case BindingContexts::Execution:
        return "Execution";
    }
    return {};
}

} // namespace Game::Utils
