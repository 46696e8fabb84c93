/*
 * Checks that Resize brings a list to the asked length by cutting its end or by appending a fill
 * value, or a default-made one when no fill is given. One table drives both forms; two further
 * tests cover a fill value that lives in the list itself and a negative size, which throws and
 * leaves the list unchanged.
 */
#include "framework/LinqExtension.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Game::Utils::LinqExtension;

struct ResizeCase {
    std::vector<std::string> Start;
    int Size;
    std::vector<std::string> WithFill;    // after Resize(list, Size, "x")
    std::vector<std::string> WithDefault; // after Resize(list, Size)
};

TEST(LinqExtensionTest, ResizeTrimsOrAppendsToTheAskedLength) {
    const ResizeCase cases[] = {
        {{"1", "2", "3", "4", "5"}, 2, {"1", "2"}, {"1", "2"}},
        {{"1", "2"}, 4, {"1", "2", "x", "x"}, {"1", "2", "", ""}},
        {{"1", "2", "3"}, 3, {"1", "2", "3"}, {"1", "2", "3"}},
        {{"1", "2", "3"}, 0, {}, {}},
        {{}, 0, {}, {}},
        {{}, 3, {"x", "x", "x"}, {"", "", ""}},
    };
    for (const ResizeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Start.size()) + " to " + std::to_string(c.Size));
        // Resize changes the list in place, so each form gets its own copy of Start.
        std::vector<std::string> filled = c.Start;
        LinqExtension::Resize(filled, c.Size, "x");
        EXPECT_EQ(filled, c.WithFill);
        std::vector<std::string> defaulted = c.Start;
        LinqExtension::Resize(defaulted, c.Size);
        EXPECT_EQ(defaulted, c.WithDefault);
    }
}

TEST(LinqExtensionTest, ResizeCanFillWithAnEntryOfTheListItself) {
    // Growing reallocates; the fill value must be read before the old storage
    // goes (the sanitizer build catches a stale read).
    std::vector<std::string> list = {"a long entry that lives on the heap", "b"};
    // Asks for capacity equal to size, so that growing to 40 has to move the storage that
    // list.front() refers to.
    list.shrink_to_fit();
    LinqExtension::Resize(list, 40, list.front());
    ASSERT_EQ(list.size(), 40u);
    EXPECT_GE(list.capacity(), 40u);
    // Entries 0 and 1 are the original ones; the fill starts at index 2.
    for (std::size_t i = 2; i < list.size(); ++i) {
        EXPECT_EQ(list[i], list.front());
    }
}

TEST(LinqExtensionTest, ResizeRejectsANegativeSizeAndKeepsTheList) {
    std::vector<int> list = {1, 2, 3};
    EXPECT_THROW(LinqExtension::Resize(list, -1, 0), std::out_of_range);
    EXPECT_THROW(LinqExtension::Resize(list, -5), std::out_of_range);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
}

} // namespace
