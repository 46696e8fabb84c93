// The SDK test panel: the typed events it reads and sends, and its log label.
#include "ui/dev/Configuration.h"

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "framework/Log.h"
#include "framework/scene/RuntimeBinding.h"
#include "platform/Integration.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/LocalAnalyticsSdk.h"
#include "platform/analytics/LocalAttributionSdk.h"
#include "platform/analytics/MemoryEventRecorder.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Game::UI::Dev::Configuration;
using Platform::Analytics::AnalyticsEvent;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// One row of the table: the text handed to the parser and what must come back. The parameters are
// compared as a list, so a row also fixes the order of the pairs, not just their content.
struct ParseCase {
    const char* Text;
    // Null: the text is not an event.
    const char* Name;
    Pairs Parameters;
    // The parameter error logged; empty: none.
    const char* Error;
};

// Each row runs through Parse on its own. A pair that cannot be read costs only itself: in "x(a:
// 1: 2, b: 3)" the first pair has two colons and is logged, while b is still read. Text with a
// second bracket group is no event at all, and neither is the empty text.
TEST(ConfigurationTest, ReadsANameAndItsKeyValuePairsAndSkipsPairsItCannotRead) {
    const ParseCase cases[] = {
        {"level_up(a: 1, b: 2)", "level_up", {{"a", "1"}, {"b", "2"}}, ""},
        {"session_start", "session_start", {}, ""},
        {"name()", "name", {}, ""},
        // The name is taken as typed; keys and values are trimmed.
        {" spaced (  key :  value  )", " spaced ", {{"key", "value"}}, ""},
        // A repeated key keeps its place and takes the later value.
        {"e(k: 1, j: 2, k: 3)", "e", {{"k", "3"}, {"j", "2"}}, ""},
        {"x(a)", "x", {}, "Unable to parse Analytics Parameter a!"},
        {"x(a: 1: 2, b: 3)", "x", {{"b", "3"}}, "Unable to parse Analytics Parameter a: 1: 2!"},
        {"a(b)c(d)", nullptr, {}, ""},
        {"", nullptr, {}, ""},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.Text);
        // A capture for each row, so the counts below cover that row's messages and not those of
        // earlier rows.
        Testing::LogCapture log;
        const std::optional<Configuration::Event> event = Configuration::Parse(c.Text);
        // This leaves the test when a row disagrees. Past it, an event implies a Name that is not
        // null, which the string comparison below relies on.
        ASSERT_EQ(event.has_value(), c.Name != nullptr);
        if (event) {
            EXPECT_EQ(event->Name, c.Name);
            EXPECT_EQ(event->Parameters, c.Parameters);
        }
        // Checked for rows that give no event too: these must not log a parameter error either.
        EXPECT_EQ(log.Count("Unable to parse Analytics Parameter"), *c.Error != '\0' ? 1 : 0);
        if (*c.Error != '\0') {
            EXPECT_TRUE(log.Contains(c.Error));
        }
    }
}

// The panel in a scene of its own, over a hub whose analytics answer at once
// and record what they are sent.
struct Panel {
    Panel() {
        // The lambda builds the hub from this panel's members. They are initialised before the
        // constructor's body runs, so Events already exists here.
        Platform::Integration::Instance(Backend.GetScene(), [this] {
            Platform::Analytics::LocalAnalyticsSdk::Options options;
            options.Inline = true;
            Platform::Integration::Setup setup;
            // Both SDKs get the same recorder, so one list holds log and track events in the order
            // they were sent.
            setup.Analytics = {std::make_unique<Platform::Analytics::LocalAnalyticsSdk>(options, Events),
                               std::make_shared<Platform::Analytics::LocalAttributionSdk>(Events)};
            return setup;
        });
        Engine::GameObject& root = Backend.GetScene().CreateUIObject("SdkPanel");
        Output = &Backend.GetScene().CreateUIObject("LogOutput", &root).AddComponent<Engine::Label>();
        LogInput =
            &Backend.GetScene().CreateUIObject("LogAnalytics", &root).AddComponent<Engine::InputField>();
        TrackInput =
            &Backend.GetScene().CreateUIObject("TrackAnalytics", &root).AddComponent<Engine::InputField>();
        Config = &root.AddComponent<Configuration>(Configuration::AdKeys{});
        // The panel gets its widgets before the first frame is stepped and before the analytics
        // are started.
        Config->SetLogOutput(Output);
        Config->SetLogAnalytics(LogInput);
        Config->SetTrackAnalytics(TrackInput);
        Backend.Step();
        Config->AnalyticsInit();
        // Whatever the start-up recorded is dropped, so a test compares only the events it caused
        // itself.
        Events->Clear();
    }

    // Takes the way of a typed event without a click: the text goes into the input field, then the
    // handler is called and reads it from there.
    void Log(std::string text) {
        LogInput->SetText(std::move(text));
        Config->AnalyticsLog();
    }
    void Track(std::string text) {
        TrackInput->SetText(std::move(text));
        Config->AnalyticsTrack();
    }

    // Declared first because Binding is built from its runtime; members are destroyed in reverse,
    // so the backend also outlives the binding.
    Engine::HeadlessBackend Backend;
    Game::Utils::RuntimeBinding Binding{Backend.GetRuntime()};
    std::shared_ptr<Platform::Analytics::MemoryEventRecorder> Events =
        std::make_shared<Platform::Analytics::MemoryEventRecorder>();
    // These point to components created in the backend's scene; the panel does not own them.
    Engine::Label* Output = nullptr;
    Engine::InputField* LogInput = nullptr;
    Engine::InputField* TrackInput = nullptr;
    Configuration* Config = nullptr;
};

// Builds an expected event. The pairs are taken by value so that their strings can be moved out,
// and they keep their order.
AnalyticsEvent Text(AnalyticsEvent::Kinds kind, std::string name, Pairs parameters) {
    AnalyticsEvent event{kind, std::move(name), {}};
    for (auto& [key, value] : parameters) {
        event.Parameters.push_back({std::move(key), std::move(value)});
    }
    return event;
}

// Only log events replace $number, starting at 0: two "tick_$number" become tick_0 and tick_1 and
// leave the counter at 2. Events without the placeholder do not move it.
TEST(ConfigurationTest, SendsWhatWasTypedAndNothingMoreCountingNumberedLogEvents) {
    Panel panel;
    Testing::LogCapture log;
    using Kinds = AnalyticsEvent::Kinds;
    panel.Log("level_up(a: 1, b: 2)");
    panel.Log("tick_$number");
    panel.Log("tick_$number");
    panel.Log("x(a)");
    // A track event is sent as typed: no numbering.
    panel.Track("purchase_$number(item: box)");
    EXPECT_EQ(panel.Events->Events(), (std::vector<AnalyticsEvent>{
                                          Text(Kinds::Log, "level_up", {{"a", "1"}, {"b", "2"}}),
                                          Text(Kinds::Log, "tick_0", {}),
                                          Text(Kinds::Log, "tick_1", {}),
                                          Text(Kinds::Log, "x", {}),
                                          Text(Kinds::Track, "purchase_$number", {{"item", "box"}}),
                                      }));
    EXPECT_TRUE(log.Contains("Unable to parse Analytics Parameter a!"));
    EXPECT_EQ(panel.Config->Number(), 2);

    // What cannot be read is not sent; a numbered one still counts.
    panel.Events->Clear();
    panel.Log("a(b)c(d)");
    // The number is used up although the text is then refused, so the counter goes from 2 to 3
    // with nothing sent.
    panel.Log("t_$number(a)(b)");
    panel.Track("a(b)c(d)");
    EXPECT_TRUE(panel.Events->Events().empty());
    // The capture runs from the start of the test, so the count also shows that "x(a)" was not
    // refused as an event: only the two texts just logged were.
    EXPECT_EQ(log.Count("Unable to parse Analytics Log Event!"), 2);
    EXPECT_EQ(log.Count("Unable to parse Analytics Track Event!"), 1);
    EXPECT_EQ(panel.Config->Number(), 3);
}

TEST(ConfigurationTest, TheLogLabelGrowsByALineForEveryMessageRedForErrors) {
    Panel panel;
    panel.Backend.Step();
    // The label may already hold lines from the panel's start, so the new lines are checked as an
    // addition to this text.
    const std::string before = panel.Output->Text();
    Game::Utils::Log::Warning("[Test] careful");
    // The SDKs log from their own threads; the line waits for the main thread's frame.
    std::thread([] { Game::Utils::Log::Error("[Test] failed"); }).join();
    Game::Utils::Log::Info("[Test] done");
    // Messages from the main thread wait for the frame as well, which keeps all three in the order
    // they were logged.
    EXPECT_EQ(panel.Output->Text(), before);
    panel.Backend.Step();

    EXPECT_EQ(panel.Output->Text(), before + "\n<color=#ffffffff>[Test] careful</color>"
                                             "\n<color=#ff0000ff>[Test] failed</color>"
                                             "\n<color=#ffffffff>[Test] done</color>");
    // The text above only proves that the tags were written; the runs prove that the label also
    // reads them as colours. Runs without a tag colour are passed over.
    std::vector<std::pair<std::string, Engine::Color>> colours;
    for (const Engine::TextRun& run : panel.Output->Runs()) {
        if (run.TagColor && run.Text.find("[Test]") != std::string::npos) {
            colours.emplace_back(run.Text, *run.TagColor);
        }
    }
    EXPECT_EQ(colours, (std::vector<std::pair<std::string, Engine::Color>>{
                           {"[Test] careful", Engine::Color::White()},
                           {"[Test] failed", Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}},
                           {"[Test] done", Engine::Color::White()},
                       }));
}

} // namespace
