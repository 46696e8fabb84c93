#pragma once

namespace Game::UI {

// The task counters the HUD and its windows advance.
class IHudTaskCounters {
public:
    virtual ~IHudTaskCounters() = default;

    // A building of this global level was obtained.
    virtual void Get(int level) = 0;
    // A building was bought.
    virtual void Buy() = 0;
    // A rewarded video paid its reward.
    virtual void Video() {}
    // A speed-up was applied.
    virtual void Mul() {}
};

} // namespace Game::UI
