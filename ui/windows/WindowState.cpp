/*
 * Names a window state as text; the views point at string literals, so they never dangle.
 */
#include "ui/windows/WindowState.h"

namespace Game::UI::Windows {

std::string_view EnumName(WindowState state) {
    switch (state) {
    case WindowState::Inactive:
        return "Inactive";
    case WindowState::Appearing:
        return "Appearing";
    case WindowState::OnScreen:
        return "OnScreen";
    case WindowState::Background:
        return "Background";
    case WindowState::Closing:
        return "Closing";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

} // namespace Game::UI::Windows
