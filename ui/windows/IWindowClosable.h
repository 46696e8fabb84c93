#pragma once

namespace Game::UI::Windows {

// Marks the windows a player can close (every Window); nothing tests for it.
class IWindowClosable {
public:
    virtual ~IWindowClosable() = default;
};

} // namespace Game::UI::Windows
