#pragma once

#include "framework/DateTime.h"
#include "framework/Parameter.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game::Utils {
class IRandom;
}

namespace Platform::Advertise {

// The rules an interstitial must pass, asked in order; the first that says
// no ends the check, so a rule after it is not asked (the chance is first,
// and draws its number on every check).
class AdBlocker {
public:
    using Rule = std::function<bool()>;
    // The local now.
    using Now = std::function<Game::Utils::DateTime()>;
    // The active city's user level (from 0) while that city is the one the
    // rule is about; none while another city is active.
    using CityUserLevel = std::function<std::optional<int>()>;

    std::vector<Rule> Rules;

    // True when every rule passes, and for no rules at all.
    bool IsAllowed() const;

    // Always at a chance of 1, never at 0 (each within a float's tolerance),
    // otherwise when a draw in [0, 1] is at most the chance. `random` must
    // outlive the rule.
    static Rule Possibility(float chance, Game::Utils::IRandom& random);
    // The parameter's value when asked is at least `level`.
    static Rule Level(std::shared_ptr<Game::Utils::Parameter<int>> parameter, int level);
    // Another city is active, or this one's user level is at least `startLevel`.
    static Rule Level(CityUserLevel userLevel, int startLevel);
    // The text holds no time, or at least `seconds` have gone since it. The
    // text is what Stamp writes; one that cannot be read, or a time still to
    // come (the clock was set back), counts as no time at all, so a changed
    // clock never holds the ads back.
    static Rule WatchAdTimeout(std::shared_ptr<Game::Utils::Parameter<std::string>> time, int seconds,
                               Now now);

    // The text WatchAdTimeout reads: the moment in the device's general form.
    static std::string Stamp(const Game::Utils::DateTime& moment);
};

} // namespace Platform::Advertise
