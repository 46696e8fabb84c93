#pragma once

#include <string>

namespace Game::UI {

// Hears every toast message, shown or dropped (the analytics integration
// turns some ids into events).
class IMessageHook {
public:
    virtual ~IMessageHook() = default;
    virtual void OnMessage(int id, const std::string& text) = 0;
};

} // namespace Game::UI
