#pragma once

// The saved named values as the save tests see them, one row per key in the
// save's order: how to give a key a value of "generation" n (n >= 1 differs
// from the default for n = 1), what loading that save gives back, the
// default, and an entry that cannot be read as the key's type.

#include "core/Container.h"
#include "core/MainFields.h"
#include "core/NamedValues.h"
#include "core/models/City.h"
#include "core/models/ServiceTimerState.h"
#include "core/storage/ServiceStorage.h"
#include "core/storage/StoredKeys.h"
#include "engine/IPreferenceStore.h"
#include "engine/SqlitePreferenceStore.h"
#include "framework/BigInteger.h"
#include "framework/DateTime.h"
#include "framework/Parameter.h"
#include "framework/TimeSpan.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Testing {

using Game::Container;
using Game::MainFields;
using Game::Config::City;
using Game::Services::ServiceStorage;
using Game::Services::States::ServiceTimerState;
using Game::Utils::BigInteger;
using Game::Utils::DateTime;
using Game::Utils::TimeSpan;

struct SavedRow {
    std::string Key;
    std::function<void(Container&, int n)> Set;
    std::function<::testing::AssertionResult(Container&, int n)> IsLoaded;
    std::function<::testing::AssertionResult(Container&)> IsDefault;
    std::function<void(Engine::IPreferenceStore&)> Garble;
};

// The moment "SaveTime" is stamped with when generation n is saved; the
// fraction of a second is not kept.
inline DateTime SaveTimeOf(int n) {
    return DateTime::FromParts(2025, 12, 17, 18, 10, 10, 750).AddSeconds(n);
}

template <class T>::testing::AssertionResult Holds(Container& c, const std::string& key, const T& expected) {
    const Game::Utils::Parameter<T>& value = ServiceStorage::Named<T>(c, key);
    if (value.Value() == expected) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << key << " holds " << value.ToString() << ", expected "
                                         << Game::Utils::ParamText<T>::Format(expected);
}

// `now` is the clock the launch under test made its values with (read when a
// default is checked, so it must outlive the rows), and `startBalance` its
// configured start balance: the defaults of "SaveTime" and "UserRevenueCoins".
inline std::vector<SavedRow> SavedRows(const DateTime& now, const BigInteger& startBalance) {
    using F = MainFields;
    std::vector<SavedRow> rows;
    const auto add = [&rows]<class T>(
                         std::string key, std::function<T(int)> valueOf, std::function<T(int)> loadedOf,
                         std::function<T()> defaultOf,
                         std::function<void(Engine::IPreferenceStore&, const std::string&)> garble) {
        rows.push_back(
            {key,
             [key, valueOf](Container& c, int n) { ServiceStorage::Named<T>(c, key).SetValue(valueOf(n)); },
             [key, loadedOf](Container& c, int n) { return Holds<T>(c, key, loadedOf(n)); },
             [key, defaultOf](Container& c) { return Holds<T>(c, key, defaultOf()); },
             [key, garble](Engine::IPreferenceStore& store) { garble(store, key); }});
    };
    const auto garbleText = [](std::string text) {
        return
            [text](Engine::IPreferenceStore& store, const std::string& key) { store.SetString(key, text); };
    };
    const auto garbleJson = [](Engine::IPreferenceStore& store, const std::string& key) {
        store.SetString(key, "{\"Name\":\"" + key + "\",\"Value\":");
    };
    const auto garbleKind = [](Engine::IPreferenceStore& store, const std::string& key) {
        store.SetInt(key, 5);
    };

    const auto flag = [&](const char* key, bool byDefault) {
        const std::function<bool(int)> valueOf = [byDefault](int n) { return (n % 2 == 1) != byDefault; };
        add.operator()<bool>(
            key, valueOf, valueOf, [byDefault] { return byDefault; }, garbleText("true"));
    };
    const auto number = [&](const char* key, int factor) {
        const std::function<int(int)> valueOf = [factor](int n) { return n * factor; };
        add.operator()<int>(
            key, valueOf, valueOf, [] { return 0; }, garbleText("seven"));
    };
    const auto big = [&](const char* key, int offset, std::function<BigInteger()> defaultOf) {
        const std::function<BigInteger(int)> valueOf = [offset](int n) {
            return BigInteger::Pow10(30) * BigInteger(n) + BigInteger(offset);
        };
        add.operator()<BigInteger>(key, valueOf, valueOf, defaultOf, garbleText(""));
    };
    const std::function<BigInteger()> zero = [] { return BigInteger(0); };

    {
        const std::function<City(int)> valueOf = [](int n) { return static_cast<City>(n % 3); };
        add.operator()<City>(
            F::ActiveCityField, valueOf, valueOf, [] { return City::NewYork; }, garbleJson);
    }
    // A damaged balance keeps the start balance, never 0 coins.
    big(F::UserRevenueCoinsField, 1, [startBalance] { return startBalance; });
    big(F::UserRevenueBucksField, 2, zero);
    {
        const std::function<ServiceTimerState(int)> valueOf = [](int n) {
            return static_cast<ServiceTimerState>(n % 3);
        };
        add.operator()<ServiceTimerState>(
            F::XTimerStateField, valueOf, valueOf, [] { return ServiceTimerState::Idle; }, garbleJson);
    }
    add.operator()<int>(
        F::SessionNumberField, [](int n) { return n; }, [](int n) { return n + 1; }, [] { return 0; },
        garbleText("seven"));
    {
        const std::function<std::string(int)> valueOf = [](int n) {
            return DateTime::FromParts(2026, 3, 7, 16, 5, 9).AddDays(n).ToDeviceString();
        };
        add.operator()<std::string>(
            F::LastAdWatchedAtField, valueOf, valueOf, [] { return std::string(); }, garbleKind);
    }
    for (const char* key : {F::TutorialPassedField, F::IsDailyShownOnceField,
                            F::TutorialMoveToTrashPassedField, F::TutorialMapIntroducePassedField,
                            F::TutorialCityAvailabledPassedField, F::TutorialFirstOfflinePassedField,
                            F::TutorialSecondShipSendDoneField, F::TutorialXSpeedPassedField}) {
        flag(key, false);
    }
    {
        const std::function<TimeSpan(int)> valueOf = [](int n) { return TimeSpan::FromSeconds(n * 151.5); };
        add.operator()<TimeSpan>(
            F::XCountdownField, valueOf, valueOf, [] { return TimeSpan::Zero(); }, garbleText("3 minutes"));
    }
    // The save stamps the time itself; a damaged one keeps "now at creation",
    // never year 1.
    add.operator()<DateTime>(
        F::SaveTimeField, [](int n) { return SaveTimeOf(n); },
        [](int n) { return SaveTimeOf(n).AddMilliseconds(-SaveTimeOf(n).Millisecond()); },
        [&now] { return now; }, garbleText("12/17/2025 18:10:10.75"));
    flag(F::IsSoundEnabledField, true);
    flag(F::IsMusicEnabledField, true);
    flag(F::IsFirstSessionField, true);
    for (const char* key :
         {F::FirstTimeLondonOpenedField, F::FirstTimeTokyoOpenedField, F::TutorialShopPassedField,
          F::TutorialFirstMergeDoneField, F::TutorialFirstTouristArrivedDoneField}) {
        flag(key, false);
    }
    {
        const std::function<DateTime(int)> valueOf = [](int n) {
            return DateTime::FromParts(2025, 1, 2, 3, 4, 5).AddHours(n);
        };
        add.operator()<DateTime>(
            F::ShipDepartureTimeField, valueOf, valueOf, [] { return DateTime::MinValue(); },
            garbleText("31/12/2024 10:00:00"));
    }
    number(F::ShipJourneyCountField, 3);
    big(F::TouristsOnShipAmountField, 3, zero);
    number(F::BuildingLevelField, 5);
    flag(F::IsOfflineTouristIconClickedField, false);
    number(F::GlobalBuildingLevelField, 7);
    return rows;
}

// One launch of the game's save path over `store`: the named values with a
// start balance of StartBalance, the save store with every key, loaded and
// with saving on. `Now` is the launch's clock.
class Launch {
public:
    static constexpr int StartBalance = 250;

    explicit Launch(Engine::IPreferenceStore& store, DateTime now = SaveTimeOf(0),
                    const std::function<void(Container&)>& beforeLoad = {})
        : Now(now), Storage(store) {
        Game::Services::NamedValues::Register(Values, [this] { return Now; });
        Game::Services::NamedValues::ConfigurationValues configuration;
        configuration.StartUserCoinsBalance = StartBalance;
        Game::Services::NamedValues::RegisterConfigurationValues(Values, configuration);
        Game::Services::StoredKeys::AddTo(Storage, Values, [this] { return Now; });
        if (beforeLoad) {
            beforeLoad(Values);
        }
        Loaded = Storage.Load();
        Storage.EnableSaving();
    }
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    std::vector<SavedRow> Rows() const { return SavedRows(Now, BigInteger(StartBalance)); }

    // Gives every saved value generation n, and the clock the moment that
    // save is stamped with.
    void SetGeneration(int n) {
        for (const SavedRow& row : Rows()) {
            row.Set(Values, n);
        }
        Now = SaveTimeOf(n);
    }

    ::testing::AssertionResult HoldsGeneration(int n) {
        for (const SavedRow& row : Rows()) {
            if (::testing::AssertionResult held = row.IsLoaded(Values, n); !held) {
                return held;
            }
        }
        return ::testing::AssertionSuccess();
    }

    Container Values;
    DateTime Now;
    ServiceStorage Storage;
    ServiceStorage::LoadSummary Loaded;
};

// A save of generation n in the file at `path`, closed as an earlier session
// leaves it.
inline void SaveGenerationInFile(const std::string& path, int n) {
    Engine::SqlitePreferenceStore::Result opened = Engine::SqlitePreferenceStore::Open(path);
    ASSERT_TRUE(opened.Ok()) << opened.Error;
    Launch launch(*opened.Store);
    launch.SetGeneration(n);
    ASSERT_TRUE(launch.Storage.SaveSettings());
}

} // namespace Testing
