#include "core/storage/StoredKeys.h"

#include "core/MainFields.h"
#include "core/models/City.h"
#include "core/models/ServiceTimerState.h"
#include "core/storage/ServiceStorage.h"
#include "framework/BigInteger.h"
#include "framework/DateTime.h"
#include "framework/Log.h"
#include "framework/TimeSpan.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Game::Services {

namespace {

constexpr const char* StateKeys[] = {StoredKeys::WorldStateKey, StoredKeys::StoreStateKey,
                                     StoredKeys::PlayerStatLevelKey, StoredKeys::ServiceTasksStateKey,
                                     StoredKeys::ScheduledNotificationsStateKey};

// Refuses what would put a key out of the save's order: no item, a key with
// no state row, or one key twice.
void CheckStates(const StoredKeys::StateItems& states) {
    std::vector<std::string> seen;
    for (const std::unique_ptr<IStoragable>& item : states) {
        if (!item) {
            throw std::logic_error("a service state was given without its item");
        }
        const std::string& key = item->Key();
        if (std::find(std::begin(StateKeys), std::end(StateKeys), key) == std::end(StateKeys)) {
            throw std::logic_error("\"" + key + "\" is not a service state of the save");
        }
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) {
            throw std::logic_error("the service state \"" + key + "\" was given twice");
        }
        seen.push_back(key);
    }
}

} // namespace

void StoredKeys::AddTo(ServiceStorage& storage, Container& container, NamedValues::Now now,
                       StateItems states) {
    CheckStates(states);
    const auto state = [&storage, &states](const char* key) {
        for (std::unique_ptr<IStoragable>& item : states) {
            if (item && item->Key() == key) {
                storage.Add(std::move(item));
                return;
            }
        }
    };

    using F = MainFields;
    using Utils::BigInteger;
    using Utils::DateTime;
    Container& c = container;
    const auto simple = [&storage, &c](auto typed, const char* key) {
        using T = decltype(typed);
        storage.Add(ServiceStorage::PrepareSimple<T>(c, key));
    };

    // A service state joins through `states`, from the layer that holds its
    // service; its load and save resolve the service each time they run.
    // The cities with their field layouts.
    state(WorldStateKey);
    simple(Config::City{}, F::ActiveCityField);
    simple(BigInteger{}, F::UserRevenueCoinsField);
    simple(BigInteger{}, F::UserRevenueBucksField);
    // The shop's purchase counts.
    state(StoreStateKey);
    // The speed-up timer's state is this very value, so the timer needs no item.
    simple(States::ServiceTimerState{}, F::XTimerStateField);
    // Launches count from 0: a first launch saves 0, each later one loads the
    // saved number plus one, however many pauses came between. The count
    // stops at the largest int instead of wrapping round to a negative one.
    storage.Add<int>(
        F::SessionNumberField,
        [&c](const int& saved) {
            int next = saved;
            if (saved == std::numeric_limits<int>::max()) {
                Utils::Log::Warning("[ServiceStorage] The saved \"SessionNumber\" " + std::to_string(saved) +
                                    " is the largest there is; it stays so");
            } else {
                ++next;
            }
            ServiceStorage::Named<int>(c, F::SessionNumberField).SetValue(next);
        },
        [&c] { return ServiceStorage::Named<int>(c, F::SessionNumberField).Value(); });
    // The level statistics.
    state(PlayerStatLevelKey);
    simple(std::string{}, F::LastAdWatchedAtField);
    for (const char* key : {F::TutorialPassedField, F::IsDailyShownOnceField,
                            F::TutorialMoveToTrashPassedField, F::TutorialMapIntroducePassedField,
                            F::TutorialCityAvailabledPassedField, F::TutorialFirstOfflinePassedField,
                            F::TutorialSecondShipSendDoneField, F::TutorialXSpeedPassedField}) {
        simple(bool{}, key);
    }
    simple(Utils::TimeSpan{}, F::XCountdownField);
    // Every save is stamped with its moment: the next launch reads it as the
    // time the player left. The value the game reads moves only once the
    // save is on disk; a save that failed left nothing behind to measure an
    // absence from.
    const auto setSaveTime = [&c](const DateTime& time) {
        ServiceStorage::Named<DateTime>(c, F::SaveTimeField).SetValue(time);
    };
    storage.Add<DateTime>(
        F::SaveTimeField, setSaveTime,
        [&c, now = std::move(now)] {
            // Without the value the save stops here, as for any other key.
            ServiceStorage::Named<DateTime>(c, F::SaveTimeField);
            return now();
        },
        setSaveTime);
    for (const char* key : {F::IsSoundEnabledField, F::IsMusicEnabledField, F::IsFirstSessionField,
                            F::FirstTimeLondonOpenedField, F::FirstTimeTokyoOpenedField}) {
        simple(bool{}, key);
    }
    // The task engine's state.
    state(ServiceTasksStateKey);
    simple(bool{}, F::TutorialShopPassedField);
    simple(bool{}, F::TutorialFirstMergeDoneField);
    // The notification plan.
    state(ScheduledNotificationsStateKey);
    simple(bool{}, F::TutorialFirstTouristArrivedDoneField);
    simple(DateTime{}, F::ShipDepartureTimeField);
    simple(int{}, F::ShipJourneyCountField);
    simple(BigInteger{}, F::TouristsOnShipAmountField);
    simple(int{}, F::BuildingLevelField);
    simple(bool{}, F::IsOfflineTouristIconClickedField);
    simple(int{}, F::GlobalBuildingLevelField);
}

} // namespace Game::Services
