/*
 * Hands the duty to detach a callback from one owner to the next, leaving the moved-from
 * connection empty so the detaching runs once.
 */
#include "engine/HookConnection.h"

#include <utility>

namespace Engine {

HookConnection::HookConnection(HookConnection&& other) noexcept
    : mDisconnect(std::exchange(other.mDisconnect, {})) {}

HookConnection& HookConnection::operator=(HookConnection&& other) noexcept {
    if (this != &other) {
        Reset();
        mDisconnect = std::exchange(other.mDisconnect, {});
    }
    return *this;
}

HookConnection::~HookConnection() {
    Reset();
}

void HookConnection::Reset() {
    if (mDisconnect) {
        // Emptied before the call, so a nested Reset finds nothing left to run.
        std::function<void()> disconnect = std::exchange(mDisconnect, {});
        disconnect();
    }
}

} // namespace Engine
