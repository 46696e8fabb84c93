#pragma once

#include <clocale>
#include <locale>
#include <string>

namespace Testing {

// Switches the process to a language that writes "0,5" for one half, for as
// long as it lives: the C locale to the first comma-decimal locale the machine
// has, and the C++ global locale to one whose numbers use a comma. Numbers the
// game reads from configuration must not notice either.
class CommaLocale {
public:
    CommaLocale();
    ~CommaLocale();
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    // True when the C locale now uses a decimal comma; machines without such
    // a locale installed change only the C++ one.
    bool CLocaleHasComma() const { return mCLocaleHasComma; }

private:
    std::string mPreviousC;
    std::locale mPreviousCpp;
    bool mCLocaleHasComma = false;
};

} // namespace Testing
