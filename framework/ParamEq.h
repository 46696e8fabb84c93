#pragma once

#include <cmath>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace Game::Utils {

// When a parameter's setter may skip a write: Equal(current, next) true means
// "nothing changed", so nobody is told. Specialise it for a type whose rule
// differs from the ones below.
//
// bool, integers and enumerations compare their numbers, value types their ==
// (a date-time's == looks at ticks only, so changing just its kind is not a
// change). A type without == has no notion of "the same", so every set is a
// change.
template <class T> struct ParamEq {
    static bool Equal(const T& current, const T& next) {
        if constexpr (std::is_floating_point_v<T>) {
            // NaN onto NaN would otherwise notify on every frame that writes it.
            // 0 == -0 already holds for ==.
            return current == next || (std::isnan(current) && std::isnan(next));
        } else if constexpr (std::equality_comparable<T>) {
            return current == next;
        } else {
            return false;
        }
    }
};

// Nullable text: equal only when the current text is present and the same,
// byte for byte. While it is absent every set stores and notifies, also
// absent onto absent; code that waits for "any write" relies on that.
template <> struct ParamEq<std::optional<std::string>> {
    static bool Equal(const std::optional<std::string>& current, const std::optional<std::string>& next) {
        return current.has_value() && current == next;
    }
};

// Records and lists are shared objects: equal only when the current one is
// present and the very same object. A new record with equal content is a
// change, and one edited in place and set again is not (call Notify for that).
template <class X> struct ParamEq<std::shared_ptr<X>> {
    static bool Equal(const std::shared_ptr<X>& current, const std::shared_ptr<X>& next) {
        return current != nullptr && current.get() == next.get();
    }
};

} // namespace Game::Utils
