#include "core/storage/StoredKeys.h"

#include "core/MainFields.h"
#include "core/models/City.h"
#include "core/models/ServiceTimerState.h"
#include "core/storage/ServiceStorage.h"
#include "framework/BigInteger.h"
#include "framework/DateTime.h"
#include "framework/TimeSpan.h"

#include <string>
#include <utility>

namespace Game::Services {

void StoredKeys::AddTo(ServiceStorage& storage, Container& container, NamedValues::Now now) {
    using F = MainFields;
    using Utils::BigInteger;
    using Utils::DateTime;
    using Utils::Parameter;
    Container& c = container;
    const auto simple = [&storage, &c](auto typed, const char* key) {
        using T = decltype(typed);
        storage.Add(ServiceStorage::PrepareSimple<T>(c, key));
    };

    // A service state joins by one line in its place here, once its service
    // exists: storage.Add<T>(key, load, save), with load and save resolving
    // the service from the container each time they run.
    //  1 "WorldState" (the cities with their field layouts): with the world service.
    simple(Config::City{}, F::ActiveCityField);
    simple(BigInteger{}, F::UserRevenueCoinsField);
    simple(BigInteger{}, F::UserRevenueBucksField);
    //  5 "StoreState" (the shop's purchase counts): with the shop service.
    // The speed-up timer's state is this very value, so the timer needs no item.
    simple(States::ServiceTimerState{}, F::XTimerStateField);
    // Launches count from 0: a first launch saves 0, each later one loads the
    // saved number plus one, however many pauses came between.
    storage.Add<int>(
        F::SessionNumberField,
        [&c](const int& saved) { ServiceStorage::Named<int>(c, F::SessionNumberField).SetValue(saved + 1); },
        [&c] { return ServiceStorage::Named<int>(c, F::SessionNumberField).Value(); });
    //  8 "PlayerStatLevel" (the level statistics): with the player statistics.
    simple(std::string{}, F::LastAdWatchedAtField);
    for (const char* key : {F::TutorialPassedField, F::IsDailyShownOnceField,
                            F::TutorialMoveToTrashPassedField, F::TutorialMapIntroducePassedField,
                            F::TutorialCityAvailabledPassedField, F::TutorialFirstOfflinePassedField,
                            F::TutorialSecondShipSendDoneField, F::TutorialXSpeedPassedField}) {
        simple(bool{}, key);
    }
    simple(Utils::TimeSpan{}, F::XCountdownField);
    // Every save is stamped with its moment: the next launch reads it as the
    // time the player left.
    storage.Add<DateTime>(
        F::SaveTimeField,
        [&c](const DateTime& saved) { ServiceStorage::Named<DateTime>(c, F::SaveTimeField).SetValue(saved); },
        [&c, now = std::move(now)] {
            Parameter<DateTime>& saveTime = ServiceStorage::Named<DateTime>(c, F::SaveTimeField);
            saveTime.SetValue(now());
            return saveTime.Value();
        });
    for (const char* key : {F::IsSoundEnabledField, F::IsMusicEnabledField, F::IsFirstSessionField,
                            F::FirstTimeLondonOpenedField, F::FirstTimeTokyoOpenedField}) {
        simple(bool{}, key);
    }
    // 25 "ServiceTasksState" (the task engine's state): with the task engine.
    simple(bool{}, F::TutorialShopPassedField);
    simple(bool{}, F::TutorialFirstMergeDoneField);
    // 28 "ScheduledNotificationsState" (the notification plan): with the notification plan.
    simple(bool{}, F::TutorialFirstTouristArrivedDoneField);
    simple(DateTime{}, F::ShipDepartureTimeField);
    simple(int{}, F::ShipJourneyCountField);
    simple(BigInteger{}, F::TouristsOnShipAmountField);
    simple(int{}, F::BuildingLevelField);
    simple(bool{}, F::IsOfflineTouristIconClickedField);
    simple(int{}, F::GlobalBuildingLevelField);
}

} // namespace Game::Services
