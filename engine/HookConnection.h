#pragma once

#include <functional>

namespace Engine {

// Keeps one callback attached to a hook list for as long as it lives; dropping
// it (or calling Reset) detaches the callback. Safe when the list died first.
class [[nodiscard]] HookConnection {
public:
    HookConnection() = default;
    explicit HookConnection(std::function<void()> disconnect) : mDisconnect(std::move(disconnect)) {}
    HookConnection(HookConnection&& other) noexcept;
    HookConnection& operator=(HookConnection&& other) noexcept;
    HookConnection(const HookConnection&) = delete;
    HookConnection& operator=(const HookConnection&) = delete;
    ~HookConnection();

    void Reset();
    bool IsConnected() const { return static_cast<bool>(mDisconnect); }

private:
    std::function<void()> mDisconnect;
};

} // namespace Engine
