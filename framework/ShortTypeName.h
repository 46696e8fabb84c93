#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Utils {

namespace Detail {

// g++ spells the template argument out in __PRETTY_FUNCTION__ as
// "... [with T = Game::Services::ServiceTasks; ...]"; we keep the part after
// the last "::" that is not inside template brackets.
template <class T> constexpr std::string_view PrettyName() {
    constexpr std::string_view pretty = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    constexpr std::size_t begin = pretty.find(marker) + marker.size();
    constexpr std::size_t end = pretty.find_first_of(";]", begin);
    return pretty.substr(begin, end - begin);
}

constexpr std::string_view StripNamespaces(std::string_view full) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return full.substr(start);
}

} // namespace Detail

// The short name of a type, without namespace or enclosing type: the key under
// which the container files a typed entry. A list of T is "T[]".
template <class T> struct ShortTypeName {
    static std::string Get() { return std::string(Detail::StripNamespaces(Detail::PrettyName<T>())); }
};

template <class T> struct ShortTypeName<std::vector<T>> {
    static std::string Get() { return ShortTypeName<T>::Get() + "[]"; }
};

template <class T> struct ShortTypeName<std::vector<std::shared_ptr<T>>> {
    static std::string Get() { return ShortTypeName<T>::Get() + "[]"; }
};

} // namespace Game::Utils
