/*
 * Checks a number against a range and words the complaint when it falls outside. The public
 * Problem overloads widen the value to double for the test but make its text from the original
 * type, then meet in the private overload.
 */
#include "core/config/FieldRange.h"

#include <charconv>
#include <cmath>

namespace Game::Services {

bool FieldRange::Contains(double value) const {
    // Infinity and NaN fail here whatever the limits are. A range without an upper limit still
    // stops at 1e308, so 1.5e308 is refused though it is finite.
    if (!std::isfinite(value) || value > mMax) {
        return false;
    }
    return mMinExcluded ? value > mMin : value >= mMin;
}

std::string FieldRange::Describe() const {
    if (mMax < Unbounded) {
        return "from " + NumberText(mMin) + " to " + NumberText(mMax);
    }
    return (mMinExcluded ? "above " : "at least ") + NumberText(mMin);
}

std::optional<std::string> FieldRange::Problem(std::string_view field, int value) const {
    return Problem(field, static_cast<double>(value), std::to_string(value));
}

std::optional<std::string> FieldRange::Problem(std::string_view field, float value) const {
    // Widened first, 0.1f would print as 0.10000000149011612 instead of 0.1.
    return Problem(field, static_cast<double>(value), NumberText(value));
}

std::optional<std::string> FieldRange::Problem(std::string_view field, double value) const {
    return Problem(field, value, NumberText(value));
}

std::optional<std::string> FieldRange::Problem(std::string_view field, double value,
                                               const std::string& text) const {
    if (Contains(value)) {
        return std::nullopt;
    }
    return std::string(field) + " is " + text + "; it must be " + Describe();
}

namespace {

template <class Number> std::string ShortestText(Number value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("?");
}

} // namespace

std::string FieldRange::NumberText(double value) {
    return ShortestText(value);
}

std::string FieldRange::NumberText(float value) {
    return ShortestText(value);
}

} // namespace Game::Services
