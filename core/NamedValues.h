#pragma once

#include "core/Container.h"
#include "framework/DateTime.h"

#include <functional>

namespace Game::Services {

// Registers the game's named values in the container: the shared observable
// values (and the one event) that services, plugins and windows hand each
// other under the keys of MainFields. Each key has one type and one default;
// the same object reaches every user. Nothing is resolved here: a value is
// made by its factory on first resolve, except the few that exist from
// registration on.
class NamedValues {
public:
    // The local now, for "SaveTime"'s default (the moment it is made).
    using Now = std::function<Utils::DateTime()>;

    // The configuration's numbers that become named values. The defaults are
    // those of the remote keys, so a configuration that never arrives still
    // leaves a playable game.
    struct ConfigurationValues {
        int TimeoutBetweenAds = 0;
        int InterStartLevel = 4;
        float InterBoxOpenChance = 0.f;
        float InterShopChance = 0.f;
        float InterDeleteChance = 0.f;
        float InterNewHouseChance = 0.f;
        float InterMergeChance = 0.f;
        // Widened to a big integer as "StartUserCoinsBalance".
        int StartUserCoinsBalance = 0;
        int RewLevelUpStartLevel = 5;
        int BuksGoldenBoxesCost = 5;
    };

    // Every saved and memory-only value (start-up step 2). "UserRevenueCoins"
    // is the "StartUserCoinsBalance" object itself, so that one must be
    // registered (RegisterConfigurationValues) before the balance is resolved.
    static void Register(Container& container, Now now);

    // The ten values taken from the configuration (start-up step 3, after the
    // remote values were applied). Each is a new value at its first resolve;
    // later changes of the configuration do not reach it.
    static void RegisterConfigurationValues(Container& container, const ConfigurationValues& values);
};

} // namespace Game::Services
