/*
 * Pins the short text for very large amounts, where the digit group separator comes from, and how
 * products are cut. Amounts of up to six digits are written in full; longer ones become a head of
 * four to six digits and a suffix from a table. The separator is state shared by the whole
 * process, so the test that changes it does so through a guard. The locale tests compile small
 * locales, point environment variables at them and put the old values back.
 */
#include "framework/NumericsExtension.h"

#include "support/LogCapture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

using Game::Utils::BigInteger;
using Platform::Utils::BigDecimal;
using Scripts::Utils::NumericsExtension;

// The parse result is dereferenced unchecked, so the text must be a number that Parse accepts.
BigInteger I(const std::string& text) {
    return *BigInteger::Parse(text);
}

// An amount of n digits that starts 9876543210 9876... so a cut shows which
// digits were kept.
BigInteger AmountOfDigits(std::size_t n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) {
        // The digit falls by one per position and wraps: i = 9 gives '0' and i = 10 gives '9'
        // again. The leading 9 makes the number really n digits long.
        text.push_back(static_cast<char>('9' - i % 10));
    }
    return I(text);
}

// Every test leaves the game's separator as it found it.
class ScopedGroupSeparator {
public:
    // The initializer copies the old separator before the body installs the new one; the other way
    // round the destructor would restore the wrong text.
    explicit ScopedGroupSeparator(std::string separator) : mPrevious(NumericsExtension::GroupSeparator()) {
        NumericsExtension::SetGroupSeparator(std::move(separator));
    }
    ~ScopedGroupSeparator() { NumericsExtension::SetGroupSeparator(mPrevious); }

private:
    std::string mPrevious;
};

TEST(NumericsExtensionTest, FormatMWritesTheGameExamples) {
    struct Case {
        BigInteger Amount;
        const char* Text;
    };
    // Beyond six digits the last three, six, nine and so on are cut: 1234567 loses three and keeps
    // 1,234 with K, 1234567890 loses six and keeps 1,234 with M. 10^252 has 253 digits, one more
    // than the last suffix covers, so the head starts again at 1,000 while cz stays.
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {12345, "12,345"},
        {999999, "999,999"},
        {1000000, "1,000K"},
        {1234567, "1,234K"},
        {1234999, "1,234K"}, // cut, not rounded
        {12345678, "12,345K"},
        {123456789, "123,456K"},
        {999999999, "999,999K"},
        {1234567890, "1,234M"},
        {999999999999, "999,999M"},
        {BigInteger::Pow10(12), "1,000B"},
        {BigInteger::Pow10(15), "1,000T"},
        {BigInteger::Pow10(18), "1,000aa"},
        {BigInteger::Pow10(21), "1,000ab"},
        {BigInteger::Pow10(93), "1,000az"},
        {BigInteger::Pow10(96), "1,000ba"},
        {BigInteger::Pow10(171), "1,000bz"},
        {BigInteger::Pow10(174), "1,000ca"},
        {BigInteger::Pow10(246), "1,000cy"},
        {BigInteger::Pow10(249), "1,000cz"},
        {BigInteger::Pow10(251), "100,000cz"},
        {BigInteger::Pow10(252) - 1, "999,999cz"},
        {BigInteger::Pow10(252), "1,000cz"}, // past the table the suffix stays
        {BigInteger::Pow10(300), "1,000cz"},
        {BigInteger::Pow10(999) * 3, "3,000cz"},
        {BigInteger::Pow10(1000) * 3, "30,000cz"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumericsExtension::FormatM(c.Amount), c.Text) << c.Amount;
    }
}

// Each suffix covers three lengths, in table order from 7 digits on, and the
// kept part is four, five or six digits with one comma after the first group.
TEST(NumericsExtensionTest, EveryLengthGetsItsHeadAndSuffix) {
    // The pieces join into one literal, so the first three end in a blank to keep their last name
    // apart from the next. Four names and three rows of 26 make 82.
    std::istringstream names("K M B T "
                             "aa ab ac ad ae af ag ah ai aj ak al am an ao ap aq ar as at au av aw ax ay az "
                             "ba bb bc bd be bf bg bh bi bj bk bl bm bn bo bp bq br bs bt bu bv bw bx by bz "
                             "ca cb cc cd ce cf cg ch ci cj ck cl cm cn co cp cq cr cs ct cu cv cw cx cy cz");
    std::vector<std::string> suffixes;
    for (std::string name; names >> name;) {
        suffixes.push_back(name);
    }
    // An ASSERT, because the loop below indexes the table with the size of this list and must not
    // run past it.
    ASSERT_EQ(suffixes.size(), NumericsExtension::FormatsCount);
    for (std::size_t i = 0; i < suffixes.size(); ++i) {
        EXPECT_EQ(NumericsExtension::Formats()[i], suffixes[i]) << i;
    }

    const char* shortForms[] = {"9", "98", "987", "9,876", "98,765", "987,654"};
    for (std::size_t n = 1; n <= 6; ++n) {
        EXPECT_EQ(NumericsExtension::FormatM(AmountOfDigits(n)), shortForms[n - 1]) << n << " digits";
    }
    const char* heads[] = {"9,876", "98,765", "987,654"}; // 7, 8, 9 digits, then again for 10, 11, 12
    for (std::size_t n = 7; n <= 260; ++n) {
        // Seven digits give group 0 (K), 250 to 252 give group 81 (cz), and from 253 on the group
        // lies past the list, so the last suffix is expected. Starting at 7 keeps the unsigned
        // subtraction from wrapping.
        const std::size_t group = (n - 7) / 3;
        const std::string suffix = group < suffixes.size() ? suffixes[group] : "cz";
        EXPECT_EQ(NumericsExtension::FormatM(AmountOfDigits(n)), heads[(n - 7) % 3] + suffix)
            << n << " digits";
    }
}

TEST(NumericsExtensionTest, NegativeAmountIsAMinusAndThePositiveText) {
    struct Case {
        BigInteger Amount;
        const char* Text;
    };
    const Case cases[] = {
        {-5, "-5"},
        {-999, "-999"},
        {-1000, "-1,000"},
        {-123456, "-123,456"},
        {-999999, "-999,999"},
        {-1234567, "-1,234K"},
        {-BigInteger::Pow10(300), "-1,000cz"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumericsExtension::FormatM(c.Amount), c.Text) << c.Amount;
    }
    // The sign must not count as a digit: if it did, a negative amount would get the head of the
    // next length.
    for (std::size_t n = 1; n <= 260; ++n) {
        const BigInteger amount = AmountOfDigits(n);
        EXPECT_EQ(NumericsExtension::FormatM(-amount), "-" + NumericsExtension::FormatM(amount)) << n;
    }
}

TEST(NumericsExtensionTest, OnlyFourToSixDigitsUseTheCultureSeparator) {
    EXPECT_EQ(NumericsExtension::GroupSeparator(), ",");
    EXPECT_EQ(NumericsExtension::FormatM(1000, "."), "1.000");
    EXPECT_EQ(NumericsExtension::FormatM(999999, "."), "999.999");
    EXPECT_EQ(NumericsExtension::FormatM(-12345, "."), "-12.345");
    EXPECT_EQ(NumericsExtension::FormatM(999, "."), "999");
    // From seven digits on the comma is fixed, even though another separator is passed.
    EXPECT_EQ(NumericsExtension::FormatM(1000000, "."), "1,000K");
    // The no-break space takes two bytes in UTF-8, so a separator has to be handled as a string,
    // not as one char.
    EXPECT_EQ(NumericsExtension::FormatM(1234, "\u00a0"), "1\u00a0234");
    EXPECT_EQ(NumericsExtension::FormatM(1234, ""), "1234");

    // Calls without a separator argument use the blank from here to the end of the test, then the
    // guard restores the old one.
    const ScopedGroupSeparator culture(" ");
    EXPECT_EQ(NumericsExtension::FormatM(123456), "123 456");
    EXPECT_EQ(NumericsExtension::Format(BigInteger(1234)), "1 234");
    EXPECT_EQ(NumericsExtension::Format(BigDecimal(2500.75)), "2 500");
    EXPECT_EQ(NumericsExtension::FormatM(1234567), "1,234K");
}

// glibc's newlocale keeps the copy it makes of LOCPATH, which only these tests
// set: a leak of the C library's, not the game's, so the sanitizer build is
// told not to count what is allocated meanwhile.
class LocPathLeakIgnored {
public:
#if defined(__SANITIZE_ADDRESS__)
    LocPathLeakIgnored() {
        // Counts per thread and has to be matched by an enable on the same thread, which the
        // destructor provides.
        __lsan_disable();
    }
    ~LocPathLeakIgnored() {
        __lsan_enable();
    }
#else
    // The deleted copy constructor below suppresses the implicit default one, so it has to be
    // written out here too.
    LocPathLeakIgnored() {}
#endif
    // A copy would not disable anything, yet its destructor would enable once more and unbalance
    // the count.
    LocPathLeakIgnored(const LocPathLeakIgnored&) = delete;
    LocPathLeakIgnored& operator=(const LocPathLeakIgnored&) = delete;
};

// Locales of our own, compiled with the C library's localedef into a
// temporary folder that LOCPATH points to while the suite runs: the machine
// need not have any language installed. Only their numbers are defined.
class LocaleSeparatorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        sFolder = std::filesystem::temp_directory_path() / ("mayor-locales-" + std::to_string(getpid()));
        std::filesystem::create_directories(sFolder);
        // Printable ASCII is all the numbers need.
        std::ofstream charmap(sFolder / "ascii.charmap");
        charmap << "<code_set_name> MAYOR-ASCII\n<escape_char> /\n<mb_cur_max> 1\n<mb_cur_min> 1\nCHARMAP\n";
        for (int c = 0; c < 128; ++c) {
            char line[32];
            // For example 65 gives the line <U0041> /x41, with the slash declared above as the
            // escape character.
            std::snprintf(line, sizeof line, "<U%04X> /x%02x\n", c, c);
            charmap << line;
        }
        charmap << "END CHARMAP\n";
        // Closing writes out the buffered text; localedef runs as another process and would
        // otherwise read an incomplete file.
        charmap.close();
        Compile("xx_DOT", "<U002E>");
        Compile("xx_SPACE", "<U0020>");
        Compile("xx_NONE", "");
        const char* previous = std::getenv("LOCPATH");
        // Copied into a string, because the pointer from getenv may no longer hold once setenv
        // changes the variable. Empty means that it was not set, and teardown then removes it.
        sPreviousLocPath = previous != nullptr ? std::optional<std::string>(previous) : std::nullopt;
        setenv("LOCPATH", sFolder.c_str(), 1);
    }

    static void TearDownTestSuite() {
        if (sPreviousLocPath) {
            setenv("LOCPATH", sPreviousLocPath->c_str(), 1);
        } else {
            unsetenv("LOCPATH");
        }
        std::error_code ignored;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the suite.
        std::filesystem::remove_all(sFolder, ignored);
    }

    static void Compile(const std::string& name, const std::string& separator) {
        const std::filesystem::path source = sFolder / (name + ".src");
        // The unnamed stream is destroyed at the end of this statement, which closes the file
        // before localedef reads it.
        std::ofstream(source) << "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"" << separator
                              << "\"\ngrouping 3;3\nEND LC_NUMERIC\n";
        // -c: the other categories are left out on purpose.
        const std::string command = "localedef -c -f '" + (sFolder / "ascii.charmap").string() + "' -i '" +
                                    source.string() + "' '" + (sFolder / name).string() + "' >/dev/null 2>&1";
        // With -c, localedef can report failure for mere warnings although it wrote the locale, so
        // the status is not used and the check below looks for the file instead.
        [[maybe_unused]] const int status = std::system(command.c_str());
        ASSERT_TRUE(std::filesystem::exists(sFolder / name / "LC_NUMERIC")) << "localedef made no " << name;
    }

    // Static because suite setup and teardown run without a fixture object.
    static inline std::filesystem::path sFolder;
    static inline std::optional<std::string> sPreviousLocPath;
};

TEST_F(LocaleSeparatorTest, TheSeparatorIsTheLocalesOwnOrACommaWhenItHasNone) {
    struct Case {
        const char* Locale;
        const char* Separator;
    };
    const Case cases[] = {
        {"xx_DOT", "."}, {"xx_SPACE", " "}, {"xx_NONE", ","}, {"C", ","}, {"POSIX", ","},
    };
    // Has to be in scope before the first lookup, since that is when the C library copies LOCPATH.
    const LocPathLeakIgnored leak;
    for (const Case& c : cases) {
        EXPECT_EQ(NumericsExtension::LocaleGroupSeparator(c.Locale), c.Separator) << c.Locale;
    }
    Testing::LogCapture log;
    // A locale that is not installed is no error for the caller: it gets the comma, and the log
    // tells why.
    EXPECT_EQ(NumericsExtension::LocaleGroupSeparator("xx_NOWHERE"), ",");
    EXPECT_TRUE(log.Contains("[NumericsExtension] The locale \"xx_NOWHERE\" is not installed"));
}

// Start-up asks for the user's locale: LC_ALL first, then LC_NUMERIC, then LANG.
TEST_F(LocaleSeparatorTest, TheUsersLocaleIsTheOneTheEnvironmentNamesForNumbers) {
    struct Case {
        const char* All;
        const char* Numeric;
        const char* Lang;
        const char* Separator;
    };
    // A null leaves the variable unset. The third row sets LC_ALL and LC_NUMERIC to different
    // locales to show that LC_ALL wins; the last sets none and expects the comma.
    const Case cases[] = {
        {nullptr, nullptr, "xx_DOT", "."},
        {nullptr, "xx_SPACE", "xx_DOT", " "},
        {"xx_DOT", "xx_SPACE", nullptr, "."},
        {nullptr, nullptr, nullptr, ","},
    };
    const auto set = [](const char* name, const char* value) {
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    };
    const LocPathLeakIgnored leak;
    // Holds copies of the values, since the loop below overwrites the variables; an empty one
    // marks a variable that was not set.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(name);
        saved.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    }
    for (const Case& c : cases) {
        set("LC_ALL", c.All);
        set("LC_NUMERIC", c.Numeric);
        set("LANG", c.Lang);
        EXPECT_EQ(NumericsExtension::LocaleGroupSeparator(""), c.Separator)
            << (c.All ? c.All : "-") << " " << (c.Numeric ? c.Numeric : "-") << " "
            << (c.Lang ? c.Lang : "-");
    }
    // A failed EXPECT does not leave the test, so this restore is reached whichever row fails.
    for (const auto& [name, value] : saved) {
        set(name, value ? value->c_str() : nullptr);
    }
}

TEST(NumericsExtensionTest, FormatOfADecimalWritesItsIntegerPart) {
    EXPECT_EQ(NumericsExtension::Format(BigDecimal(2500.75)), "2,500");
    EXPECT_EQ(NumericsExtension::Format(BigDecimal(0.15)), "0");
    // The fraction is cut toward zero; rounding down would give -1,235.
    EXPECT_EQ(NumericsExtension::Format(BigDecimal(-1234.5)), "-1,234");
    // 1 with exponent 21 is 10^21, a number of 22 digits, which falls into the sixth suffix group,
    // ab.
    EXPECT_EQ(NumericsExtension::Format(BigDecimal(1, 21)), "1,000ab");
    EXPECT_EQ(NumericsExtension::Format(BigDecimal(1) / BigDecimal(3)), "0");
    EXPECT_EQ(NumericsExtension::Format(BigInteger(1234567)), NumericsExtension::FormatM(1234567));
}

TEST(NumericsExtensionTest, MultiplyUsesTheFactorInWholeHundredths) {
    struct Case {
        BigInteger X;
        double V;
        BigInteger Expected;
    };
    // The factor times 100 is cut to a whole number, then the product is divided by 100 and cut
    // again: 0.333 becomes 33, and 7 x 33 = 231 gives 2. A float widened to double shows the same
    // cut: 1.3f is 1.29999995, so 129 hundredths.
    const Case cases[] = {
        {1000, 1.5, 1500},
        {7, 0.333, 2},
        {100, 0.29, 28}, // 0.29 * 100 is just below 29 in doubles
        {100, static_cast<double>(1.3f), 129},
        {100, static_cast<double>(1.15f), 114},
        {100, static_cast<double>(1.1f), 110},
        {7, 100 * 0.5, 350},
        {-7, 0.5, -3}, // toward zero
        {7, -0.5, -3},
        {123, 0.009, 0},
        {BigInteger::Pow10(30), 0.01, BigInteger::Pow10(28)},
        {I("123456789012345678901234567890"), 2.0, I("246913578024691357802469135780")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumericsExtension::Multiply(c.X, c.V), c.Expected) << c.X << " x " << c.V;
    }
    // NaN and infinity have no whole number of hundredths, so they are refused with an exception.
    EXPECT_THROW(NumericsExtension::Multiply(BigInteger(5), std::numeric_limits<double>::quiet_NaN()),
                 std::domain_error);
    EXPECT_THROW(NumericsExtension::Multiply(BigInteger(5), std::numeric_limits<double>::infinity()),
                 std::domain_error);
}

TEST(NumericsExtensionTest, MultiplyOfADecimalIsExact) {
    // Nothing is cut to hundredths here: the factor counts as the decimal 0.29, so the result is
    // 29 where the integer form gives 28.
    EXPECT_EQ(NumericsExtension::Multiply(BigDecimal(100), 0.29), BigDecimal(29));
    EXPECT_EQ(NumericsExtension::Multiply(BigDecimal(2.5), 0.1), *BigDecimal::Parse("0.25"));
    // Widened to double, 1.3f reads 1.2999999523162842, and three times that is the expected text;
    // the float's error is kept, not rounded away.
    EXPECT_EQ(NumericsExtension::Multiply(BigDecimal(3), static_cast<double>(1.3f)),
              *BigDecimal::Parse("3.8999998569488526"));
    EXPECT_THROW(NumericsExtension::Multiply(BigDecimal(3), std::numeric_limits<double>::quiet_NaN()),
                 std::domain_error);
}

} // namespace
