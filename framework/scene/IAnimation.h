#pragma once

namespace Game::Utils {

// Marks the components that are an animation of their object; nothing tests
// for it.
class IAnimation {
public:
    virtual ~IAnimation() = default;
};

} // namespace Game::Utils
