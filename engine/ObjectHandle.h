#pragma once

#include <cstdint>

namespace Engine {

// Names a scene object (or a component) across frames without owning it. The
// scene hands these out and resolves them; once the thing is destroyed its slot's
// generation moves on, so an old handle resolves to nothing instead of to freed
// memory or to whatever reuses the slot. The default handle names nothing.
struct ObjectHandle {
    std::uint32_t Index = 0;
    std::uint32_t Generation = 0;

    // True for a handle the scene handed out; says nothing about whether the
    // thing still lives (ask the scene).
    constexpr bool IsSet() const { return Generation != 0; }
    constexpr bool operator==(const ObjectHandle&) const = default;
};

} // namespace Engine
