/*
 * Pins down which texts parse as an int or a float and which give an empty result, whatever
 * language the process runs in. Two tests run tables of text and expected value, with nullopt for
 * a refused text; the third repeats a few parses under a locale with a decimal comma.
 */
#include "framework/InvariantNumber.h"

#include "support/CommaLocale.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using Game::Utils::InvariantNumber;

TEST(InvariantNumberTest, IntegersAllowBlanksAndASignOnly) {
    struct Case {
        const char* Text;
        std::optional<int> Expected;
    };
    const Case cases[] = {
        {"5", 5},
        {" -12 ", -12},
        {"+7", 7},
        {"\t42\n", 42},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"-", std::nullopt},
        {"1.0", std::nullopt},
        {"1,000", std::nullopt},
        {"0x10", std::nullopt},
        {"1 2", std::nullopt},
        {"++1", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InvariantNumber::ParseInt(c.Text), c.Expected) << "'" << c.Text << "'";
    }
}

TEST(InvariantNumberTest, FractionsUseThePointAndSkipGroupCommas) {
    struct Case {
        const char* Text;
        std::optional<float> Expected;
    };
    // Commas before the point are dropped, so 1,5 reads as 15, but one that leads or follows the
    // point refuses the text. 1e39 is refused because a float ends near 3.4e38.
    const Case cases[] = {
        {"0.4", 0.4f},
        {" -0.25 ", -0.25f},
        {"1e3", 1000.f},
        {"2.5E-1", 0.25f},
        {"1,5", 15.f},
        {"0,5", 5.f},
        {"1,000.5", 1000.5f},
        {".5", 0.5f},
        {"5.", 5.f},
        {"+3", 3.f},
        {"", std::nullopt},
        {",5", std::nullopt},
        {"1.5.2", std::nullopt},
        {"1e", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e39", std::nullopt},
        {"0x1p3", std::nullopt},
        {"1.0f", std::nullopt},
        {"1.5,0", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InvariantNumber::ParseFloat(c.Text), c.Expected) << "'" << c.Text << "'";
    }
}

TEST(InvariantNumberTest, AProcessLanguageWithADecimalCommaChangesNothing) {
    Testing::CommaLocale comma;
    // Under such a locale strtof would stop at the point and return 0.
    EXPECT_EQ(InvariantNumber::ParseFloat("0.4"), 0.4f);
    EXPECT_EQ(InvariantNumber::ParseFloat("1,5"), 15.f);
    EXPECT_EQ(InvariantNumber::ParseInt("1000"), 1000);
}

} // namespace
