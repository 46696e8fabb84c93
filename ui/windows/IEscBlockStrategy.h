#pragma once

namespace Game::UI::Windows {

// While IsBlocked is true every window ignores the back key.
class IEscBlockStrategy {
public:
    virtual ~IEscBlockStrategy() = default;
    virtual bool IsBlocked() const = 0;
};

} // namespace Game::UI::Windows
