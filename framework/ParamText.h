#pragma once

#include "framework/ShortTypeName.h"

#include <charconv>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace Game::Utils {

namespace Detail::TextLookup {

// These hide any ToString/EnumName of enclosing namespaces, so the calls below
// find only what argument-dependent lookup brings along with the value's type.
void ToString() = delete;
void EnumName() = delete;

template <class T>
concept HasMemberToString = requires(const T& v) {
    {v.ToString()};
    requires std::constructible_from<std::string, decltype(v.ToString())>;
};

template <class T>
concept HasFreeToString = requires(const T& v) {
    {ToString(v)};
    requires std::constructible_from<std::string, decltype(ToString(v))>;
};

template <class T>
concept HasEnumName = std::is_enum_v<T> && requires(const T& v) {
    {EnumName(v)};
    requires std::constructible_from<std::string, decltype(EnumName(v))>;
};

template <class T> std::string CallMemberToString(const T& v) {
    return std::string(v.ToString());
}
template <class T> std::string CallFreeToString(const T& v) {
    return std::string(ToString(v));
}
template <class T> std::string CallEnumName(const T& v) {
    return std::string(EnumName(v));
}

} // namespace Detail::TextLookup

// The text form of a parameter's value, as the save store writes it.
//   - text is itself; a type with .ToString() or a free ToString(const T&) uses it;
//   - an enumeration uses EnumName(value), found next to the enumeration, else
//     its number;
//   - bool is "True" or "False" (the game's saves spell it that way);
//   - numbers are decimal, floating ones the shortest text that reads back to
//     the same value ("inf", "-inf", "nan" when not finite);
//   - an absent text or object is "", a present one the text of what it holds;
//   - anything else is its short type name.
// Specialise it for a type that wants another form.
template <class T> struct ParamText {
    static std::string Format(const T& value) {
        namespace Lookup = Detail::TextLookup;
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (Lookup::HasMemberToString<T>) {
            return Lookup::CallMemberToString(value);
        } else if constexpr (Lookup::HasFreeToString<T>) {
            return Lookup::CallFreeToString(value);
        } else if constexpr (std::is_enum_v<T>) {
            if constexpr (Lookup::HasEnumName<T>) {
                return Lookup::CallEnumName(value);
            } else {
                return std::to_string(static_cast<std::underlying_type_t<T>>(value));
            }
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_integral_v<T>) {
            // Through a wide type so that char-sized integers print as numbers.
            if constexpr (std::is_signed_v<T>) {
                return std::to_string(static_cast<long long>(value));
            } else {
                return std::to_string(static_cast<unsigned long long>(value));
            }
        } else if constexpr (std::is_floating_point_v<T>) {
            char buffer[64];
            const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
            return std::string(buffer, result.ptr);
        } else {
            return ShortTypeName<T>::Get();
        }
    }
};

template <class U> struct ParamText<std::optional<U>> {
    static std::string Format(const std::optional<U>& value) {
        return value ? ParamText<U>::Format(*value) : std::string();
    }
};

template <class X> struct ParamText<std::shared_ptr<X>> {
    static std::string Format(const std::shared_ptr<X>& value) {
        return value ? ParamText<std::remove_cv_t<X>>::Format(*value) : std::string();
    }
};

} // namespace Game::Utils
