#pragma once

namespace Testing {

// Counts its own destruction. Put one among a coroutine's locals to see that
// the frame ended (finished or destroyed), and that it ended once.
class LifetimeProbe {
public:
    explicit LifetimeProbe(int& destroyed) : mDestroyed(&destroyed) {}
    LifetimeProbe(const LifetimeProbe&) = delete;
    LifetimeProbe& operator=(const LifetimeProbe&) = delete;
    ~LifetimeProbe() { ++*mDestroyed; }

private:
    int* mDestroyed;
};

} // namespace Testing
