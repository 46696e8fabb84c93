#pragma once

// One launch of the save path: the named values, the services a test
// registers, and every key of the save with their records in their rows,
// loaded over the defaults and ready to save.

#include "core/Container.h"
#include "core/NamedValues.h"
#include "core/storage/ServiceStorage.h"
#include "core/storage/StoredKeys.h"
#include "engine/IPreferenceStore.h"
#include "framework/DateTime.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Testing {

struct SaveLaunch {
    // Registers the test's services in the container and makes their items.
    using Setup = std::function<Game::Services::StoredKeys::StateItems(Game::Container&)>;

    SaveLaunch(Engine::IPreferenceStore& store, const Setup& setup) : Storage(store) {
        const auto now = [] { return Game::Utils::DateTime::FromParts(2025, 6, 1, 12, 0, 0); };
        Game::Services::NamedValues::Register(Values, now);
        Game::Services::NamedValues::RegisterConfigurationValues(Values, {});
        Game::Services::StoredKeys::AddTo(Storage, Values, now, setup(Values));
        Storage.Load();
        Storage.EnableSaving();
    }

    // The keys just before and after `key` in the save's order; empty texts
    // when it has no row or sits at an end.
    std::pair<std::string, std::string> Neighbours(const std::string& key) const {
        const std::vector<std::string> keys = Storage.Keys();
        const auto row = std::find(keys.begin(), keys.end(), key);
        if (row == keys.end() || row == keys.begin() || row + 1 == keys.end()) {
            return {};
        }
        return {*(row - 1), *(row + 1)};
    }

    Game::Container Values;
    Game::Services::ServiceStorage Storage;
};

} // namespace Testing
