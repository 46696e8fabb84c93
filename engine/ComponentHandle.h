#pragma once

#include "engine/ObjectHandle.h"

namespace Engine {

// A handle that remembers which component type it names, so
// `scene.Resolve(handle)` gives back a T* (or nullptr once it is gone).
template <class T> struct ComponentHandle {
    ObjectHandle Id;

    constexpr bool IsSet() const { return Id.IsSet(); }
    constexpr bool operator==(const ComponentHandle&) const = default;
};

} // namespace Engine
