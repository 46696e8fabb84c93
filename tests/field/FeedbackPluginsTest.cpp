/*
 * Drives a four-plot board through clicks, merges, trash tags, drags and placements, and checks
 * how the seven feedback plugins react. The recording collaborators append lines to one shared
 * event list, so a test can check the order across sound, ads and vibration as well as the lines
 * themselves. Other effects are read directly from the animators, the buildings, the free-plot
 * counter and the publication count. A broker's answer is chosen through its Reply field, which
 * must be set before the board event that asks the question.
 */
#include "PluginFixture.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "field/plugins/AdPlugin.h"
#include "field/plugins/AnalyticsPlugin.h"
#include "field/plugins/BuildingAlphaPlugin.h"
#include "field/plugins/HUDPlugin.h"
#include "field/plugins/IFieldHud.h"
#include "field/plugins/IInterstitialAnalytics.h"
#include "field/plugins/IInterstitialMediator.h"
#include "field/plugins/ProcessorFieldsPlugin.h"
#include "field/plugins/SoundPlayerPlugin.h"
#include "field/plugins/VibrationPlugin.h"
#include "framework/TaskCompletionSource.h"
#include "platform/haptics/IVibration.h"
#include "platform/haptics/VibrationService.h"
#include "support/LogCapture.h"
#include "support/MainThreadContext.h"

#include <functional>
#include <gmock/gmock.h>
#include <stdexcept>

namespace FieldTesting {
namespace {

using Game::Plugins::ViewLevel::AdPlugin;
using Game::Views::MergeProcessorDragState;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// No, Yes and Throw end the broker's coroutine within its first run; Later suspends it until the
// test settles the matching entry in Pending.
enum class Answer { No, Yes, Throw, Later };

// An interstitial broker that logs each question and answers as told; a
// "later" answer waits for the test.
class FakeMediator final : public Game::Plugins::ViewLevel::IInterstitialMediator {
public:
    FakeMediator(Events& events, std::string name) : mEvents(events), mName(std::move(name)) {}

    Game::Utils::Task<bool> InterstitialShow() override {
        // Logged before the reply is chosen, so a throwing or waiting broker still leaves its
        // line, such as "ad.merge?".
        mEvents.push_back("ad." + mName + "?");
        switch (Reply) {
        case Answer::No:
            co_return false;
        case Answer::Yes:
            co_return true;
        case Answer::Throw:
            // Inside a coroutine body this goes to the task's promise, so the failure belongs to
            // the flow awaiting the answer.
            throw std::runtime_error("no fill");
        case Answer::Later:
            break;
        }
        // Each waiting call gets its own source, in call order, so tests can settle them by index.
        // Growth of the vector may move earlier sources while their coroutines are suspended, so a
        // moved source must stay tied to its task.
        Pending.emplace_back();
        co_return co_await Pending.back().GetTask();
    }

    Answer Reply = Answer::Yes;
    std::vector<Game::Utils::TaskCompletionSource<bool>> Pending;

private:
    // A reference, so every fake built on the same list writes into one sequence; the list must
    // outlive the fake.
    Events& mEvents;
    std::string mName;
};

class RecordingInterstitials final : public Game::Plugins::ViewLevel::IInterstitialAnalytics {
public:
    explicit RecordingInterstitials(Events& events) : mEvents(events) {}
    void OnInterstitialWatched(std::string_view source) override {
        mEvents.push_back("watched." + std::string(source));
    }

private:
    Events& mEvents;
};

class RecordingVibration final : public Platform::IVibration {
public:
    explicit RecordingVibration(Events& events) : mEvents(events) {}
    // The three calls leave different lines, so an expected plain "vibrate" also rules out the
    // selection and success variants.
    void Vibrate() override { mEvents.push_back("vibrate"); }
    void Selection() override { mEvents.push_back("vibrate.selection"); }
    void Success() override { mEvents.push_back("vibrate.success"); }

private:
    Events& mEvents;
};

class FakeHud final : public Game::Plugins::ViewLevel::IFieldHud {
public:
    Engine::Animator* ButtonTrashAnimator() const override { return Trash; }
    Engine::Animator* Trash = nullptr;
};

// Four plots with the seven feedback plugins after the fixture's recording
// ones, each talking to a recording collaborator.
class FeedbackTest : public PluginFixture {
protected:
    // Declared first, so it is built before the members below and destroyed after them.
    Testing::MainThreadContext context;
    // The name only shapes the question line ("box" gives "ad.box?"); the source in "watched.box"
    // is passed in by the caller of OnInterstitialWatched.
    std::shared_ptr<FakeMediator> onUnpacked = std::make_shared<FakeMediator>(events, "box");
    std::shared_ptr<FakeMediator> onMerged = std::make_shared<FakeMediator>(events, "merge");
    std::shared_ptr<FakeMediator> onTrashed = std::make_shared<FakeMediator>(events, "delete");
    std::shared_ptr<AdPlugin> ads;
    std::shared_ptr<FakeHud> hud = std::make_shared<FakeHud>();
    // Starts at -1, which no count of plots can be, so a later 4 proves that the plugin wrote it.
    std::shared_ptr<Game::Utils::Parameter<int>> freeFieldAmount =
        std::make_shared<Game::Utils::Parameter<int>>(-1);
    int publications = 0;

    void SetUp() override {
        auto controller = std::make_shared<Engine::AnimatorController>("Trash");
        // The only state, with no transition using the triggers added below, so a trigger stays
        // set until it is reset and the tests can read it.
        controller->AddState({.Name = "Idle", .Length = 1.0f, .Loop = true});
        controller->AddTrigger("Open");
        controller->AddTrigger("Close");
        hud->Trash = &scene.CreateGameObject("ButtonTrash").AddComponent<Engine::Animator>(controller);

        BuildEconomy(Open(4), 4);
        namespace P = Game::Plugins::ViewLevel;
        ads = std::make_shared<AdPlugin>(onUnpacked, onMerged, onTrashed,
                                         std::make_shared<RecordingInterstitials>(events));
        // The order of adding shows in the results: a merge logs sound, then ad, then vibration.
        // The analytics and vibration plugins come after the ads, which lets a test prove that a
        // failing broker doesn't cut them off.
        level->Plugins().Add(std::make_shared<P::ProcessorFieldsPlugin>());
        level->Plugins().Add(std::make_shared<P::SoundPlayerPlugin>(feedback));
        level->Plugins().Add(ads);
        level->Plugins().Add(std::make_shared<P::HUDPlugin>(hud));
        level->Plugins().Add(std::make_shared<P::BuildingAlphaPlugin>());
        level->Plugins().Add(std::make_shared<P::AnalyticsPlugin>(freeFieldAmount));
        level->Plugins().Add(
            std::make_shared<P::VibrationPlugin>(std::make_shared<const Platform::VibrationService>(
                std::make_shared<RecordingVibration>(events))));
        // Subscribed before Start, so publications made while starting count too; a test that
        // needs exact numbers zeroes the counter first.
        updatedFields->Subscribe([this](const Game::Views::FieldList&) { ++publications; });
        Start();
    }

    // The lines of the feedback collaborators, in order.
    Events Feedback() const {
        Events picked;
        for (const std::string& line : events) {
            // No line can begin with two of these prefixes, so each is picked at most once. Lines
            // with other beginnings are dropped.
            for (const char* prefix : {"sound.", "ad.", "watched.", "vibrate"}) {
                // Searching backwards from position 0 can match only at the start, which makes
                // this a starts-with test.
                if (line.rfind(prefix, 0) == 0) {
                    picked.push_back(line);
                }
            }
        }
        return picked;
    }
};

struct ReactionCase {
    const char* Name;
    std::function<void()> Act;
    Events Expected;
};

TEST_F(FeedbackTest, EachBoardEventGetsItsSoundAdAndVibration) {
    // The cases share one board and depend on their order. Merging the level-2 buildings of plots
    // 1 and 2 leaves plot 1 empty, so the later OnMerge from 2 to 1 is a plain move, and trashing
    // plot 3 frees it for the placement.
    const std::vector<ReactionCase> cases = {
        {"a box opens", [this] { plots[0]->Click(); }, {"sound.BoxOpened", "ad.box?", "watched.box"}},
        {"a merge",
         [this] { level->OnMerge(*plots[1], *plots[2]); },
         {"sound.Merge", "ad.merge?", "watched.merge", "vibrate"}},
        // The board itself sounds the trash.
        {"a trash",
         [this] { level->OnTag(*plots[3], "Trash"); },
         {"sound.HouseDeleted", "ad.delete?", "watched.delete"}},
        {"a move", [this] { level->OnMerge(*plots[2], *plots[1]); }, {}},
        {"a drag and a tap",
         [this] {
             level->OnDrag(MergeProcessorDragState::Started, *plots[0]);
             level->OnDrag(MergeProcessorDragState::Ended, *plots[0]);
             level->OnDrag(MergeProcessorDragState::Click, *plots[0]);
         },
         {}},
        {"a placement", [this] { Put(3, 2); }, {}},
    };
    Put(0, 1, true);
    Put(1, 2);
    Put(2, 2);
    Put(3, 4);
    for (const ReactionCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Drops the lines of the setup and of the previous case, so each expected list covers a
        // single action.
        events.clear();
        c.Act();
        EXPECT_EQ(Feedback(), c.Expected);
    }
}

TEST_F(FeedbackTest, NoAnswerOrAFailingBrokerReportsNothingAndLeavesTheBoardAlone) {
    Testing::LogCapture log;
    Put(0, 1);
    Put(1, 1);
    Put(2, 3);
    onMerged->Reply = Answer::Throw;
    onTrashed->Reply = Answer::No;
    ASSERT_TRUE(level->OnMerge(*plots[0], *plots[1]));
    level->OnTag(*plots[2], "Trash");
    EXPECT_THAT(Feedback(),
                ElementsAre("sound.Merge", "ad.merge?", "vibrate", "sound.HouseDeleted", "ad.delete?"));
    // 1 and 1 merge into a 2 on plot 1 and plot 2 is trashed, which leaves three of four plots
    // free.
    EXPECT_EQ(Layout(), "-,2,-,-") << "the merge went through";
    EXPECT_EQ(freeFieldAmount->Value(), 3) << "plugins after the ads heard the merge";
    EXPECT_EQ(log.Count("[AdPlugin] The \"merge\" interstitial flow failed: no fill"), 1);
    // Both a refusal and an exception must end the flow, or it would stay counted as pending.
    EXPECT_EQ(ads->PendingFlows(), 0u);
}

TEST_F(FeedbackTest, AnAnswerThatComesLaterIsReportedThenAndFlowsRunSideBySide) {
    onTrashed->Reply = Answer::Later;
    Put(0, 1);
    Put(1, 2);
    Put(2, 3);
    // A city load clears the board: every building counts as trashed.
    level->ChangeCity();
    EXPECT_EQ(Lines("ad."), Events({"ad.delete?", "ad.delete?", "ad.delete?"}));
    EXPECT_EQ(ads->PendingFlows(), 3u);
    EXPECT_EQ(Layout(), "1,2,3,-") << "the board went on meanwhile";

    // Settled out of order to show that the flows don't wait for each other. Only the true answer
    // is reported; the false one and the exception just end their flows. The checks follow at
    // once, so each flow has to finish inside the call that settles it.
    onTrashed->Pending[1].SetResult(true);
    onTrashed->Pending[0].SetResult(false);
    onTrashed->Pending[2].SetException(std::make_exception_ptr(std::runtime_error("closed early")));
    EXPECT_THAT(Lines("watched."), ElementsAre("watched.delete"));
    EXPECT_EQ(ads->PendingFlows(), 0u);
}

TEST_F(FeedbackTest, DraggingDimsOtherLevelsOnlyAndTheEndUndimsWhatWasDimmed) {
    Put(0, 3);
    Put(1, 2);
    Put(2, 3, true);
    Put(3, 4);
    level->OnDrag(MergeProcessorDragState::Started, *plots[0]);
    // One character per plot in board order, so ".D.D" means plots 1 and 3 are dimmed.
    const auto dimmed = [this] {
        std::string text;
        for (const ViewField* plot : plots) {
            text += plot->Building()->IsDimmed() ? "D" : ".";
        }
        return text;
    };
    EXPECT_EQ(dimmed(), ".D.D") << "level-3 buildings and boxes stay as they are";
    EXPECT_FALSE(plots[1]->Building()->EnableRevenueAnimation());

    level->OnDrag(MergeProcessorDragState::Ended, *plots[0]);
    EXPECT_EQ(dimmed(), "....");
    std::string drops;
    for (const ViewField* plot : plots) {
        // Drop marks the buildings that were undimmed: those of level 2 and 4 get it, while the
        // dragged level-3 building and the box don't.
        drops += plot->Building()->GetAnimator()->IsTriggerSet("Drop") ? "d" : ".";
    }
    EXPECT_EQ(drops, ".d.d");
}

TEST_F(FeedbackTest, TheTrashCanOpensForADragAndClosesAtItsEndOrATap) {
    Put(0, 1);
    Engine::Animator& trash = *hud->Trash;
    // Joins both names, so two triggers set together would read "OpenClose" and fail the checks.
    const auto triggers = [&trash] {
        return std::string(trash.IsTriggerSet("Open") ? "Open" : "") +
               (trash.IsTriggerSet("Close") ? "Close" : "");
    };
    level->OnDrag(MergeProcessorDragState::Started, *plots[0]);
    EXPECT_EQ(triggers(), "Open");
    level->OnDrag(MergeProcessorDragState::Ended, *plots[0]);
    EXPECT_EQ(triggers(), "Close") << "the unconsumed Open is reset";
    // A second drag sets Open again, so the last check shows that a tap resets it just as the end
    // of a drag does.
    level->OnDrag(MergeProcessorDragState::Started, *plots[0]);
    level->OnDrag(MergeProcessorDragState::Click, *plots[0]);
    EXPECT_EQ(triggers(), "Close");
}

TEST_F(FeedbackTest, ThePlotsArePublishedAndTheFreePlotsCountedAfterEveryChange) {
    EXPECT_EQ(freeFieldAmount->Value(), 4);
    publications = 0;
    Put(0, 1);
    Put(1, 1);
    Put(2, 2);
    Put(3, 2);
    EXPECT_EQ(publications, 4);
    EXPECT_EQ(freeFieldAmount->Value(), 0);

    // A merge on a full board: published at OnMerged, OnCreated and each
    // OnDisposed, the last time with both old buildings gone.
    std::vector<std::string> seen;
    // Subscribing doesn't replay the current value, so seen holds only what the merge publishes.
    updatedFields->Subscribe([this, &seen](const Game::Views::FieldList&) { seen.push_back(Layout()); });
    ASSERT_TRUE(level->OnMerge(*plots[0], *plots[1]));
    EXPECT_EQ(freeFieldAmount->Value(), 1);
    // One for OnMerged, one for OnCreated and two for OnDisposed, which takes the total from 4 to
    // 8. The trashing below disposes of one building and adds one more.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen.back(), "-,2,2,2");
    EXPECT_EQ(publications, 8);

    level->OnTag(*plots[3], "Trash");
    EXPECT_EQ(freeFieldAmount->Value(), 2);
    EXPECT_EQ(publications, 9);
}

} // namespace
} // namespace FieldTesting
