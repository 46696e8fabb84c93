#pragma once

#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Game::Utils {

// Sets a list's length in place: the recycling list trims its active views
// with it.
class LinqExtension {
public:
    LinqExtension() = delete;

    // Drops the entries from position sz on, or appends copies of c until the
    // list holds sz entries. c may be an entry of the list itself. Throws
    // std::out_of_range for a negative sz rather than reading it as a huge
    // length.
    template <typename T, typename Allocator>
    static void Resize(std::vector<T, Allocator>& list, int sz, const std::type_identity_t<T>& c) {
        // vector::resize copes with c aliasing an entry and grows the capacity itself.
        list.resize(Checked(sz), c);
    }

    // The same, appending value-initialised entries.
    template <typename T, typename Allocator> static void Resize(std::vector<T, Allocator>& list, int sz) {
        list.resize(Checked(sz));
    }

private:
    static std::size_t Checked(int sz) {
        if (sz < 0) {
            throw std::out_of_range("LinqExtension.Resize: the size must not be negative");
        }
        return static_cast<std::size_t>(sz);
    }
};

} // namespace Game::Utils
