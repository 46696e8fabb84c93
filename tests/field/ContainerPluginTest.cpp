/*
 * Pins down how ContainerPlugin passes board events on to the plugins it holds: in registration
 * order, past a plugin that throws, and with a pause flag of its own. The fixture puts two level 1
 * buildings on the board, and each test then calls a local container by hand. Recording plugins
 * write to one shared list, so the order of its lines is the order of the calls.
 */
#include "FieldFixture.h"

#include "field/plugins/ContainerPlugin.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <stdexcept>

namespace FieldTesting {
namespace {

using ::testing::ElementsAre;
using Game::Plugins::ContainerPlugin;

// Throws a standard exception from one hook and a plain int from the other, so that both the error
// with a message and the one without are covered.
class Throwing final : public Game::Plugins::IPlugin {
public:
    void OnUpdate(float) override { throw std::runtime_error("no generator row"); }
    void OnMerged(ViewBuilding&, ViewBuilding&) override { throw 42; }
};

class PipelineTest : public FieldFixture {
protected:
    void SetUp() override {
        Build({FieldState::Available, FieldState::Available}, 2);
        Start();
        a = Put(0, 1);
        b = Put(1, 1);
        // Cleared last, so that the lists compared below hold only what a test's own container
        // delivers.
        events.clear();
    }
    ViewBuilding* a = nullptr;
    ViewBuilding* b = nullptr;
};

TEST_F(PipelineTest, EveryEventReachesEveryPluginInRegistrationOrder) {
    ContainerPlugin container;
    for (const char* name : {"one", "two", "three"}) {
        container.Add(std::make_shared<RecordingPlugin>(events, name));
    }
    // A null plugin is not stored, so the count stays at 3.
    container.Add(nullptr);
    EXPECT_EQ(container.Count(), 3u);

    container.OnMerged(*a, *b);
    container.OnTrashed(*a);
    container.OnClick(*b);
    EXPECT_THAT(events, ElementsAre("one.OnMerged(1@Field0,1@Field1)", "two.OnMerged(1@Field0,1@Field1)",
                                    "three.OnMerged(1@Field0,1@Field1)", "one.OnTrashed(1@Field0)",
                                    "two.OnTrashed(1@Field0)", "three.OnTrashed(1@Field0)",
                                    "one.OnClick(1@Field1)", "two.OnClick(1@Field1)", "three.OnClick(1@Field1)"));
}

TEST_F(PipelineTest, OnlyUpdatesAndTapsWaitOnTheContainersOwnPause) {
    ContainerPlugin container;
    auto recording = std::make_shared<RecordingPlugin>(events, "p");
    container.Add(recording);
    container.SetIsPaused(true);
    container.OnUpdate(0.1f);
    container.OnClick(*a);
    container.OnUnpacked(*a);
    container.OnDragged(true, *a);
    EXPECT_EQ(recording->Updates, 0);
    EXPECT_FALSE(recording->IsPaused()) << "the container's flag is its own";
    EXPECT_THAT(events, ElementsAre("p.OnUnpacked(1@Field0)", "p.OnDragged(true,1@Field0)"));
    container.SetIsPaused(false);
    // One update now gives a count of 1, not 2: the update sent during the pause was dropped, not
    // queued.
    container.OnUpdate(0.1f);
    EXPECT_EQ(recording->Updates, 1);
}

TEST_F(PipelineTest, PluginsAreFoundAndPausedByType) {
    ContainerPlugin container;
    auto plain = std::make_shared<RecordingPlugin>(events, "plain");
    auto first = std::make_shared<RecordingGenerator>(events, "first");
    auto second = std::make_shared<RecordingGenerator>(events, "second");
    container.Add(plain);
    container.Add(first);
    container.Add(second);
    EXPECT_EQ(container.GetPlugin<RecordingGenerator>(), first.get());
    EXPECT_EQ(container.GetPlugin<Throwing>(), nullptr);
    // Pausing by type reaches both generators through their interface, whereas GetPlugin stops at
    // the first match in registration order.
    container.PausePlugin<Game::Plugins::IGeneratorPlugin>(true);
    EXPECT_TRUE(first->IsPaused());
    EXPECT_TRUE(second->IsPaused());
    EXPECT_FALSE(plain->IsPaused());
}

TEST_F(PipelineTest, APluginThatThrowsIsLoggedAndTheOthersStillHearTheEvent) {
    Testing::LogCapture log;
    ContainerPlugin container;
    container.Add(std::make_shared<Throwing>());
    auto after = std::make_shared<RecordingPlugin>(events, "after");
    container.Add(after);
    container.OnUpdate(0.1f);
    container.OnMerged(*a, *b);
    EXPECT_EQ(after->Updates, 1);
    EXPECT_THAT(events, ElementsAre("after.OnMerged(1@Field0,1@Field1)"));
    // The number in the message is the plugin's place counted from 1, and a thrown value that
    // carries no message is reported as an unknown error.
    EXPECT_TRUE(log.Contains("[ContainerPlugin] OnUpdate of plugin 1 threw: no generator row"));
    EXPECT_TRUE(log.Contains("[ContainerPlugin] OnMerged of plugin 1 threw: an unknown error"));
}

} // namespace
} // namespace FieldTesting
