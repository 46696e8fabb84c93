/*
 * Makes the rules for showing ads as small closures and asks them one after another. Parameters,
 * the city's level and the clock are read each time a rule is asked, so a rule made once follows
 * later changes, while its thresholds stay fixed.
 */
#include "platform/ads/AdBlocker.h"

#include "framework/IRandom.h"
#include "framework/TimeSpan.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform::Advertise {

namespace {

// The engine's float tolerance: relative 1e-6, with a floor for values near 0.
bool Approximately(float a, float b) {
    // Against 1, a chance of 0.9999995 differs by 0.0000005 and counts as equal. Near 0 the
    // relative part vanishes, and the floor of about 0.00000095 decides.
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::epsilon() * 8.f);
}

} // namespace

bool AdBlocker::IsAllowed() const {
    return std::all_of(Rules.begin(), Rules.end(), [](const Rule& rule) { return rule(); });
}

AdBlocker::Rule AdBlocker::Possibility(float chance, Game::Utils::IRandom& random) {
    return [chance, &random] {
        if (Approximately(chance, 1.f)) {
            return true;
        }
        // Decided before the draw, because a draw of exactly 0 would pass the "at most" test
        // below.
        if (Approximately(chance, 0.f)) {
            return false;
        }
        return random.Value() <= chance;
    };
}

AdBlocker::Rule AdBlocker::Level(std::shared_ptr<Game::Utils::Parameter<int>> parameter, int level) {
    return [parameter = std::move(parameter), level] {
        // A missing parameter blocks the ad, whereas in the city rule below a missing level lets
        // it pass.
        return parameter != nullptr && parameter->Value() >= level;
    };
}

AdBlocker::Rule AdBlocker::Level(CityUserLevel userLevel, int startLevel) {
    return [userLevel = std::move(userLevel), startLevel] {
        const std::optional<int> level = userLevel ? userLevel() : std::nullopt;
        return !level || *level >= startLevel;
    };
}

AdBlocker::Rule AdBlocker::WatchAdTimeout(std::shared_ptr<Game::Utils::Parameter<std::string>> time,
                                          int seconds, Now now) {
    return [time = std::move(time), seconds, now = std::move(now)] {
        if (time == nullptr || time->Value().empty()) {
            return true;
        }
        const std::optional<Game::Utils::DateTime> since = Game::Utils::DateTime::ParseDevice(time->Value());
        const Game::Utils::DateTime at = now();
        // The clock is read once, so both comparisons use the same moment. With 60 seconds set, 59
        // gone still blocks and 60 passes.
        if (!since || *since > at) {
            return true;
        }
        return (at - *since).TotalSeconds() >= static_cast<double>(seconds);
    };
}

std::string AdBlocker::Stamp(const Game::Utils::DateTime& moment) {
    return moment.ToDeviceString();
}

} // namespace Platform::Advertise
