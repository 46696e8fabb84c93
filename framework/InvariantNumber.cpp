/*
 * Parses a number in two stages: the characters are checked by hand and rewritten as plain text,
 * then std::from_chars converts that text. The Take helpers each consume the front of the same
 * view, so they must run in the order the parts appear, and anything still left at the end makes
 * the parse fail.
 */
#include "framework/InvariantNumber.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace Game::Utils {

namespace {

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Takes a leading sign off `text`; true when it was a minus.
bool TakeSign(std::string_view& text) {
    // At most one sign is taken, so in "+-5" the minus stays behind and the parse fails. A plus is
    // dropped because std::from_chars does not accept one.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        const bool negative = text.front() == '-';
        text.remove_prefix(1);
        return negative;
    }
    return false;
}

// The digits of a whole part with its group separators dropped; false when a
// separator comes before the first digit.
bool TakeWholeDigits(std::string_view& text, std::string& out) {
    while (!text.empty() && (IsDigit(text.front()) || text.front() == ',')) {
        // Group sizes are not checked: "1,234" and "12,34" both give 1234, while ",5" fails.
        if (text.front() == ',' && out.empty()) {
            return false;
        }
        if (text.front() != ',') {
            out.push_back(text.front());
        }
        text.remove_prefix(1);
    }
    return true;
}

void TakeDigits(std::string_view& text, std::string& out) {
    while (!text.empty() && IsDigit(text.front())) {
        out.push_back(text.front());
        text.remove_prefix(1);
    }
}

} // namespace

std::optional<int> InvariantNumber::ParseInt(std::string_view text) {
    text = Trim(text);
    std::string digits;
    if (TakeSign(text)) {
        digits.push_back('-');
    }
    const std::size_t signLength = digits.size();
    TakeDigits(text, digits);
    // Leftover text such as the ".5" of "1.5" fails here, and so does a sign with no digits after
    // it.
    if (!text.empty() || digits.size() == signLength) {
        return std::nullopt;
    }
    int value = 0;
    // The sign is part of the converted text, so -2147483648 fits although 2147483648 is out of
    // range.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> InvariantNumber::ParseFloat(std::string_view text) {
    text = Trim(text);
    std::string plain;
    if (TakeSign(text)) {
        plain.push_back('-');
    }
    std::string whole;
    if (!TakeWholeDigits(text, whole)) {
        return std::nullopt;
    }
    std::string fraction;
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        TakeDigits(text, fraction);
    }
    if (whole.empty() && fraction.empty()) {
        return std::nullopt;
    }
    // Either side of the point may be missing, but not both: ".5" becomes "0.5" and "5." becomes
    // "5".
    plain += whole.empty() ? std::string("0") : whole;
    if (!fraction.empty()) {
        plain += '.';
        plain += fraction;
    }
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        text.remove_prefix(1);
        plain += 'e';
        if (TakeSign(text)) {
            plain += '-';
        }
        const std::size_t before = plain.size();
        TakeDigits(text, plain);
        // An exponent needs at least one digit, so "1e" and "1e-" are rejected.
        if (plain.size() == before) {
            return std::nullopt;
        }
    }
    if (!text.empty()) {
        return std::nullopt;
    }
    float value = 0.f;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace Game::Utils
