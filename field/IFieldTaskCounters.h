#pragma once

namespace Game::Views {

// The task engine's counters the board advances.
class IFieldTaskCounters {
public:
    virtual ~IFieldTaskCounters() = default;

    // "merge": two buildings were merged.
    virtual void Merge() = 0;
    // "get" at the 0-based global level of a building just obtained.
    virtual void Get(int level) = 0;
    // "box": a box was opened.
    virtual void Box() = 0;
};

} // namespace Game::Views
