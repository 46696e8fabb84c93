// A library opened where it is first needed: found, its functions callable;
// missing, or missing a symbol, an empty object with the loader's reason.
#include "framework/SharedLibrary.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

using Game::Utils::SharedLibrary;

TEST(SharedLibraryTest, AnInstalledLibraryGivesItsFunctions) {
    SharedLibrary math("libm.so.6");
    ASSERT_TRUE(math.Loaded()) << math.Error();
    auto* cosine = math.Function<double(double)>("cos");
    ASSERT_NE(cosine, nullptr) << math.Error();
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);

    EXPECT_EQ(math.Address("quayvale_no_such_function"), nullptr);
    EXPECT_NE(math.Error().find("quayvale_no_such_function"), std::string::npos) << math.Error();

    // Moved, the library goes with it and the old object holds nothing.
    SharedLibrary moved = std::move(math);
    EXPECT_TRUE(moved.Loaded());
    EXPECT_NE(moved.Function<double(double)>("cos"), nullptr);
    EXPECT_FALSE(math.Loaded()); // NOLINT(bugprone-use-after-move): what a move leaves is the point
    EXPECT_EQ(math.Address("cos"), nullptr);
}

TEST(SharedLibraryTest, AMissingLibraryIsEmptyAndSaysWhy) {
    SharedLibrary missing("libquayvale-not-installed.so.1");
    EXPECT_FALSE(missing.Loaded());
    EXPECT_NE(missing.Error().find("libquayvale-not-installed.so.1"), std::string::npos) << missing.Error();
    EXPECT_EQ(missing.Address("cos"), nullptr);
    EXPECT_EQ(missing.Name(), "libquayvale-not-installed.so.1");
}

} // namespace
