#pragma once

#include "ui/windows/WindowAnimated.h"

namespace Game::UI {

// The loading screen. Registered first with the window manager, it opens the
// queue at start-up and stays at its bottom for the whole run, hidden once the
// HUD has shown over it. It is no Window: nothing closes it, not even the back
// key.
class UILoad : public Windows::WindowAnimated {
protected:
    void OnInitialize(const std::any& data) override;
};

} // namespace Game::UI
