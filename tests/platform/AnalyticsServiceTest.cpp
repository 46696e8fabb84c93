/*
 * Follows AnalyticsService from startup through waiting events to shutdown, and tests the local
 * SDK's remote file and the line-per-event sink beside it. A rig joins the service to local SDKs
 * and a recorder, and a configuration object supplies a registry whose setters write into plain
 * fields. A typical startup test begins the task, drains the main thread's queue until it is done,
 * and then compares the result, the fields or the recorded events. Log events wait for the SDK to
 * become ready and are lost if its dependencies fail; attribution events go out regardless.
 */
#include "platform/analytics/AnalyticsService.h"

#include "engine/TempFolder.h"
#include "framework/BigDecimal.h"
#include "framework/BigInteger.h"
#include "platform/analytics/JsonLinesEventSink.h"
#include "platform/analytics/LocalAnalyticsSdk.h"
#include "platform/analytics/LocalAttributionSdk.h"
#include "platform/analytics/MemoryEventRecorder.h"
#include "platform/analytics/RemoteConfigParameters.h"
#include "support/CommaLocale.h"
#include "support/LogCapture.h"
#include "support/MainThreadContext.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <thread>

namespace {

using namespace Platform::Analytics;
using Game::Utils::Task;
using Sdk = LocalAnalyticsSdk;

// What the configuration would hold: one key of each kind, registered in this order.
struct Configuration {
    // Chance and Count start at 0, unlike their registered defaults of 0.1 and 3, so a test can
    // tell that the defaults were really written.
    float Chance = 0.f;
    int Count = 0;
    std::string Table;

    std::shared_ptr<RemoteConfigParameters> Registry = std::make_shared<RemoteConfigParameters>();

    Configuration() {
        // The setters capture this object, so it must stay in place for as long as the registry
        // may write to it. The order of registration is also the order of applying: a failure at
        // count leaves chance set and table untouched.
        Registry->AddFloat(
            "chance", [this](float v) { Chance = v; }, 0.1f);
        Registry->AddInt(
            "count", [this](int v) { Count = v; }, 3);
        Registry->AddText(
            "table", [this](const std::string& v) { Table = v; }, "");
    }
};

// The service over the desktop stand-ins, answering on worker threads
// unless the options say otherwise, with a recorder for what was sent.
struct Rig {
    explicit Rig(Sdk::Options options = Quick()) {
        Service = std::make_shared<AnalyticsService>(std::make_unique<Sdk>(options, Events), Attribution);
    }

    static Sdk::Options Quick() {
        Sdk::Options options;
        options.Latency = std::chrono::milliseconds(1);
        // Each value differs from its registered default, such as 7 against 3 for count, and each
        // is text that has still to be converted.
        options.RemoteValues = {{"count", "7"}, {"chance", "0.4"}, {"table", "{\"Rows\":[]}"}};
        return options;
    }

    Task<bool> Start(std::shared_ptr<RemoteConfigParameters> registry, const std::string& key = "") {
        return Service->Initialize(key, "com.quayvale", "com.quayvale", false, std::move(registry));
    }

    // Drains the main thread's queue until the task is done; false when it
    // is not done within `limit`.
    bool WaitFor(const Task<bool>& task, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!task.IsDone() && std::chrono::steady_clock::now() < until) {
            // The SDK answers on other threads and the startup finishes through this queue, so
            // sleeping without draining would run into the limit.
            Main.Dispatcher.Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Work may arrive between the loop's last drain and its end; one more pass runs it before
        // the answer is given.
        Main.Dispatcher.Drain();
        return task.IsDone();
    }

    void Log(const std::string& name, int number) { Service->Log(name).Add("n", number).Sent(); }

    Testing::MainThreadContext Main;
    std::shared_ptr<MemoryEventRecorder> Events = std::make_shared<MemoryEventRecorder>();
    std::shared_ptr<LocalAttributionSdk> Attribution = std::make_shared<LocalAttributionSdk>(Events);
    std::shared_ptr<AnalyticsService> Service;
};

struct StartupCase {
    const char* Name;
    DependencyStatus Status;
    Sdk::FetchOutcomes Fetch;
    Sdk::ActivateOutcomes Activate;
    const char* CountText;
    bool Result;
    float Chance;
    int Count;
    const char* Table;
};

TEST(AnalyticsServiceTest, EachAnswerOfTheSdkEndsTheStartupWithItsResultAndTheValuesItLeaves) {
    // Under a language that writes one half "0,5": the remote "0.4" must still be four tenths.
    const Testing::CommaLocale comma;
    using S = DependencyStatus;
    using F = Sdk::FetchOutcomes;
    using A = Sdk::ActivateOutcomes;
    const char* table = "{\"Rows\":[]}";
    const StartupCase cases[] = {
        {"fetched and activated", S::Available, F::Succeeds, A::Activates, "7", true, 0.4f, 7, table},
        {"dependencies missing", S::UnavailableMissing, F::Succeeds, A::Activates, "7", false, 0.1f, 3, ""},
        {"fetch fails", S::Available, F::Throws, A::Activates, "7", false, 0.1f, 3, ""},
        {"activation fails", S::Available, F::Succeeds, A::Throws, "7", false, 0.1f, 3, ""},
        // Nothing new became active: the defaults are what the SDK answers.
        {"nothing activated", S::Available, F::Succeeds, A::ActivatesNothing, "7", true, 0.1f, 3, ""},
        // The key before it is applied; the one that does not convert and
        // those after it keep their defaults.
        {"a value of the wrong kind", S::Available, F::Succeeds, A::Activates, "abc", false, 0.4f, 3, ""},
    };
    for (const StartupCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Sdk::Options options = Rig::Quick();
        options.Status = c.Status;
        options.Fetch = c.Fetch;
        options.Activate = c.Activate;
        options.RemoteValues["count"] = c.CountText;
        Configuration conf;
        Rig rig(options);
        Task<bool> startup = rig.Start(conf.Registry);
        ASSERT_TRUE(rig.WaitFor(startup));
        EXPECT_EQ(startup.Result(), c.Result);
        EXPECT_FLOAT_EQ(conf.Chance, c.Chance);
        EXPECT_EQ(conf.Count, c.Count);
        EXPECT_EQ(conf.Table, c.Table);
        // Being initialized hangs on the dependencies alone. A failed fetch, activation or
        // conversion ends the startup with false, yet the service still counts as initialized.
        EXPECT_EQ(rig.Service->IsInitialized(), c.Status == S::Available);
    }
}

TEST(AnalyticsServiceTest, AFetchThatNeverAnswersLeavesTheStartupWaitingAndTheServiceStopsCleanly) {
    Sdk::Options options = Rig::Quick();
    options.Fetch = Sdk::FetchOutcomes::Hangs;
    Configuration conf;
    // Declared outside the block, so the task is still held, unfinished, while the rig and its
    // service are destroyed at the closing brace. The test can end only if that destruction does
    // not wait for the fetch.
    Task<bool> startup;
    {
        Rig rig(options);
        startup = rig.Start(conf.Registry);
        EXPECT_FALSE(rig.WaitFor(startup, std::chrono::milliseconds(100)));
        // Ready before the fetch: events go out even so.
        rig.Log("box_dropped", 1);
        EXPECT_EQ(rig.Events->Names(), std::vector<std::string>{"box_dropped"});
    }
    EXPECT_EQ(conf.Count, 3);
}

TEST(AnalyticsServiceTest, EventsLoggedBeforeTheSdkIsReadyGoOutInOrderAndNoneOvertakesThem) {
    Sdk::Options options = Rig::Quick();
    // Long enough for events to pile up before the SDK is ready, so the change from holding to
    // direct sending happens while the main thread is still logging.
    options.Latency = std::chrono::milliseconds(20);
    Rig rig(options);
    Configuration conf;
    // The main thread keeps logging while the SDK's thread turns ready and
    // sends what waited.
    Task<bool> startup = rig.Start(conf.Registry);
    int sent = 0;
    while (!rig.Service->IsInitialized() && sent < 100000) {
        rig.Log("tick", sent++);
    }
    // Logged once the service reports ready: these must line up behind the held events.
    for (int more = 0; more < 50; ++more) {
        rig.Log("tick", sent++);
    }
    ASSERT_TRUE(rig.WaitFor(startup));
    const std::vector<AnalyticsEvent> events = rig.Events->Events();
    ASSERT_EQ(events.size(), static_cast<std::size_t>(sent));
    for (int n = 0; n < sent; ++n) {
        // Position n must hold number n. Together with the size check above, this rules out a
        // lost, doubled or swapped event.
        ASSERT_EQ(std::get<std::int64_t>(events[n].Parameters.at(0).Value), n) << "event " << n;
    }
}

TEST(AnalyticsServiceTest, AfterADependencyFailureNoLogEventIsEverSentButTrackEventsAre) {
    Testing::LogCapture log;
    Sdk::Options options = Rig::Quick();
    options.Status = DependencyStatus::UnavailableUpdaterequired;
    Rig rig(options);
    rig.Log("before", 0);
    Task<bool> startup = rig.Start(nullptr);
    ASSERT_TRUE(rig.WaitFor(startup));
    EXPECT_FALSE(startup.Result());
    rig.Log("after", 1);
    rig.Service->Track("ce_watch").Sent();
    // The event from before the startup is dropped as well as the one after it, and the
    // attribution event, which does not depend on that status, remains alone.
    EXPECT_EQ(rig.Events->Names(), std::vector<std::string>{"track:ce_watch"});
    EXPECT_TRUE(log.Contains("UnavailableUpdaterequired"));
}

TEST(AnalyticsServiceTest, WithoutParametersTheFetchAndActivationStillRunAndTheStartupSucceeds) {
    Testing::LogCapture log;
    Rig rig;
    Task<bool> startup = rig.Start(nullptr);
    ASSERT_TRUE(rig.WaitFor(startup));
    EXPECT_TRUE(startup.Result());
    EXPECT_TRUE(log.Contains("[ANALYTICS.CONFIG] Parameters fetched.."));
    EXPECT_TRUE(log.Contains("[ANALYTICS.CONFIG] Parameters activated True"));
    EXPECT_FALSE(log.Contains("Fetched parameter"));
}

TEST(AnalyticsServiceTest, EveryFetchedValueIsLoggedAndTheStartupIsTakenOnce) {
    Testing::LogCapture log;
    Rig rig;
    Configuration conf;
    Task<bool> startup = rig.Start(conf.Registry);
    ASSERT_TRUE(rig.WaitFor(startup));
    EXPECT_TRUE(log.Contains("[ANALYTICS.CONFIG] Fetched parameter 'chance' =0.4;"));
    EXPECT_TRUE(log.Contains("[ANALYTICS.MESSAGING] Received a registration token"));
    EXPECT_FALSE(log.Contains("local-desktop-token"));
    // A second start is not queued or repeated: it answers false at once, without a drain in
    // between.
    Task<bool> again = rig.Start(conf.Registry);
    ASSERT_TRUE(again.IsDone());
    EXPECT_FALSE(again.Result());
}

// The start-up's caller goes on on its own main thread, whichever thread the
// SDK answered on.
Task<void> AwaitStartup(Task<bool> startup, std::thread::id& resumedOn) {
    co_await startup;
    resumedOn = std::this_thread::get_id();
}

TEST(AnalyticsServiceTest, TheAwaitingStartupResumesOnTheMainThread) {
    Rig rig;
    Configuration conf;
    std::thread::id resumedOn;
    Task<void> waiting = AwaitStartup(rig.Start(conf.Registry), resumedOn);
    // The rig's own wait takes a task with a bool result, so the same loop is written out for this
    // one. This thread drains the queue, which makes its id the one to expect.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!waiting.IsDone() && std::chrono::steady_clock::now() < until) {
        rig.Main.Dispatcher.Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(waiting.IsDone());
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST(AnalyticsServiceTest, AttributionStartsOnlyWithAKeyAndTrackEventsGoOutEitherWay) {
    for (const std::string key : {"", "AbCdEfGhIjKlMnOpQrStUv"}) {
        SCOPED_TRACE(key.empty() ? "no key" : "key");
        Testing::LogCapture log;
        Sdk::Options options = Rig::Quick();
        options.Inline = true;
        Rig rig(options);
        Task<bool> startup = rig.Start(nullptr, key);
        EXPECT_EQ(rig.Attribution->IsStarted(), !key.empty());
        EXPECT_EQ(rig.Attribution->AppId(), key.empty() ? "" : "com.quayvale");
        // An attribution parameter is recorded as text, so 5 becomes "5", whereas an int on a log
        // event stays a number, kept in 64 bits.
        rig.Service->Track("ce_inters").Add("level", 5).Sent();
        const std::vector<AnalyticsEvent> events = rig.Events->Events();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].Kind, AnalyticsEvent::Kinds::Track);
        EXPECT_EQ(events[0].Parameters,
                  (std::vector<AnalyticsEvent::Parameter>{{"level", std::string("5")}}));
        if (!key.empty()) {
            EXPECT_FALSE(log.Contains(key));
        }
    }
}

TEST(AnalyticsServiceTest, ParametersReachTheSdkAsNumbersOrAsTheirText) {
    const Testing::CommaLocale comma;
    const std::vector<RemoteConfigParameter> given = {
        {"int", 5},
        {"float", 0.4f},
        {"text", std::string("NewYork")},
        {"big", Game::Utils::BigInteger::Parse("123456789012345678901234567890").value()},
        {"decimal", Platform::Utils::BigDecimal(7.5)},
    };
    // The 30-digit number does not fit 64 bits and goes as text. The float is expected as the
    // double 0.4, though plain widening of 0.4f gives about 0.400000006. The comma locale must not
    // turn "7.5" into "7,5".
    const std::vector<AnalyticsEvent::Parameter> expected = {
        {"int", std::int64_t{5}},         {"float", 0.4},
        {"text", std::string("NewYork")}, {"big", std::string("123456789012345678901234567890")},
        {"decimal", std::string("7.5")},
    };
    EXPECT_EQ(AnalyticsService::ToSdkParameters(given), expected);
}

TEST(JsonLinesEventSinkTest, EachEventIsOneLineFlushedAsWrittenAndAFullFileMovesAside) {
    Testing::TempFolder folder;
    const std::string path = folder.File("analytics.jsonl");
    const AnalyticsEvent event{
        AnalyticsEvent::Kinds::Log,
        "box_dropped",
        {{"session_num", std::int64_t{2}}, {"speedup_coefficient", 1.5}, {"city", "NewYork"}}};
    const std::string line = JsonLinesEventSink::ToLine(event);
    EXPECT_EQ(line,
              R"({"kind":"log","name":"box_dropped","params":{"session_num":2,"speedup_coefficient":1.5,)"
              R"("city":"NewYork"}})");
    // Room for three lines with their line ends, so the third write fills the file to the byte
    // without moving it.
    JsonLinesEventSink sink(path, 3 * (line.size() + 1));
    for (int n = 0; n < 3; ++n) {
        sink.Write(event);
    }
    // Flushed: readable while the sink still holds the file.
    EXPECT_EQ(std::filesystem::file_size(path), 3 * (line.size() + 1));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // The fourth line no longer fits: the full file moves to the same name with .1 at the end, and
    // the new one holds this line alone.
    sink.Write(event);
    EXPECT_EQ(std::filesystem::file_size(path + ".1"), 3 * (line.size() + 1));
    EXPECT_EQ(std::filesystem::file_size(path), line.size() + 1);
}

TEST(LocalAnalyticsSdkTest, TheRemoteFileGivesEachKeyItsTextAndAnythingButAnObjectFailsTheFetch) {
    Testing::TempFolder folder;
    const std::string path = folder.File("remote-config.json");
    std::string error;
    // A file that does not exist is no error here: it gives an empty map.
    EXPECT_EQ(Sdk::ReadRemoteFile(path, error), (std::map<std::string, std::string>{}));
    // The temporary stream closes at the end of the statement, so the text is written out before
    // it is read. Numbers keep their digits, strings lose their quotes and the nested object comes
    // back as compact JSON.
    std::ofstream(path) << R"({"count": 7, "chance": 0.4, "table": {"Rows": [1]}, "name": "x"})";
    EXPECT_EQ(Sdk::ReadRemoteFile(path, error),
              (std::map<std::string, std::string>{
                  {"chance", "0.4"}, {"count", "7"}, {"name", "x"}, {"table", R"({"Rows":[1]})"}}));
    // Opening the stream again empties the file, leaving an array cut short. The reader must
    // answer with no map at all, unlike the empty map of a missing file, and name the path in the
    // error.
    std::ofstream(path) << "[1, 2";
    EXPECT_EQ(Sdk::ReadRemoteFile(path, error), std::nullopt);
    EXPECT_NE(error.find(path), std::string::npos);

    // A broken file fails the fetch: the start-up ends false on the defaults.
    Sdk::Options options = Rig::Quick();
    // The options also hold values in memory; clearing them leaves the broken file as the one
    // source.
    options.RemoteValues.clear();
    options.RemoteConfigFile = path;
    Rig rig(options);
    Configuration conf;
    Task<bool> startup = rig.Start(conf.Registry);
    ASSERT_TRUE(rig.WaitFor(startup));
    EXPECT_FALSE(startup.Result());
    EXPECT_EQ(conf.Count, 3);
}

} // namespace
