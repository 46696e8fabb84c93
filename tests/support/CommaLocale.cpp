/*
 * Sets comma-decimal C and C++ locales on construction, trying C locales until one really uses a
 * comma, and restores both on destruction.
 */
#include "support/CommaLocale.h"

#include <cstring>

namespace Testing {

namespace {

struct CommaNumpunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // A byte of value 3 groups digits in threes, so 1234567 prints as 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

} // namespace

CommaLocale::CommaLocale() : mPreviousC(std::setlocale(LC_ALL, nullptr)), mPreviousCpp(std::locale()) {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8", "ru_RU.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            mCLocaleHasComma = std::strcmp(std::localeconv()->decimal_point, ",") == 0;
            if (mCLocaleHasComma) {
                break;
            }
        }
    }
    if (!mCLocaleHasComma) {
        std::setlocale(LC_ALL, mPreviousC.c_str());
    }
    std::locale::global(std::locale(std::locale::classic(), new CommaNumpunct));
}

CommaLocale::~CommaLocale() {
    // Setting a named C++ locale also sets the C one, so the C locale is restored last.
    std::locale::global(mPreviousCpp);
    std::setlocale(LC_ALL, mPreviousC.c_str());
}

} // namespace Testing
