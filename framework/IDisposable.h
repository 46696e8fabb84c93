#pragma once

namespace Game::Utils {

// Something that holds a subscription or another resource until it is told to
// let go. Disposing twice is harmless everywhere in the game.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace Game::Utils
