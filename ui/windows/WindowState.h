#pragma once

#include <string_view>

namespace Game::UI::Windows {

// The five conditions a window goes through. Only Appearing and OnScreen take
// the player's input: a closing window ignores a second press of its close
// button, and one kept behind the top window ignores the back key.
enum class WindowState {
    // Not on screen (its scene object inactive).
    Inactive,
    // Animating in, at NextSortOrder.
    Appearing,
    // On screen, at PrevSortOrder: sighted, or shown and its entrance over.
    OnScreen,
    // Kept visible behind the top window, at BackgroundSortOrder (the HUD).
    Background,
    // Animating out, at NextSortOrder, then inactive.
    Closing
};

std::string_view EnumName(WindowState state);

} // namespace Game::UI::Windows
