#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Platform::Analytics {

// An event as an SDK receives it: analytics events with typed parameters,
// attribution events with text ones.
struct AnalyticsEvent {
    enum class Kinds { Log, Track };

    struct Parameter {
        bool operator==(const Parameter&) const = default;

        std::string Name;
        std::variant<std::int64_t, double, std::string> Value;
    };

    bool operator==(const AnalyticsEvent&) const = default;

    Kinds Kind = Kinds::Log;
    std::string Name;
    std::vector<Parameter> Parameters;
};

} // namespace Platform::Analytics
