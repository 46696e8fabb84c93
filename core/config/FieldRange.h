#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Game::Services {

// The values a configuration number may take: what a tester, a typo or a
// botched export can put in a field but a designer cannot mean (a negative
// price, a chance of 1.5, a coefficient of infinity). Every range holds only
// finite numbers.
class FieldRange {
public:
    // min <= value (prices, rewards, counts, timeouts).
    static constexpr FieldRange AtLeast(double min) { return FieldRange(min, false, Unbounded); }
    // min < value (coefficients, cycle lengths).
    static constexpr FieldRange Above(double min) { return FieldRange(min, true, Unbounded); }
    // min <= value <= max (chances).
    static constexpr FieldRange Between(double min, double max) { return FieldRange(min, false, max); }

    bool Contains(double value) const;
    // "at least 0", "above 0", "from 0 to 1".
    std::string Describe() const;
    // None when the value is in range; otherwise "{field} is {value}; it must
    // be {range}". One overload per field type, so a float prints as written.
    std::optional<std::string> Problem(std::string_view field, int value) const;
    std::optional<std::string> Problem(std::string_view field, float value) const;
    std::optional<std::string> Problem(std::string_view field, double value) const;

    // Shortest text that reads back as the same number, whatever the locale.
    static std::string NumberText(double value);
    static std::string NumberText(float value);

private:
    std::optional<std::string> Problem(std::string_view field, double value, const std::string& text) const;

    static constexpr double Unbounded = 1.0e308;

    constexpr FieldRange(double min, bool minExcluded, double max)
        : mMin(min), mMinExcluded(minExcluded), mMax(max) {}

    double mMin;
    bool mMinExcluded;
    double mMax;
};

} // namespace Game::Services
