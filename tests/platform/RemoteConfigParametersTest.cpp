/*
 * Exercises a registry that takes remote values as text, converts them to the key's kind and
 * passes them to a setter. Registering a key runs its setter with the default, Set runs it again
 * with a converted value, and Close ends all further changes. Most tests share a small registry
 * whose setters write into plain fields, so a field shows the last value applied. The last test
 * uses two extra threads to pin down how Close and a running setter exclude each other.
 */
#include "platform/analytics/RemoteConfigParameters.h"

#include "support/LogCapture.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

using Platform::Analytics::RemoteConfigParameters;
using SetResult = RemoteConfigParameters::SetResult;

struct Values {
    int Count = 0;
    float Chance = 0.f;
    std::string Json;
};

// Three keys, one of each kind, as the configuration registers them.
struct Registry {
    RemoteConfigParameters Parameters;
    Values V;

    // The setters capture this, so a Registry must stay where it was built; a copy's setters would
    // write into the original. V is already constructed when the defaults are applied here.
    Registry() {
        Parameters.AddInt(
            "count", [this](int v) { V.Count = v; }, 4);
        Parameters.AddFloat(
            "chance", [this](float v) { V.Chance = v; }, 0.1f);
        Parameters.AddText(
            "json",
            [this](const std::string& v) {
                if (v == "bad") {
                    // Thrown before the assignment below, so a rejected text leaves the previous
                    // Json in place.
                    throw std::runtime_error("unreadable table");
                }
                V.Json = v;
            },
            "");
    }
};

TEST(RemoteConfigParametersTest, RegistrationAppliesTheDefaultAndKeepsTheOrder) {
    Registry r;
    EXPECT_EQ(r.V.Count, 4);
    EXPECT_FLOAT_EQ(r.V.Chance, 0.1f);
    EXPECT_EQ(r.Parameters.Parameters(), (std::vector<std::string>{"count", "chance", "json"}));
    const auto defaults = r.Parameters.DefaultValues();
    ASSERT_EQ(defaults.size(), 3u);
    EXPECT_EQ(std::get<int>(defaults[0].second), 4);
    EXPECT_EQ(std::get<std::string>(defaults[2].second), "");

    Testing::LogCapture log;
    int calls = 0;
    // The second registration is refused whole: the default 9 never reaches the new setter, and
    // the first entry stays.
    EXPECT_FALSE(r.Parameters.AddInt(
        "count", [&calls](int) { ++calls; }, 9));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.Contains("'count' is registered twice"));
    EXPECT_EQ(r.Parameters.Parameters().size(), 3u);
}

TEST(RemoteConfigParametersTest, SetConvertsTextToTheKeysKind) {
    Registry r;
    struct Case {
        const char* Name;
        const char* Text;
        SetResult Expected;
    };
    // The cases run in order on one registry, so the good values must come before the bad ones for
    // the same key. Spaces around " 12 " are accepted, while "1.5" fails for an integer instead of
    // being cut to 1.
    const Case cases[] = {
        {"count", " 12 ", SetResult::Applied},           {"chance", "0.4", SetResult::Applied},
        {"json", "{\"a\":1}", SetResult::Applied},       {"count", "1.5", SetResult::ConversionFailed},
        {"chance", "four", SetResult::ConversionFailed}, {"json", "bad", SetResult::SetterFailed},
        {"missing", "1", SetResult::UnknownName},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.Parameters.Set(c.Name, c.Text), c.Expected) << c.Name << " = " << c.Text;
    }
    // The failures changed nothing that was applied before them.
    EXPECT_EQ(r.V.Count, 12);
    EXPECT_FLOAT_EQ(r.V.Chance, 0.4f);
    EXPECT_EQ(r.V.Json, "{\"a\":1}");
}

TEST(RemoteConfigParametersTest, FailuresAreLoggedWithTheKey) {
    Registry r;
    Testing::LogCapture log;
    r.Parameters.Set("count", "x");
    r.Parameters.Set("json", "bad");
    EXPECT_TRUE(log.Contains("[ANALYTICS.CONFIG] Parameter 'count' is not an integer: 'x'"));
    EXPECT_TRUE(log.Contains("Parameter 'json' was rejected: unreadable table"));
}

TEST(RemoteConfigParametersTest, ValuesArrivingAfterCloseAreDropped) {
    Registry r;
    Testing::LogCapture log;
    r.Parameters.Close();
    EXPECT_TRUE(r.Parameters.IsClosed());
    // Closed is reported although the key exists and "99" would convert; the field keeps its
    // default of 4.
    EXPECT_EQ(r.Parameters.Set("count", "99"), SetResult::Closed);
    EXPECT_EQ(r.V.Count, 4);
    EXPECT_TRUE(log.Contains("Dropped the late value of 'count'"));
}

// The start-up's time-out closes the registry while the fetch thread may be in
// the middle of a setter: Close must return only after that setter is done,
// and nothing may be applied after it.
TEST(RemoteConfigParametersTest, CloseWaitsForASetterRunningOnAnotherThread) {
    RemoteConfigParameters parameters;
    std::mutex mutex;
    std::condition_variable changed;
    bool setterEntered = false;
    bool releaseSetter = false;
    std::atomic<int> value{0};
    parameters.AddInt(
        "slow",
        [&](int v) {
            if (v == 0) {
                return; // the default, at registration
            }
            std::unique_lock lock(mutex);
            setterEntered = true;
            changed.notify_all();
            // Waiting releases the test's mutex, so the main thread can set the flag, but the
            // setter itself is still running inside Set.
            changed.wait(lock, [&] { return releaseSetter; });
            value = v;
        },
        0);

    std::thread fetch([&] {
        parameters.Set("slow", "7");
        parameters.Set("slow", "8");
    });
    {
        std::unique_lock lock(mutex);
        // Without this wait Close could come first, and the value 7 would be dropped instead of
        // being caught halfway.
        changed.wait(lock, [&] { return setterEntered; });
    }
    std::atomic<bool> closed{false};
    std::thread closer([&] {
        parameters.Close();
        closed = true;
    });
    // Gives Close time to return too early. If the closer thread starts late the check merely
    // proves less; it cannot fail wrongly.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(closed.load()) << "Close returned while a setter was still running";
    {
        std::lock_guard lock(mutex);
        // Changed under the mutex, so the change cannot slip in between the setter's check of the
        // flag and its sleep, which would lose the wake-up.
        releaseSetter = true;
    }
    changed.notify_all();
    closer.join();
    // Both threads must be finished before value is read, or an 8 still being applied could change
    // it afterwards.
    fetch.join();
    EXPECT_TRUE(closed.load());
    // The value being applied when Close came finished; whether the second one
    // got in first depends on who took the lock, but once closed it stays.
    const int seen = value.load();
    // If Set got in again before Close, the setter found releaseSetter already true and stored 8
    // without blocking; otherwise 7 stays.
    EXPECT_TRUE(seen == 7 || seen == 8);
    EXPECT_EQ(parameters.Set("slow", "9"), SetResult::Closed);
    EXPECT_EQ(value.load(), seen);
}

} // namespace
